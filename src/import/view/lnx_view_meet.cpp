/*
 * Views of the meet side of the legacy tree. Each one reads its node on call and wraps the members
 * it walks in new views that share the document. A session reads course and lanes from its PERIOD
 * when present and from the COMPETITION otherwise. A meet's fee of a type that is missing, and any
 * missing point table, come from detached empty nodes, so callers get a view rather than null.
 * EventsOf collects the events of the given PERIODs, keeps those whose round is in the requested
 * set, then sorts them; both the meet and a single session use it.
 */
#include "import/view/lnx_view_meet.h"

#include <algorithm>
#include <array>

#include "base/qb_strings.h"
#include "frame/language/language_manager.h"
#include "import/framework/lnx_legacy_values.h"
#include "import/view/lnx_view_club.h"
#include "import/view/lnx_view_event.h"
#include "lenex/entities/lnx_club.h"
#include "lenex/entities/lnx_collection.h"
#include "lenex/entities/lnx_event.h"
#include "lenex/entities/lnx_fee.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_date_text.h"
#include "swim/qbsw_language.h"
#include "swim/qbsw_swim_time.h"
#include "swim/qbsw_unicode.h"

namespace lnxview {

using namespace legacy;
using lnx::SortByKey;

namespace {
// TYPE attribute values indexed by feeType 0 to 3. They serve both to find a FEE and to label the
// detached empty fees.
const char* const kFeeTypes[] = {"CLUB", "PERSON", "RELAY", "TEAM"};
}  // namespace

// The raw NATION text is normalized.
std::string TLnxMeet::GetNation() const { return NationOf(Data(kNation)); }

int TLnxMeet::GetCourse() const { return legacy::GetCourse(Object()); }

lnx::TQbLenexDateRange TLnxMeet::GetDateRange() const {
  // No PERIODs at all gives the invalid range.
  auto periods = MembersOf(&Object(), kPeriods);
  if (periods.empty()) return lnx::TQbLenexDateRange::Invalid();
  // As in LENEX documents: undated sessions do not widen the range back to 1899.
  qb::TDateTime first = 0, last = 0;
  bool any = false;
  for (TLnxAbstractObject* period : periods) {
    qb::TDateTime date = legacy::GetDate(*period, kDate);
    // Undated PERIODs are skipped. With dates D3, none and D1, first is D1 and last D3; if every
    // PERIOD is undated, the range is 0 to 0.
    if (date == 0) continue;
    first = any ? std::min(first, date) : date;
    last = any ? std::max(last, date) : date;
    any = true;
  }
  return lnx::TQbLenexDateRange(first, last);
}

int TLnxMeet::GetAgeDateType() const {
  const TLnxAbstractElement* ageDate = Object().FindChild(kAgeDate);
  // The AGEDATE TYPE attribute is looked up in the AgeCalc code list; 0 without AGEDATE.
  return ageDate ? qbsw::LookupCode(qbsw::TQbSwCodeList::AgeCalc, ageDate->GetAttribute(kAttrType)) : 0;
}

qb::TDateTime TLnxMeet::GetAgeDate() const {
  // The stored AGEDATE wins.
  qb::TDateTime date = legacy::GetDate(Object(), kAgeDate);
  if (date != 0) return date;
  auto sessions = GetSessions();
  if (sessions->GetCount() == 0) return qb::Now();
  // Otherwise the date of the lowest-numbered session is used, since GetSessions sorts by NUM; it
  // is the current time when there are no sessions.
  return sessions->GetItem(0)->GetDate();
}

std::shared_ptr<const lnx::IQbLenexAthlete> TLnxMeet::FindAthlete(int athleteId) const {
  // The first PERSON with the id over all CLUBS; null when none has it.
  return Make<TLnxAthlete>(FindPersonNode(&Object(), athleteId));
}

std::string TLnxMeet::GetCityEn() const { return qbsw::PlainLetters(GetCity()); }

std::string TLnxMeet::GetCityAndNation() const {
  std::string nation = Data(kNation);
  // Uses the raw NATION text with two spaces before the parenthesis, unlike the meet-info view,
  // which uses the normalized code and one space.
  return nation.empty() ? GetCity() : GetCity() + "  (" + nation + ")";
}

std::shared_ptr<const lnx::IQbLenexClubs> TLnxMeet::GetClubs(int sortOrder) const {
  std::vector<std::shared_ptr<const lnx::IQbLenexClub>> clubs;
  for (TLnxAbstractObject* club : MembersOf(&Object(), kClubs)) clubs.push_back(Make<TLnxClub>(club));
  // Sorts by case-folded name or stats key; any other order keeps the tree order.
  if (sortOrder == lnx::kClubsByName)
    SortByKey(clubs, [](const auto& c) { return qbsw::FoldCase(c->GetName()); });
  else if (sortOrder == lnx::kClubsByStatsKey)
    SortByKey(clubs, [](const auto& c) { return qbsw::FoldCase(c->GetStatsKey()); });
  return std::make_shared<lnx::TLnxClubs>(std::move(clubs));
}

std::shared_ptr<const lnx::IQbLenexContact> TLnxMeet::GetContact() const { return ContactOf(Object(), Document()); }

std::string TLnxMeet::GetCourseName() const { return qbsw::TQbSwLanguage::Instance().CourseName(GetCourse()); }

qb::TDateTime TLnxMeet::GetDeadline() const { return legacy::GetDate(Object(), kDeadline); }

std::shared_ptr<const lnx::IQbLenexEvent> TLnxMeet::FindEvent(int eventId) const {
  // Null when no EVENT of any PERIOD has the id.
  return Make<TLnxEvent>(FindEventNode(&Object(), eventId));
}

std::shared_ptr<const lnx::IQbLenexEvents> TLnxMeet::GetEvents(int sortOrder, lnx::TQbRoundSet rounds) const {
  // Events of every PERIOD, filtered by round and sorted by EventsOf.
  return EventsOf(MembersOf(&Object(), kPeriods), sortOrder, rounds, Document());
}

std::shared_ptr<const lnx::IQbLenexFee> TLnxMeet::GetFee(int feeType) const {
  // Types outside 0 to 3 have no fee.
  if (feeType < 0 || feeType > 3) return nullptr;
  if (TLnxAbstractElement* fee = Object().FindChildWith(kFee, kAttrType, kFeeTypes[feeType], false))
    return Make<TLnxFee>(fee);
  // None of that type: an empty fee of the type outside the tree (views only read).
  static const auto empties = [] {
    std::array<TLnxNodePtr, 4> fees;
    for (size_t i = 0; i < fees.size(); ++i) {
      fees[i] = NewNode(kFee);
      fees[i]->SetAttribute(kAttrType, kFeeTypes[i]);
    }
    return fees;
  }();
  return Make<TLnxFee>(empties[static_cast<size_t>(feeType)].get());
}

std::string TLnxMeet::GetNameEn() const { return qbsw::PlainLetters(GetName()); }

std::shared_ptr<const lnx::IQbLenexPointTable> TLnxMeet::GetPointTable() const {
  // Never null: a missing POINTTABLE gives a view of an empty one.
  return Make<TLnxPointTable>(ChildOrEmpty(Object(), kPointTable));
}

int TLnxMeet::GetQualifyConversion() const {
  const TLnxAbstractObject* qualify = Object().FindObject(kQualify);
  // The QUALIFY CONVERSION text is mapped through its code list; 0 without QUALIFY.
  return qualify ? qbsw::LookupCode(qbsw::TQbSwCodeList::QualConversion, qualify->GetData(kConversion)) : 0;
}

lnx::TQbLenexDateRange TLnxMeet::GetQualifyPeriod() const {
  const TLnxAbstractObject* qualify = Object().FindObject(kQualify);
  lnx::TQbLenexDateRange meet = GetDateRange();
  // Without QUALIFY the period starts at the meet's first day and its end is 0.
  if (!qualify) return lnx::TQbLenexDateRange(meet.GetFirst(), 0);
  qb::TDateTime from = legacy::GetDate(*qualify, kFrom), until = legacy::GetDate(*qualify, kUntil);
  // Both dates missing, or FROM after UNTIL, opens the whole span. For example, FROM set with no
  // UNTIL has FROM greater than 0, so both are reset.
  if ((from == 0 && until == 0) || from > until) {
    from = 0;
    until = lnx::TQbLenexDateRange::kLastKnownDay;
  }
  // A valid meet range cuts the end at the meet's last day, so 0 to kLastKnownDay becomes 0 to
  // that day.
  if (meet.IsValid() && until >= meet.GetLast()) until = meet.GetLast();
  return lnx::TQbLenexDateRange(from, until);
}

int TLnxMeet::GetQualifyRelayMode() const {
  const TLnxAbstractObject* qualify = Object().FindObject(kQualify);
  return qualify ? qbsw::LookupCode(qbsw::TQbSwCodeList::QualRelayMode, qualify->GetData(kRelayMode)) : 0;
}

std::shared_ptr<const lnx::IQbLenexSessions> TLnxMeet::GetSessions() const {
  std::vector<std::shared_ptr<const lnx::IQbLenexSession>> sessions;
  for (TLnxAbstractObject* period : MembersOf(&Object(), kPeriods)) sessions.push_back(Make<TLnxSession>(period));
  // Sessions are ordered by their NUM, not by tree order.
  SortByKey(sessions, [](const auto& s) { return s->GetNumber(); });
  return std::make_shared<lnx::IQbLenexSessions>(std::move(sessions));
}

int TLnxMeet::GetTiming() const { return TimingFromText(Data(kTi)); }

int TLnxMeet::GetMeetType() const {
  std::string type = node_->GetAttribute(kAttrType);
  // Some Swiss meet types are read as others before the lookup: NACHWUCHS as JUNIOR, NATIONALLIGA
  // and PROMOTION as OPEN.
  if (type == "SUI.NACHWUCHS") type = "SUI.JUNIOR";
  if (type == "SUI.NATIONALLIGA" || type == "SUI.PROMOTION") type = "SUI.OPEN";
  return qbsw::LookupCode(qbsw::TQbSwCodeList::MeetType, type);
}

int TLnxSession::GetCourse() const {
  // The PERIOD's own course counts only when it has both PL and PM; otherwise the competition's
  // course is used, and 0 without one.
  if (Has(kPl) && Has(kPm)) return legacy::GetCourse(Object());
  TLnxAbstractObject* competition = Competition();
  return competition ? legacy::GetCourse(*competition) : 0;
}

std::string TLnxSession::GetCourseName() const { return qbsw::TQbSwLanguage::Instance().CourseName(GetCourse()); }

std::shared_ptr<const lnx::IQbLenexEvents> TLnxSession::GetEvents(int sortOrder, lnx::TQbRoundSet rounds) const {
  // Only this PERIOD's events, with the same round filter and sort as the meet.
  return EventsOf({&Object()}, sortOrder, rounds, Document());
}

std::shared_ptr<const lnx::IQbLenexOfficials> TLnxSession::GetJudges() const {
  return std::make_shared<lnx::IQbLenexOfficials>();
}

qb::TDateTime TLnxSession::GetDate() const { return legacy::GetDate(Object(), kDate); }

qb::TDateTime TLnxSession::GetDaytime() const { return GetTimeOfDay(Object(), kTime); }

int TLnxSession::Lane(TLnxKind kind) const {
  // The PERIOD's own lane value wins; otherwise the competition's, and 0 when there is no
  // competition.
  if (Has(kind)) return DataInt(kind);
  TLnxAbstractObject* competition = Competition();
  return competition ? competition->GetDataInt(kind) : 0;
}

std::string TLnxFee::GetText() const { return lnx::FeeText(*this); }

double TLnxFee::GetValue() const {
  // Only a data element carries money text; a FEE node of another type is worth 0.
  auto* data = dynamic_cast<const legacy::TLnxDataElement*>(node_);
  return data ? MoneyFromText(data->Text()) : 0;
}

// Trimming drops the space when either part is empty.
std::string TLnxPointTable::GetText() const { return qb::Trim(GetName() + " " + GetVersion()); }

// First name, then name; trimming removes the gap when one is missing.
std::string TLnxContact::GetName() const { return qb::Trim(Data(kFName) + " " + Data(kName)); }

int TLnxMeetInfo::GetCourse() const { return legacy::GetCourse(Object()); }

std::string TLnxMeetInfo::GetCityAndNation() const {
  std::string nation = GetNation();
  // Uses the normalized nation with a single space.
  return nation.empty() ? GetCity() : GetCity() + " (" + nation + ")";
}

qb::TDateTime TLnxMeetInfo::GetDate() const { return legacy::GetDate(Object(), kDate); }

std::string TLnxMeetInfo::GetDateText() const {
  qb::TDateTime date = GetDate();
  // An undated MEETINFO gives empty text rather than a date text for 0.
  return date == 0 ? std::string() : qbsw::DateText(date, false);
}

// Always reports no swim time.
std::int32_t TLnxMeetInfo::GetQualificationTime() const { return qbsw::kNoSwimTime; }

std::shared_ptr<const lnx::IQbLenexContact> ContactOf(const TLnxAbstractObject& node, const TLenexPtr& document) {
  TLnxAbstractObject* contact = node.FindObject(kContact);
  // Null when the node has no CONTACT object.
  return contact ? std::make_shared<TLnxContact>(contact, document) : nullptr;
}

std::shared_ptr<const lnx::IQbLenexEvents> EventsOf(const std::vector<TLnxAbstractObject*>& periods, int sortOrder,
                                                    lnx::TQbRoundSet rounds, const TLenexPtr& document) {
  std::vector<std::shared_ptr<const lnx::IQbLenexEvent>> events;
  for (TLnxAbstractObject* period : periods)
    for (TLnxAbstractObject* e : MembersOf(period, kEvents)) {
      // The view is built first because the round is read through it; views whose round the set
      // rejects are dropped.
      auto event = std::make_shared<TLnxEvent>(e, document);
      if (lnx::RoundSetAccepts(rounds, event->GetRound())) events.push_back(std::move(event));
    }
  // Filtering comes before sorting, so only accepted events are sorted.
  lnx::SortEvents(events, sortOrder);
  return std::make_shared<lnx::IQbLenexEvents>(std::move(events));
}

}  // namespace lnxview
