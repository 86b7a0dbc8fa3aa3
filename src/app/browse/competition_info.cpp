#include "app/browse/competition_info.h"

#include "frame/language/language_manager.h"
#include "lenex/model/qb_lenex_fee_intf.h"
#include "lenex/model/qb_lenex_participants_intf.h"
#include "swim/qbsw_date_text.h"

namespace app {

namespace {
// "zip city", without a blank at either end when one of them is missing.
std::string ZipAndCity(const std::string& zip, const std::string& city) {
  if (zip.empty() || city.empty()) return zip + city;
  return zip + " " + city;
}
}  // namespace

TCompetitionInfo ReadCompetitionInfo(const lnx::IQbLenexMeet& meet) {
  TCompetitionInfo info;
  info.name = meet.GetName();
  info.place = meet.GetCityAndNation();
  info.course = meet.GetCourseName();
  // Automatic, semi-automatic or one of the manual codes; a meet that names no timing shows none.
  const int timing = meet.GetTiming();
  if (timing > 0) info.timing = frame::Language().GetText('S', 47, timing == 1 ? 1 : timing == 4 ? 3 : 2);
  const qb::TDateTime deadline = meet.GetDeadline();
  if (deadline > 0) info.deadline = qbsw::DateText(deadline, true);
  if (auto contact = meet.GetContact()) {
    info.hasContact = true;
    info.contactName = contact->GetName();
    info.street = contact->GetStreet();
    info.street2 = contact->GetStreet2();
    info.zipAndCity = ZipAndCity(contact->GetZip(), contact->GetCity());
    info.phone = contact->GetPhone();
    info.fax = contact->GetFax();
    info.email = contact->GetEmail();
    info.internet = contact->GetInternet();
  }
  if (auto table = meet.GetPointTable()) {
    info.pointTableName = table->GetName();
    info.pointTableVersion = table->GetVersion();
  }
  return info;
}

}  // namespace app
