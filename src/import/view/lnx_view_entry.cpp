/*
 * Implements the entry and result views and the functions that gather them from the tree. Entries
 * and results share TLnxEntryOf, which finds the owning person or relay two levels above the item
 * and the club four levels above it. A result reads heat, lane, entry time and meet info from the
 * ENTRY of its owner with the same EID, or from a detached empty ENTRY when there is none.
 * OwnEntries and OwnResults walk one owner's lists with an optional round filter; EventEntries and
 * EventResults scan every club's persons, then relays, for one event id.
 */
#include "import/view/lnx_view_entry.h"

#include <cmath>

#include "base/qb_strings.h"
#include "import/framework/lnx_legacy_values.h"
#include "import/view/lnx_view_club.h"
#include "import/view/lnx_view_event.h"
#include "import/view/lnx_view_meet.h"
#include "lenex/entities/lnx_collection.h"
#include "lenex/entities/lnx_entry.h"
#include "lenex/entities/lnx_entry_parts.h"
#include "lenex/entities/lnx_heat.h"
#include "swim/qbsw_legacy_texts.h"
#include "swim/qbsw_swim_time.h"

namespace lnxview {

using namespace legacy;

namespace {

// Status that GetResultStatus answers for a non-'V' time when the result has no CODE.
constexpr int kStatusDsq = 2;

// Null-safe, so callers may pass an owner that Up did not find.
bool IsRelay(const TLnxAbstractElement* node) { return node && node->Kind() == kRelay; }

// CODE is trimmed before it is mapped to a status.
int StatusOfCode(const TLnxAbstractObject& node) { return qbsw::LegacyStatusFromText(qb::Trim(node.GetData(kCode))); }

// A SPLIT's distance (its attribute) and time (its text).
lnx::TQbSplitTime SplitTimeOf(const TLnxAbstractElement& split) {
  // A missing or non-numeric DIS attribute gives distance 0. The cast requires every SPLIT child
  // to be a data element, since the time is its text.
  int distance = 0;
  const auto& data = static_cast<const legacy::TLnxDataElement&>(split);
  return {qb::TryParseInt(split.GetAttribute(kAttrDis), distance) ? distance : 0,
          LegacyTimeToMilliseconds(LegacyTimeFromText(data.Text(), kPrefixAny))};
}

}  // namespace

// Two-digit birth year, e.g. 1987 gives "87" and 2005 gives "05"; empty for relays, for a missing
// owner and for an unknown birthdate.
template <class Intf>
std::string TLnxEntryOf<Intf>::GetBirthYearText() const {
  TLnxAbstractObject* owner = Owner();
  if (!owner || IsRelay(owner)) return {};
  qb::TDateTime birth = TLnxAthlete(owner, Document()).GetBirthdate();
  return birth == 0 ? std::string() : qb::Format("%.2d", qb::DecodeDate(birth).year % 100);
}

template <class Intf>
std::shared_ptr<const lnx::IQbLenexAthlete> TLnxEntryOf<Intf>::GetAthlete() const {
  return Make<TLnxAthlete>(Owner());
}

template <class Intf>
std::shared_ptr<const lnx::IQbLenexClub> TLnxEntryOf<Intf>::GetClub() const {
  // The club is looked for four levels above the item node, two above its owner.
  return Make<TLnxClub>(Up(4, kClub));
}

template <class Intf>
int TLnxEntryOf<Intf>::GetGender() const {
  TLnxAbstractObject* owner = Owner();
  return owner ? GenderOfText(owner->GetData(kSex)) : 0;
}

// For a result this reads the matched ENTRY's TIME with the entry prefix, not the result's own
// swim time.
template <class Intf>
std::int32_t TLnxEntryOf<Intf>::GetEntryTime() const {
  return LegacyTimeToMilliseconds(legacy::GetSwimTime(EntryNode(), kTime, kPrefixEntry));
}

template <class Intf>
std::string TLnxEntryOf<Intf>::GetEntryTimeText() const {
  return qbsw::SwimTimeToText(GetEntryTime(), true);
}

// The event is found once by EID; the flag also caches a null answer, so an event that is not
// found is not searched for again.
template <class Intf>
std::shared_ptr<const lnx::IQbLenexEvent> TLnxEntryOf<Intf>::GetEvent() const {
  if (!eventLooked_) {
    eventLooked_ = true;
    event_ = Make<TLnxEvent>(FindEventNode(Competition(), DataInt(kEid)));
  }
  return event_;
}

template <class Intf>
std::shared_ptr<const lnx::IQbLenexHeat> TLnxEntryOf<Intf>::GetHeat() const {
  // An entry without HEAT is in no heat (heat 0 would be shown as one).
  const TLnxAbstractObject& entry = EntryNode();
  return std::make_shared<lnx::TLnxHeatNumber>(entry.HasChild(kHeat) ? entry.GetDataInt(kHeat) : lnx::kNoHeatNumber);
}

template <class Intf>
std::shared_ptr<const lnx::IQbLenexMeetInfo> TLnxEntryOf<Intf>::GetMeetInfo() const {
  return Make<TLnxMeetInfo>(ChildOrEmpty(EntryNode(), kMeetInfo));
}

// Relays honour withGender; a person's full name never carries the gender.
template <class Intf>
std::string TLnxEntryOf<Intf>::GetName(bool withGender) const {
  TLnxAbstractObject* owner = Owner();
  if (!owner) return {};
  if (IsRelay(owner)) return TLnxRelay(owner, Document()).GetName(withGender);
  return TLnxAthlete(owner, Document()).GetFullName();
}

// Positions are ordered by NUM, whatever their order in the tree.
template <class Intf>
std::shared_ptr<const lnx::IQbLenexPositions> TLnxEntryOf<Intf>::GetRelayPositions() const {
  std::vector<std::shared_ptr<const lnx::IQbLenexPosition>> positions;
  for (TLnxAbstractObject* p : MembersOf(&Object(), kPositions)) positions.push_back(Make<TLnxPosition>(p));
  lnx::SortByKey(positions, [](const auto& p) { return p->GetNumber(); });
  return std::make_shared<lnx::IQbLenexPositions>(std::move(positions));
}

template <class Intf>
std::shared_ptr<const lnx::IQbLenexRelay> TLnxEntryOf<Intf>::GetRelay() const {
  TLnxAbstractObject* owner = Owner();
  return IsRelay(owner) ? Make<TLnxRelay>(owner) : nullptr;
}

// An entry's status comes from its CODE; TLnxResult replaces this with GetResultStatus.
template <class Intf>
int TLnxEntryOf<Intf>::GetStatus() const {
  return StatusOfCode(Object());
}

// The member definitions live in this file, so both specializations the views use are instantiated
// here; without these lines other files would fail to link.
template class TLnxEntryOf<lnx::IQbLenexEntry>;
template class TLnxEntryOf<lnx::IQbLenexResult>;

// EIDs are compared as text, so "012" does not match "12". A match is cached in entry_; otherwise
// a detached ENTRY holding only the EID is made once and reused, so heat, lane and entry time read
// as absent.
TLnxAbstractObject& TLnxResult::EntryNode() const {
  if (!entry_) {
    TLnxAbstractObject* owner = Owner();
    if (!owner) return Object();  // a result outside any person or relay reads its own data
    std::string eid = Data(kEid);
    for (TLnxAbstractObject* e : MembersOf(owner, kEntries))
      if (e->GetData(kEid) == eid) return *(entry_ = e);
    ownEntry_ = std::make_unique<legacy::TLnxObject>(kEntry);
    ownEntry_->SetData(kEid, eid);
    entry_ = ownEntry_.get();
  }
  return *entry_;
}

// Matches CID against the ids of the event's age groups; null when the event or a matching group
// is missing.
std::shared_ptr<const lnx::IQbLenexAgeGroup> TLnxResult::GetAgeGroup() const {
  auto event = GetEvent();
  if (!event) return nullptr;
  int cid = DataInt(kCid);
  auto groups = event->GetAgeGroups();
  for (const auto& group : *groups)
    if (group->GetId() == cid) return group;
  return nullptr;
}

// With a listed CAT, a result that CAT does not rank reads as 0; otherwise BestRank picks across
// all groups.
int TLnxResult::Rank() const {
  return listedCat_ > 0 ? legacy::RankInCat(Object(), listedCat_).value_or(0) : legacy::BestRank(Object());
}

int TLnxResult::GetPlace() const {
  int rank = Rank();
  // Ranks of 0 or below become kNoPlace.
  return rank > 0 ? rank : lnx::kNoPlace;
}

// A CODE wins over any rank and shows as its status text; otherwise rank 3 gives "3." and no rank
// gives an empty text.
std::string TLnxResult::GetPlaceText() const {
  std::string code = qb::Trim(Data(kCode));
  if (!code.empty()) return qbsw::StatusText(qbsw::LegacyStatusFromText(code));
  int rank = Rank();
  return rank > 0 ? qb::Format("%d.", rank) : std::string();
}

int TLnxResult::GetReactionTime() const { return ReactionTimeOf(Object()); }

// Only SPLIT children of the SPLITS child count, in tree order; with no SPLITS the list is empty.
std::shared_ptr<const lnx::IQbLenexSplits> TLnxResult::GetSplits() const {
  std::vector<lnx::TQbSplitTime> times;
  if (const TLnxAbstractObject* c = Object().FindObject(kSplits))
    for (const auto& s : c->Children())
      if (s->Kind() == kSplit) times.push_back(SplitTimeOf(*s));
  return std::make_shared<lnx::TLnxSplits>(std::move(times));
}

int TLnxResult::GetResultStatus() const {
  int status = StatusOfCode(Object());
  if (status != 0) return status;
  // A time written under another letter than the result's marks a disqualified swim.
  std::string time = Data(kTime);
  // Example: with no CODE, a TIME starting with 'V' gives 0, a parseable TIME starting with any
  // other character gives kStatusDsq, and an unparseable TIME gives 0.
  if (!time.empty() && time.front() != 'V' && LegacyTimeFromText(time, kPrefixAny) != qbsw::kLegacyNoTime)
    return kStatusDsq;
  return 0;
}

// Any time prefix is accepted here, unlike the entry time.
std::int32_t TLnxResult::GetSwimTime() const {
  return LegacyTimeToMilliseconds(legacy::GetSwimTime(Object(), kTime, kPrefixAny));
}

std::string TLnxResult::GetSwimTimeText() const { return qbsw::SwimTimeToText(GetSwimTime(), false); }

std::shared_ptr<const lnx::IQbLenexAthlete> TLnxPosition::GetAthlete() const {
  return Make<TLnxAthlete>(FindPersonNode(Competition(), GetAthleteId()));
}

std::shared_ptr<const lnx::IQbLenexMeetInfo> TLnxPosition::GetMeetInfo() const {
  return Make<TLnxMeetInfo>(ChildOrEmpty(Object(), kMeetInfo));
}

int TLnxPosition::GetReactionTime() const { return ReactionTimeOf(Object()); }

// The status belongs to the ENTRY or RESULT two levels up (the positions list, then its item);
// under any other node it is 0.
int TLnxPosition::GetStatus() const {
  TLnxAbstractElement* owner = node_->Up(2);
  if (!owner || (owner->Kind() != kEntry && owner->Kind() != kResult)) return 0;
  return StatusOfCode(*static_cast<TLnxAbstractObject*>(owner));
}

// Example: RT "0.65" gives 65 and " 0.654 " gives 65 after rounding 65.4; a non-number such as
// "abc" gives kNoReactionTime.
int ReactionTimeOf(const TLnxAbstractObject& node) {
  double seconds = 0;
  if (!qb::TryParseFloat(qb::TrimView(node.GetData(kRt)), seconds)) return lnx::kNoReactionTime;
  return static_cast<int>(std::lround(seconds * 100));
}

namespace {

// With rounds 0 every item is kept; otherwise items whose event is missing or whose round the set
// rejects are dropped, after their view is built to read the event.
template <class View, class E>
void TakeOwnItems(const TLnxAbstractObject& owner, TLnxKind collection, lnx::TQbRoundSet rounds,
                  const TLenexPtr& document, std::vector<std::shared_ptr<const E>>& out) {
  for (TLnxAbstractObject* item : MembersOf(&owner, collection)) {
    auto view = std::make_shared<View>(item, document);
    if (rounds != 0) {
      auto event = view->GetEvent();
      if (!event || !lnx::RoundSetAccepts(rounds, event->GetRound())) continue;
    }
    out.push_back(std::move(view));
  }
}

// Every person and relay of the clubs, persons first within a club.
std::vector<TLnxAbstractObject*> Owners(const TLnxAbstractObject* competition, const TLnxAbstractElement* onlyClub) {
  std::vector<TLnxAbstractObject*> owners;
  for (TLnxAbstractObject* club : MembersOf(competition, kClubs)) {
    // The single club is matched by pointer identity, not by code or name.
    if (onlyClub && club != onlyClub) continue;
    for (TLnxAbstractObject* person : MembersOf(club, kPersons)) owners.push_back(person);
    for (TLnxAbstractObject* relay : MembersOf(club, kRelays)) owners.push_back(relay);
  }
  return owners;
}

}  // namespace

// Each owner's entries are appended in owner order, then the whole list is sorted once.
std::shared_ptr<const lnx::IQbLenexEntries> OwnEntries(const std::vector<TLnxAbstractObject*>& owners, int sortOrder,
                                                       lnx::TQbRoundSet rounds, const TLenexPtr& document) {
  std::vector<std::shared_ptr<const lnx::IQbLenexEntry>> entries;
  for (TLnxAbstractObject* owner : owners) {
    TakeOwnItems<TLnxEntry>(*owner, kEntries, rounds, document, entries);
  }
  lnx::SortEntries(entries, sortOrder);
  return std::make_shared<lnx::IQbLenexEntries>(std::move(entries));
}

std::shared_ptr<const lnx::IQbLenexResults> OwnResults(const TLnxAbstractObject& owner, int sortOrder,
                                                       lnx::TQbRoundSet rounds, const TLenexPtr& document) {
  std::vector<std::shared_ptr<const lnx::IQbLenexResult>> results;
  TakeOwnItems<TLnxResult>(owner, kResults, rounds, document, results);
  lnx::SortEntries(results, sortOrder);
  return std::make_shared<lnx::IQbLenexResults>(std::move(results));
}

// EIDs are compared as integers here and no round filter applies.
std::shared_ptr<const lnx::IQbLenexEntries> EventEntries(const TLnxAbstractObject* competition,
                                                         const TLnxAbstractElement* club, int eventId, int sortOrder,
                                                         const TLenexPtr& document) {
  std::vector<std::shared_ptr<const lnx::IQbLenexEntry>> entries;
  for (TLnxAbstractObject* owner : Owners(competition, club))
    for (TLnxAbstractObject* entry : MembersOf(owner, kEntries))
      if (entry->GetDataInt(kEid) == eventId) entries.push_back(std::make_shared<TLnxEntry>(entry, document));
  lnx::SortEntries(entries, sortOrder);
  return std::make_shared<lnx::IQbLenexEntries>(std::move(entries));
}

// Without a CAT id every result of the event is kept; with one, RankInCat must give a value, and
// that id is passed on so each view takes its place from that group. The list follows result
// order, not an entry sort order.
std::shared_ptr<lnx::IQbLenexResults> EventResults(const TLnxAbstractObject* competition, int eventId, const int* catId,
                                                   const TLenexPtr& document) {
  std::vector<std::shared_ptr<const lnx::IQbLenexResult>> results;
  for (TLnxAbstractObject* owner : Owners(competition, nullptr))
    for (TLnxAbstractObject* result : MembersOf(owner, kResults)) {
      if (result->GetDataInt(kEid) != eventId) continue;
      if (!catId)
        results.push_back(std::make_shared<TLnxResult>(result, document));
      else if (legacy::RankInCat(*result, *catId))
        results.push_back(std::make_shared<TLnxResult>(result, document, *catId));
    }
  lnx::SortInResultOrder(results);
  return std::make_shared<lnx::IQbLenexResults>(std::move(results));
}

}  // namespace lnxview
