/*
 * Reads ATHLETE and OFFICIAL elements and wraps CONTACT children, turning attributes into prepared
 * values. Licenses lose their blanks, nations are normalised with the club's as fallback, ages
 * follow the enclosing meet's age rules, and names go through the shared person-name formatter.
 * Club and meet are found by walking up the tree. An athlete outside a CLUB has no club nation,
 * and one outside a MEET is aged by year at the current time.
 */
#include "lenex/entities/lnx_participants.h"

#include "base/qb_strings.h"
#include "lenex/entities/lnx_club.h"
#include "lenex/entities/lnx_entry.h"
#include "lenex/entities/lnx_meet.h"
#include "swim/qbsw_date_text.h"
#include "swim/qbsw_language.h"
#include "swim/qbsw_person.h"
#include "swim/qbsw_unicode.h"

namespace lnx {

namespace {
const qbsw::TQbSwLanguage& Texts() { return qbsw::TQbSwLanguage::Instance(); }
}  // namespace

std::shared_ptr<const IQbLenexContact> ContactOf(const IQbXmlElement& element, const TLnxIndexPtr& index) {
  // A missing CONTACT gives null, not an empty view.
  TQbXmlElementPtr contact = SharedOf(element.FindChild(AtomOf("CONTACT")));
  return contact ? std::make_shared<TLnxContact>(contact, index) : nullptr;
}

int TLnxAthlete::GetGender() const { return Texts().GenderFromText(View<"gender">()); }

std::string TLnxAthlete::GetLicense() const {
  std::string license;
  // Every blank is dropped, inside as well: "12 34 5" reads "12345".
  for (char c : View<"license">())
    if (!qb::IsBlank(c)) license += c;
  return license;
}

std::string TLnxAthlete::GetClubNation() const {
  // Asked for every athlete that is saved: read through a view on the stack, not a made one.
  TQbXmlElementPtr club = ClubElement();
  return club ? TLnxClub(std::move(club), Index()).GetNation() : std::string();
}

std::string TLnxAthlete::GetNation() const {
  std::string nation = qbsw::NormalizeNationCode(View<"nation">());
  // The athlete's own nation wins, and the club's is asked for only when the own one normalises to
  // empty.
  return nation.empty() ? GetClubNation() : nation;
}

int TLnxAthlete::GetAge() const {
  TQbXmlElementPtr meetElement = Ancestor("MEET");
  qb::TDateTime birth = GetBirthdate();
  if (!meetElement) return qbsw::AgeAtDate(qbsw::kAgeCalcYear, qb::Now(), birth);
  TLnxMeet meet(meetElement, Index());
  // Uses the meet's AGEDATE type and date, and that date itself falls back to the last session or
  // the current time.
  return qbsw::AgeAtDate(meet.GetAgeDateType(), meet.GetAgeDate(), birth);
}

TQbXmlElementPtr TLnxAthlete::ClubElement() const {
  TQbXmlElementPtr club = Up(2);
  // Only a grandparent named CLUB counts; any other grandparent, or none, gives no club.
  return club && club->NameIs(FixedAtom<"CLUB">()) ? club : nullptr;
}

std::shared_ptr<const IQbLenexClub> TLnxAthlete::GetClub() const { return Make<TLnxClub>(ClubElement()); }

std::shared_ptr<const IQbLenexEntries> TLnxAthlete::GetEntries(int sortOrder, TQbRoundSet rounds) const {
  // Only this athlete's own entries, passed as a one-element list.
  return OwnEntries({element_}, sortOrder, rounds, Index());
}

std::string TLnxAthlete::GetFirstNameEn() const {
  std::string en = Attr<"firstname.en">();
  return en.empty() ? qbsw::PlainLetters(GetFirstName()) : en;
}

std::string TLnxAthlete::GetFullName() const {
  // The atoms are looked up once, and the four name parts are read as views without copies.
  static const TQbAtom first = AtomOf("firstname"), middle = AtomOf("middlename"), prefix = AtomOf("nameprefix"),
                       last = AtomOf("lastname");
  const IQbXmlElement& e = Element();
  return qbsw::FormatPersonName(e.AttributeView(first), e.AttributeView(middle), e.AttributeView(prefix),
                                e.AttributeView(last), kPersonNameFlags);
}

std::string TLnxAthlete::GetFullNameWithBirthdate() const {
  std::string name = GetFullName();
  qb::TDateTime birth = GetBirthdate();
  if (birth == 0) return name;  // no ", " left hanging
  // The birthdate is shown as day, short month name and year, using the current language's names.
  return name + ", " + qbsw::FormatDate(birth, "d mmm yyyy", Texts().DateNames());
}

std::string TLnxAthlete::GetLastNameEn() const {
  std::string en = Attr<"lastname.en">();
  return en.empty() ? qbsw::PlainLetters(GetLastName()) : en;
}

std::shared_ptr<const IQbLenexResults> TLnxAthlete::GetResults(int sortOrder, TQbRoundSet rounds) const {
  return OwnResults(Element(), sortOrder, rounds, Index());
}

std::shared_ptr<const IQbLenexContact> TLnxOfficial::GetContact() const { return ContactOf(Element(), Index()); }

std::string TLnxOfficial::GetFullName() const {
  return qbsw::FormatPersonName(GetFirstName(), GetMiddleName(), GetNamePrefix(), GetLastName(), kPersonNameFlags);
}

int TLnxOfficial::GetGender() const { return Texts().GenderFromText(View<"gender">()); }

}  // namespace lnx
