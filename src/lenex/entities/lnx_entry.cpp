#include "lenex/entities/lnx_entry.h"

#include <limits>
#include <optional>
#include <tuple>

#include "base/qb_strings.h"
#include "lenex/entities/lnx_agegroup.h"
#include "lenex/entities/lnx_club.h"
#include "lenex/entities/lnx_collection.h"
#include "lenex/entities/lnx_document_index.h"
#include "lenex/entities/lnx_entry_parts.h"
#include "lenex/entities/lnx_event.h"
#include "lenex/entities/lnx_heat.h"
#include "lenex/entities/lnx_meet.h"
#include "lenex/entities/lnx_participants.h"
#include "lenex/entities/lnx_relay.h"
#include "lenex/model/qb_lenex_event_intf.h"
#include "lenex/qb_attribute_forms.h"
#include "lenex/qb_child_list_generation.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_date_text.h"
#include "swim/qbsw_language.h"
#include "swim/qbsw_swim_time.h"

namespace lnx {

namespace {

const qbsw::TQbSwLanguage& Texts() { return qbsw::TQbSwLanguage::Instance(); }

bool IsRelayElement(const IQbXmlElement* e) { return e && e->NameIs(FixedAtom<"RELAY">()); }
bool IsRelayElement(const TQbXmlElementPtr& e) { return IsRelayElement(e.get()); }

// A heat known by its number only. Such heats are plain values: those of the usual numbers are
// made once and shared (a result's heat is asked for in every list and save).
std::shared_ptr<const IQbLenexHeat> HeatOfNumber(int number) {
  constexpr int kShared = 128;
  static const std::vector<std::shared_ptr<const IQbLenexHeat>> kMade = [] {
    std::vector<std::shared_ptr<const IQbLenexHeat>> made;
    for (int n = 0; n < kShared; ++n) made.push_back(std::make_shared<TLnxHeatNumber>(n));
    return made;
  }();
  if (number >= 0 && number < kShared) return kMade[static_cast<size_t>(number)];
  return std::make_shared<TLnxHeatNumber>(number);
}

// The DSQ swim time some meet programs write for "no time".
constexpr std::int32_t kDsqPlaceholderTime = 3590500;  // 00:59:50.50
constexpr int kStatusDsq = 2;

}  // namespace

template <class Intf>
const TQbXmlElementPtr& TLnxEntryOf<Intf>::EventElement() const {
  if (!eventElement_ && !eventLooked_) {
    eventLooked_ = true;
    static const TQbAtom meetAtom = AtomOf("MEET"), eventIdAtom = AtomOf("eventid");
    if (const IQbXmlElement* meet = Element().FindAncestor(meetAtom))
      eventElement_ = FindEventElement(*meet, Element().GetAsInteger(eventIdAtom), Index());
  }
  return eventElement_;
}

template <class Intf>
std::string TLnxEntryOf<Intf>::GetBirthYearText() const {
  const IQbXmlElement* owner = UpLink(2);
  if (!owner || IsRelayElement(owner)) return {};
  qb::TDateTime birth = ReadDate(owner->AttributeView(FixedAtom<"birthdate">()));
  return birth == 0 ? std::string() : qb::Format("%.2d", qb::DecodeDate(birth).year % 100);
}

template <class Intf>
std::shared_ptr<const IQbLenexAthlete> TLnxEntryOf<Intf>::GetAthlete() const {
  return Make<TLnxAthlete>(Up(2));
}

template <class Intf>
std::shared_ptr<const IQbLenexClub> TLnxEntryOf<Intf>::GetClub() const {
  return Make<TLnxClub>(Up(4));
}

template <class Intf>
int TLnxEntryOf<Intf>::GetGender() const {
  const IQbXmlElement* owner = UpLink(2);
  return owner ? Texts().GenderFromText(owner->AttributeView(FixedAtom<"gender">())) : 0;
}

template <class Intf>
std::int32_t TLnxEntryOf<Intf>::GetEntryTime() const {
  std::int32_t time = ReadSwimTime(EntryElement()->AttributeView(FixedAtom<"entrytime">()));
  return time >= 1 && time <= kNoSwimTime - 1 ? time : kNoSwimTime;
}

template <class Intf>
std::string TLnxEntryOf<Intf>::GetEntryTimeText() const {
  return qbsw::SwimTimeToText(GetEntryTime(), true);
}

template <class Intf>
std::shared_ptr<const IQbLenexEvent> TLnxEntryOf<Intf>::GetEvent() const {
  if (!event_) event_ = Make<TLnxEvent>(EventElement());
  return event_;
}

template <class Intf>
std::shared_ptr<const IQbLenexHeat> TLnxEntryOf<Intf>::GetHeat() const {
  static const TQbAtom kHeatId = AtomOf("heatid"), kHeatNumber = AtomOf("heat"), kHeats = AtomOf("HEATS"),
                       kHeat = AtomOf("HEAT");
  // Most entries of files without heats: one answer for all of them.
  static const std::shared_ptr<const IQbLenexHeat> kNone = std::make_shared<TLnxHeatNumber>(kNoHeatNumber);
  const IQbXmlElement& source = *HeatAndLaneElement();
  // Only a "heatid" that is there names a heat (an id of 0 would find heats without one).
  const TQbXmlElementPtr& event = EventElement();
  const IQbXmlElement* heats = event ? event->FindChild(kHeats) : nullptr;
  if (heats && source.HasAttribute(kHeatId)) {
    const int heatId = source.GetAsInteger(kHeatId);
    for (const auto& h : heats->Children())
      if (h->NameIs(kHeat) && h->GetAsInteger(kHeatId) == heatId) return Make<TLnxHeat>(h);
  }
  if (source.HasAttribute(kHeatNumber)) return HeatOfNumber(source.GetAsInteger(kHeatNumber));
  return kNone;
}

template <class Intf>
int TLnxEntryOf<Intf>::GetLane() const {
  return HeatAndLaneElement()->GetAsInteger(FixedAtom<"lane">());
}

template <class Intf>
std::shared_ptr<const IQbLenexMeetInfo> TLnxEntryOf<Intf>::GetMeetInfo() const {
  return Make<TLnxMeetInfo>(EntryElement()->ChildOrEmpty("MEETINFO"));
}

template <class Intf>
std::string TLnxEntryOf<Intf>::GetName(bool withGender) const {
  TQbXmlElementPtr owner = Up(2);
  if (!owner) return {};
  if (IsRelayElement(owner)) return Make<TLnxRelay>(owner)->GetName(withGender);
  return Make<TLnxAthlete>(owner)->GetFullName();
}

template <class Intf>
std::shared_ptr<const IQbLenexPositions> TLnxEntryOf<Intf>::GetRelayPositions() const {
  return PositionsOf(*element_, Index());
}

template <class Intf>
std::shared_ptr<const IQbLenexRelay> TLnxEntryOf<Intf>::GetRelay() const {
  TQbXmlElementPtr owner = Up(2);
  return IsRelayElement(owner) ? Make<TLnxRelay>(owner) : nullptr;
}

template <class Intf>
int TLnxEntryOf<Intf>::GetStatus() const {
  return Texts().StatusFromText(View<"status">());
}

template <class Intf>
void TLnxEntryOf<Intf>::ReplaceMeetInfo(const TQbXmlElementPtr& meetInfo) const {
  ReplaceMeetInfoOf(*EntryElement(), meetInfo);
}

template class TLnxEntryOf<IQbLenexEntry>;
template class TLnxEntryOf<IQbLenexResult>;

const TQbXmlElementPtr& TLnxResult::EntryElement() const {
  if (!entry_) {
    const IQbXmlElement* owner = UpLink(2);
    static const TQbAtom kEntries = AtomOf("ENTRIES"), kEntry = AtomOf("ENTRY"), kEventId = AtomOf("eventid");
    std::string_view eventId = Element().AttributeView(kEventId);
    if (const IQbXmlElement* entries = owner ? owner->FindChild(kEntries) : nullptr)
      for (const auto& e : entries->Children())
        if (e->NameIs(kEntry) && e->AttributeView(kEventId) == eventId) return entry_ = e;
    // No entry of the swimmer in this event (or a result outside any athlete or relay): an empty
    // entry that is not added to the tree, so reading a result does not change the event's entries.
    entry_ = NewXmlElement("ENTRY");
  }
  return entry_;
}

const TQbXmlElementPtr& TLnxResult::HeatAndLaneElement() const {
  static const TQbAtom kHeatId = AtomOf("heatid"), kHeatNumber = AtomOf("heat"), kLane = AtomOf("lane");
  const IQbXmlElement& own = Element();
  if (own.HasAttribute(kHeatId) || own.HasAttribute(kHeatNumber) || own.HasAttribute(kLane)) return element_;
  return EntryElement();
}

std::shared_ptr<const IQbLenexAgeGroup> TLnxResult::GetAgeGroup() const {
  const TQbXmlElementPtr& event = EventElement();
  if (!event) return nullptr;
  if (Element().HasAttribute("agegroupid")) return Make<TLnxAgeGroup>(FindAgeGroupElement(*event, Int<"agegroupid">()));
  // LENEX 3 results name no age group: the groups whose rankings list the result do. A result
  // without "resultid" is named by no ranking (an id of 0 would find rankings without one).
  if (Element().HasAttribute("resultid"))
    if (TQbXmlElementPtr ranked = RankingAgeGroupElement(*event, GetId())) return Make<TLnxAgeGroup>(ranked);
  // Not ranked (disqualified, did not start, swum out of competition): the group that fits the
  // athlete's age and gender.
  TQbXmlElementPtr owner = Up(2);
  if (!owner || owner->GetName() != "ATHLETE" || owner->GetAsDate("birthdate") == 0) return nullptr;
  auto athlete = Make<TLnxAthlete>(owner);
  const int age = athlete->GetAge(), gender = athlete->GetGender();
  return Make<TLnxAgeGroup>(NarrowestAgeGroupElement(*event, [&](const TQbXmlElementPtr& g) {
    TLnxAgeGroup group(g, Index());
    const int groupGender = group.GetGender();
    return group.GetRange().ContainsAge(age) &&
           (gender == 0 || groupGender == gender || groupGender == qbsw::kGenderMixed);
  }));
}

int TLnxResult::GetId() const {
  const std::uint64_t generation = AttributeGeneration();
  if (knownId_ && knownId_->generation == generation) return knownId_->id;
  const int id = Int<"resultid">();
  knownId_ = TKnownId{id, generation};
  return id;
}

int TLnxResult::GetPlace() const {
  // In an age group's list: that group's own ranking place.
  if (groupRank_) return groupRank_->place > 0 ? groupRank_->place : kNoPlace;
  // LENEX 3: the best place a ranking of one of the event's age groups gives this result. A
  // result that no ranking names (files without RANKINGS, results without "resultid") keeps its
  // own place, as before 3.0.
  static const TQbAtom resultIdAtom = AtomOf("resultid");
  if (Element().HasAttribute(resultIdAtom) && PlacesFromRankings()) {
    if (const TQbXmlElementPtr& event = EventElement()) {
      const int id = GetId();
      int place = Index() ? Index()->RankingPlace(*event, id) : ScanRankingPlace(*event, id);
      if (place > 0) return place;
    }
  }
  int place = Int<"place">();
  return place <= 0 || place == 9999 ? kNoPlace : place;
}

std::string TLnxResult::GetPlaceText() const {
  int place = GetPlace();
  return Texts().PlaceText(GetStatus(), place == kNoPlace ? 0 : place);
}

std::shared_ptr<const IQbLenexSplits> TLnxResult::GetSplits() const {
  // Results without splits share one empty list (nothing can change it).
  static const std::shared_ptr<const IQbLenexSplits> kNone = std::make_shared<TLnxSplits>(std::vector<TQbSplitTime>());
  std::vector<TQbSplitTime> times;
  GetSplitTimes(times);
  return times.empty() ? kNone : std::make_shared<TLnxSplits>(std::move(times));
}

void TLnxResult::GetSplitTimes(std::vector<TQbSplitTime>& times) const {
  static const TQbAtom kSplits = AtomOf("SPLITS"), kSplit = AtomOf("SPLIT");
  times.clear();
  if (const IQbXmlElement* list = Element().FindChild(kSplits))
    for (const auto& s : list->Children())
      if (s->NameIs(kSplit)) times.push_back(ReadSplitTime(*s));
  TLnxSplits::SortByDistance(times);
}

std::int32_t TLnxResult::GetSwimTime() const {
  std::int32_t time = ReadSwimTime(View<"swimtime">());
  if (time == kDsqPlaceholderTime && GetStatus() == kStatusDsq) return kNoSwimTime;
  return time;
}

std::string TLnxResult::GetSwimTimeText() const { return qbsw::SwimTimeToText(GetSwimTime(), false); }

TQbXmlElementList ResultsOfEvent(const IQbXmlElement& meet, int eventId, const int* ageGroupId,
                                 const TLnxIndexPtr& index) {
  if (!index) return CollectEventItems(meet, nullptr, true, eventId, ageGroupId);
  const TQbXmlElementList& all = index->ResultsOfEvent(meet, eventId);
  if (!ageGroupId) return all;
  return ResultsOfAgeGroup(all, *ageGroupId);
}

TQbXmlElementList ResultsOfAgeGroup(const TQbXmlElementList& results, int ageGroupId) {
  TQbXmlElementList some;
  const TQbAtom ageGroupAtom = AtomOf("agegroupid");
  for (const auto& r : results)
    if (r->GetAsInteger(ageGroupAtom) == ageGroupId) some.push_back(r);
  return some;
}

std::shared_ptr<IQbLenexResults> ResultsInResultOrder(const TQbXmlElementList& elements, const TLnxIndexPtr& index,
                                                      const TQbXmlElementPtr& knownEvent) {
  std::vector<TLnxListedResult> listed;
  listed.reserve(elements.size());
  for (const auto& e : elements) listed.push_back(TLnxListedResult{e, std::nullopt});
  return ResultsInResultOrder(std::move(listed), index, knownEvent);
}

std::shared_ptr<IQbLenexResults> ResultsInResultOrder(std::vector<TLnxListedResult> listed, const TLnxIndexPtr& index,
                                                      const TQbXmlElementPtr& knownEvent) {
  constexpr int kUnranked = std::numeric_limits<int>::max();
  struct Row {
    std::shared_ptr<const IQbLenexResult> result;
    int order;
  };
  // The results of a list live and go together: one block holds them all.
  auto block = std::make_shared<std::vector<TLnxResult>>();
  block->reserve(listed.size());
  std::vector<Row> rows;
  rows.reserve(listed.size());
  for (auto& l : listed) {
    const TLnxResult& result = block->emplace_back(std::move(l.element), index, knownEvent, l.rank, l.id);
    rows.push_back(Row{std::shared_ptr<const IQbLenexResult>(block, &result), l.rank ? l.rank->order : kUnranked});
  }
  SortByKey(rows, [](const Row& row) {
    int place = row.result->GetPlace();
    return std::make_tuple(place, place == kNoPlace ? row.result->GetStatus() : 0, row.order);
  });
  std::vector<std::shared_ptr<const IQbLenexResult>> results;
  results.reserve(rows.size());
  for (auto& row : rows) results.push_back(std::move(row.result));
  return std::make_shared<IQbLenexResults>(std::move(results));
}

void SortInResultOrder(std::vector<std::shared_ptr<const IQbLenexResult>>& results) {
  SortByKey(results, [](const auto& r) {
    int place = r->GetPlace();
    return std::make_pair(place, place == kNoPlace ? r->GetStatus() : 0);
  });
}

template <class E>
void SortEntries(std::vector<std::shared_ptr<const E>>& entries, int sortOrder) {
  switch (sortOrder) {
    case kEntriesByEventNumber:
      SortByKey(entries, [](const auto& e) {
        auto event = e->GetEvent();
        return event ? event->GetNumber() : 0;
      });
      break;
    case kEntriesBySwimStyle:
      SortByKey(entries, [](const auto& e) {
        auto event = e->GetEvent();
        std::string text = event ? event->GetSwimStyle().GetSortText(e->GetGender()) : std::string();
        return std::make_pair(text, e->GetEntryTime());
      });
      break;
    case kEntriesByEntryTime:
      SortByKey(entries, [](const auto& e) { return e->GetEntryTime(); });
      break;
    default:
      break;
  }
}

template void SortEntries<IQbLenexEntry>(std::vector<std::shared_ptr<const IQbLenexEntry>>&, int);
template void SortEntries<IQbLenexResult>(std::vector<std::shared_ptr<const IQbLenexResult>>&, int);

namespace {

// The items of an owner's container in events of the rounds in the set; an item whose event is
// not found passes only an empty set.
template <class Wrapper, class E>
void TakeOwnItems(const IQbXmlElement& owner, TQbAtom container, TQbAtom item, TQbRoundSet rounds,
                  const TLnxIndexPtr& index, std::vector<std::shared_ptr<const E>>& out) {
  const IQbXmlElement* list = owner.FindChild(container);
  if (!list) return;
  // Callers ask for the items' events: with the index at hand each is looked up here, in the
  // meet above the items (found once for all of them rather than once per item).
  const IQbXmlElement* meet = index ? list->FindAncestor(FixedAtom<"MEET">()) : nullptr;
  const TQbAtom eventIdAtom = FixedAtom<"eventid">();
  out.reserve(out.size() + list->Children().size());
  // An owner's items live and go together: one block holds them all (reserved up front, so the
  // items never move).
  auto block = std::make_shared<std::vector<Wrapper>>();
  block->reserve(list->Children().size());
  for (const auto& e : list->Children()) {
    if (!e->NameIs(item)) continue;
    TQbXmlElementPtr event = meet ? FindEventElement(*meet, e->GetAsInteger(eventIdAtom), index) : nullptr;
    const Wrapper& wrapper = block->emplace_back(e, index, std::move(event));
    if (rounds != 0) {
      auto event = wrapper.GetEvent();
      if (!event || !RoundSetAccepts(rounds, event->GetRound())) {
        block->pop_back();
        continue;
      }
    }
    out.push_back(std::shared_ptr<const E>(block, &wrapper));
  }
}

}  // namespace

std::shared_ptr<const IQbLenexEntries> OwnEntries(const TQbXmlElementList& owners, int sortOrder, TQbRoundSet rounds,
                                                  const TLnxIndexPtr& index) {
  std::vector<std::shared_ptr<const IQbLenexEntry>> entries;
  for (const auto& owner : owners)
    TakeOwnItems<TLnxEntry>(*owner, FixedAtom<"ENTRIES">(), FixedAtom<"ENTRY">(), rounds, index, entries);
  SortEntries(entries, sortOrder);
  return std::make_shared<IQbLenexEntries>(std::move(entries));
}

std::shared_ptr<const IQbLenexResults> OwnResults(const IQbXmlElement& owner, int sortOrder, TQbRoundSet rounds,
                                                  const TLnxIndexPtr& index) {
  std::vector<std::shared_ptr<const IQbLenexResult>> results;
  TakeOwnItems<TLnxResult>(owner, FixedAtom<"RESULTS">(), FixedAtom<"RESULT">(), rounds, index, results);
  SortEntries(results, sortOrder);
  return std::make_shared<IQbLenexResults>(std::move(results));
}

}  // namespace lnx
