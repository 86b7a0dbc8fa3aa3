/*
 * Presents EVENT and CAT nodes of the legacy meet tree as the lenex event and age-group
 * interfaces, reading the node again on every call. An event finds its session as the PERIOD two
 * levels up and its age groups as the members of its CATS. Its entries and results are looked up
 * through the COMPETITION with the event's id. An age group climbs two levels to its EVENT and
 * asks a fresh event view for results limited to its own CAT id. Every child view is built through
 * Make, so it shares the same document.
 */
#include "import/view/lnx_view_event.h"

#include <cmath>

#include "base/qb_strings.h"
#include "frame/language/language_manager.h"
#include "import/framework/lnx_legacy_values.h"
#include "import/view/lnx_view_entry.h"
#include "import/view/lnx_view_meet.h"
#include "lenex/entities/lnx_agegroup.h"
#include "lenex/entities/lnx_entry.h"
#include "lenex/entities/lnx_event.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_language.h"
#include "swim/qbsw_swim_time.h"

namespace lnxview {

using namespace legacy;

namespace {

// Short access to the language singleton that supplies the gender and age-group texts.
const qbsw::TQbSwLanguage& Texts() { return qbsw::TQbSwLanguage::Instance(); }

// TYPE texts by round code 1..9.
constexpr std::string_view kRoundTypeCodes[] = {"TIM", "PRE", "SOP", "FI4", "SO4", "SEM", "SOS", "FHT", "FIN"};

}  // namespace

std::shared_ptr<const lnx::IQbLenexAgeGroups> TLnxEvent::GetAgeGroups() const {
  std::vector<lnx::TLnxAgeGroups::Item> groups;
  // One age-group view per CATS member, in the order MembersOf yields them.
  for (TLnxAbstractObject* cat : MembersOf(&Object(), kCats)) groups.push_back(Make<TLnxAgeGroup>(cat));
  return std::make_shared<lnx::TLnxAgeGroups>(std::move(groups));
}

int TLnxEvent::SessionCourse() const {
  auto session = GetSession();
  // Course 0 when the node two levels up is not a PERIOD, so distance and style texts are built
  // for course 0.
  return session ? session->GetCourse() : 0;
}

std::string TLnxEvent::GetDistanceText() const { return GetSwimStyle().GetDistanceText(SessionCourse()); }

std::shared_ptr<const lnx::IQbLenexEntries> TLnxEvent::GetEntries(
    int sortOrder, const std::shared_ptr<const lnx::IQbLenexClub>& club) const {
  const TLnxAbstractElement* clubNode = nullptr;
  if (club) {
    // A club of another document model has no node here and so no entries in this event.
    auto* of = dynamic_cast<const IQbLegacyNodeOf*>(club.get());
    clubNode = of ? of->GetNodeOf() : nullptr;
    // The club is asked for its node through IQbLegacyNodeOf, so a club view of this model passes
    // its CLUB node and any other club gets an empty list.
    if (!clubNode) return std::make_shared<lnx::IQbLenexEntries>();
  }
  // Without a club, clubNode stays null and EventEntries is asked for the event's entries of every
  // club.
  return EventEntries(Competition(), clubNode, GetId(), sortOrder, Document());
}

std::string TLnxEvent::GetTitle() const {
  // Event number 5 gives "5. " followed by the style text, a comma and the gender name.
  return qb::Format("%d. %s, %s", GetNumber(), GetSwimStyleText().c_str(), GetGenderName().c_str());
}

std::shared_ptr<const lnx::IQbLenexFee> TLnxEvent::GetFee() const {
  return Make<TLnxFee>(ChildOrEmpty(Object(), kFee));
}

std::string TLnxEvent::GetGenderName() const { return Texts().GenderName(GetGender()); }

// Always an empty list; this view reads no heats.
std::shared_ptr<const lnx::IQbLenexHeats> TLnxEvent::GetHeats() const { return std::make_shared<lnx::IQbLenexHeats>(); }

int TLnxEvent::GetMaxEntries() const {
  int max = DataInt(kMaxEntries);
  // Any MAXENTRIES value of 0 or below is returned as 32767.
  return max > 0 ? max : 32767;
}

std::string TLnxEvent::GetNumberText() const { return qb::Format("%d.", GetNumber()); }

std::shared_ptr<const lnx::IQbLenexEvent> TLnxEvent::GetPreviousEvent() const {
  // -1 (or no PEID) names no event.
  if (!Has(kPeid) || DataInt(kPeid) == -1) return nullptr;
  // The PEID is looked up among the events of all PERIODs of the competition; Make gives null when
  // no event has that id.
  return Make<TLnxEvent>(FindEventNode(Competition(), DataInt(kPeid)));
}

std::string TLnxEvent::GetSortKey() const {
  // Zero-padded fixed-width fields make text order follow number order: order 3, 570 daytime
  // minutes, event 12 and round 9 give "000003_0570_00012_009".
  return qb::Format("%.6d_%.4d_%.5d_%.3d", GetOrder(), lnx::DaytimeMinutes(GetDaytime()), GetNumber(), GetRound());
}

std::shared_ptr<const lnx::IQbLenexResults> TLnxEvent::GetResults() const { return ResultsOf(nullptr); }

// A null catId asks for the results of all CATs.
std::shared_ptr<lnx::IQbLenexResults> TLnxEvent::ResultsOf(const int* catId) const {
  return EventResults(Competition(), GetId(), catId, Document());
}

int TLnxEvent::GetRound() const {
  std::string type = Data(kType);
  // "SOF" is read as the same round as "SOP".
  if (qb::EqualsNoCaseAscii(type, "SOF")) return qbsw::kRoundSop;
  // Otherwise the round is the table position plus one, compared without case: "sem" is entry 5
  // and gives 6; an unknown or empty TYPE gives kRoundTim.
  for (int i = 0; i < 9; ++i)
    if (qb::EqualsNoCaseAscii(type, kRoundTypeCodes[i])) return i + 1;
  return qbsw::kRoundTim;
}

std::string TLnxEvent::GetRoundName() const {
  std::string type = qb::ToUpperAscii(Data(kType));
  // Picks the item of text group 'S' 40: FIN gives 4, SEM 3, SOS or SOF 2, PRE 1, anything else 0.
  // For example, "sem" is upper-cased to "SEM" and gives 3.
  int item = type == "FIN" ? 4 : type == "SEM" ? 3 : type == "SOS" || type == "SOF" ? 2 : type == "PRE" ? 1 : 0;
  if (item != 0) return frame::Language().GetText('S', 40, item);
  // FHT has a fixed English name; TIM, SOP and unknown types get no name.
  return type == "FHT" ? "Fastest heat" : std::string();
}

std::shared_ptr<const lnx::IQbLenexSession> TLnxEvent::GetSession() const { return Make<TLnxSession>(Up(2, kPeriod)); }

qb::TDateTime TLnxEvent::GetDaytime() const { return GetTimeOfDay(Object(), kTime); }

qbsw::TQbSwSwimStyle TLnxEvent::GetSwimStyle() const {
  const TLnxDataElement* str = Object().FindData(kStr);
  int stroke = StrokeFromLetters(str ? str->Text() : std::string());
  std::string strokeCode =
      stroke != 0 ? std::string(qbsw::ExchangeCode(qbsw::TQbSwCodeList::Stroke, stroke)) : std::string("UNKNOWN");
  int uniqueId = 0;
  // The STR id attribute is kept as a unique id only when the letters name no known stroke, so a
  // known stroke always has id 0.
  if (str && stroke == 0) qb::TryParseInt(str->GetAttribute(kAttrId), uniqueId);
  return qbsw::TQbSwSwimStyle::FromAttributes(DataInt(kDis), DataInt(kDisCnt), strokeCode, "", "", Data(kName),
                                              uniqueId);
}

std::string TLnxEvent::GetSwimStyleText() const { return GetSwimStyle().GetFullText(SessionCourse()); }

std::shared_ptr<const lnx::IQbLenexTimeStandardRefs> TLnxEvent::GetTimeStandardRefs() const {
  return std::make_shared<lnx::IQbLenexTimeStandardRefs>();
}

std::int32_t TLnxEvent::GetTimeStandard(int course, int listType) const {
  // The event's limit is that of its first age group, and 0 when it has none.
  auto first = GetAgeGroups()->GetFirst();
  return first ? first->GetTimeStandard(course, listType) : 0;
}

std::string TLnxAgeGroup::GetText() const { return Texts().ShortAgeGroupText(GetRange(), 0, 0); }

// Gender comes from the CAT's own SEX, else the EVENT two levels up, else a RELAY one level up,
// else male.
int TLnxAgeGroup::GetGender() const {
  if (Has(kSex)) return GenderOfText(Data(kSex));
  if (TLnxAbstractObject* event = Event()) return GenderOfText(event->GetData(kSex));
  if (TLnxAbstractObject* relay = Up(1, kRelay)) return GenderOfText(relay->GetData(kSex));
  return qbsw::kGenderMale;
}

std::string TLnxAgeGroup::GetGenderName() const { return Texts().GenderName(GetGender()); }

qbsw::TQbSwAgeRange TLnxAgeGroup::GetRange() const {
  TLnxAbstractObject* competition = Competition();
  // Year of the meet's age date; 0 without a COMPETITION above.
  int year = competition ? qb::DecodeDate(TLnxMeet(competition, Document()).GetAgeDate()).year : 0;
  // A bound the CAT does not give is open, like a stored -1 (an absent year read as 0 would make
  // an age of two thousand years).
  auto age = [&](TLnxKind kind) { return Has(kind) && DataInt(kind) != -1 ? year - DataInt(kind) : -1; };
  // Each stored year becomes an age in the age-date year. With an age date in 2024, MAX 2012 and
  // MIN 2010 give ages 12 and 14, passed in that order.
  return qbsw::TQbSwAgeRange(age(kMax), age(kMin));
}

std::shared_ptr<const lnx::IQbLenexRankings> TLnxAgeGroup::GetRankings() const {
  // The rankings are derived from this CAT's results only.
  return lnx::RankingsOf(*GetResults());
}

std::shared_ptr<const lnx::IQbLenexResults> TLnxAgeGroup::GetResults() const {
  TLnxAbstractObject* event = Event();
  // A CAT that is not two levels below an EVENT has no results.
  if (!event) return std::make_shared<lnx::IQbLenexResults>();
  int id = GetId();
  return TLnxEvent(event, Document()).ResultsOf(&id);
}

std::string TLnxAgeGroup::GetDisplayName(int mode) const {
  std::string name = GetName();
  int gender = GetGender();
  if (name.empty()) name = Texts().LongAgeGroupText(GetRange(), 0, 0);
  // Other modes than the two named ones leave the gender out.
  bool withGender = mode == lnx::kAgeGroupNameWithGender;
  if (mode == lnx::kAgeGroupNameGenderWhenOther) {
    TLnxAbstractObject* event = Event();
    // The gender is added only when it differs from the event's SEX, or from 0 when there is no
    // EVENT. For example, a female CAT in a male event gets ", " and the female name appended.
    withGender = gender != (event ? GenderOfText(event->GetData(kSex)) : 0);
  }
  if (withGender) name += ", " + Texts().GenderName(gender);
  return name;
}

std::int32_t TLnxAgeGroup::GetTimeStandard(int course, int listType) const {
  // Only list type 0 has a limit here.
  if (listType != 0) return 0;
  if (course == 0) {
    // Course 0 means the course of the PERIOD four levels up, and 0 when that node is no PERIOD.
    TLnxAbstractObject* period =
        node_->Up(4) && node_->Up(4)->Kind() == kPeriod ? static_cast<TLnxAbstractObject*>(node_->Up(4)) : nullptr;
    course = period ? TLnxSession(period, Document()).GetCourse() : 0;
  }
  // LCM reads the LCT limit and SCM the SCT limit; any other course has no limit.
  TLnxKind kind = course == qbsw::kCourseLcm ? kLct : course == qbsw::kCourseScm ? kSct : kUnknownKind;
  if (kind == kUnknownKind) return 0;
  std::int32_t time = LegacyTimeToMilliseconds(GetSwimTime(Object(), kind, kPrefixLimit));
  // A missing or unreadable limit comes out as 0, not as kNoSwimTime.
  return time == qbsw::kNoSwimTime ? 0 : time;
}

}  // namespace lnxview
