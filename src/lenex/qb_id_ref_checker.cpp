#include "lenex/qb_id_ref_checker.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "base/qb_strings.h"
#include "lenex/model/qb_xml_element_intf.h"

namespace lnx {

namespace {

struct Atoms {
  TQbAtom meets = AtomOf("MEETS"), meet = AtomOf("MEET"), sessions = AtomOf("SESSIONS"), session = AtomOf("SESSION"),
          events = AtomOf("EVENTS"), event = AtomOf("EVENT"), ageGroups = AtomOf("AGEGROUPS"),
          ageGroup = AtomOf("AGEGROUP"), clubs = AtomOf("CLUBS"), club = AtomOf("CLUB"), athletes = AtomOf("ATHLETES"),
          athlete = AtomOf("ATHLETE"), relays = AtomOf("RELAYS"), relay = AtomOf("RELAY"), results = AtomOf("RESULTS"),
          result = AtomOf("RESULT"), entries = AtomOf("ENTRIES"), entry = AtomOf("ENTRY"),
          positions = AtomOf("RELAYPOSITIONS"), position = AtomOf("RELAYPOSITION"), number = AtomOf("number"),
          eventId = AtomOf("eventid"), ageGroupId = AtomOf("agegroupid"), athleteId = AtomOf("athleteid"),
          ageMin = AtomOf("agemin"), ageMax = AtomOf("agemax"), name = AtomOf("name"), lastName = AtomOf("lastname"),
          firstName = AtomOf("firstname");
};

const Atoms& A() {
  static const Atoms atoms;
  return atoms;
}

using ElementList = std::vector<const IQbXmlElement*>;

// Calls f for each child named `item` of the first child named `container`.
template <class F>
void ForEachItem(const IQbXmlElement& parent, TQbAtom container, TQbAtom item, F f) {
  if (const IQbXmlElement* c = parent.FindChild(container))
    for (const auto& e : c->Children())
      if (e->NameIs(item)) f(*e);
}

// The children named `item` of the first child named `container`.
ElementList ItemsOf(const IQbXmlElement& parent, TQbAtom container, TQbAtom item) {
  ElementList list;
  ForEachItem(parent, container, item, [&](const IQbXmlElement& e) { list.push_back(&e); });
  return list;
}

std::string LowerKey(std::string_view s) { return qb::ToLowerAscii(s); }

// One age group makes an event's age groups real only when its range is bounded on some side
// (an upper bound of 109 or 999, or 99 for a group not starting at 72, 80 or 95, is no bound).
bool IsBoundedAgeGroup(int min, int max) {
  bool hasMin = min > 0;
  bool hasMax = max > 0 && max != 109 && max != 999 && !(max == 99 && min != 72 && min != 80 && min != 95);
  return hasMin || hasMax;
}

// Given the number of an event's age groups and the bounds of the first.
bool HasRealAgeGroups(size_t count, int firstMin, int firstMax) {
  return count >= 2 || (count == 1 && IsBoundedAgeGroup(firstMin, firstMax));
}

bool HasRealAgeGroups(const ElementList& groups) {
  if (groups.size() != 1) return HasRealAgeGroups(groups.size(), 0, 0);
  return HasRealAgeGroups(1, groups[0]->GetAsInteger(A().ageMin), groups[0]->GetAsInteger(A().ageMax));
}

// The elements ordered by a text key computed once per element (stable for equal keys).
template <class KeyOf>
ElementList SortedBy(const ElementList& elements, KeyOf keyOf) {
  std::vector<std::pair<std::string, const IQbXmlElement*>> keyed;
  keyed.reserve(elements.size());
  for (auto* e : elements) keyed.emplace_back(keyOf(*e), e);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  ElementList sorted;
  sorted.reserve(keyed.size());
  for (auto& k : keyed) sorted.push_back(k.second);
  return sorted;
}

// The keys "12." (event), "12.none" (event without real age groups) and "12.3" (event and
// age group), kept as numbers.
class EventKeys {
 public:
  void Clear() {
    events_.clear();
    withoutGroups_.clear();
    groups_.clear();
  }
  bool AddEvent(int event) { return events_.insert(event).second; }
  void AddWithoutGroups(int event) { withoutGroups_.insert(event); }
  bool AddGroup(int event, int group) { return groups_.insert(Pair(event, group)).second; }
  bool HasEvent(int event) const { return events_.count(event) > 0; }
  bool AcceptsGroup(int event, int group) const {
    return groups_.count(Pair(event, group)) > 0 || withoutGroups_.count(event) > 0;
  }

 private:
  static std::uint64_t Pair(int event, int group) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(event)) << 32) | static_cast<std::uint32_t>(group);
  }
  std::unordered_set<int> events_, withoutGroups_;
  std::unordered_set<std::uint64_t> groups_;
};

// Checks the meets in the order the messages name them in (events by number, clubs by name,
// athletes by name) or, when `ordered` is false, in file order: that finds whether there is
// anything to report at all without sorting.
class Checker {
 public:
  explicit Checker(bool ordered) : ordered_(ordered) {}
  std::vector<std::string> messages;

  void CheckMeet(const IQbXmlElement& meet) {
    eventKeys_.Clear();
    athleteIds_ = {0};
    CheckEvents(meet);
    ElementList clubs = ItemsOf(meet, A().clubs, A().club);
    if (ordered_) clubs = SortedBy(clubs, [](const IQbXmlElement& c) { return LowerKey(c.AttributeView(A().name)); });
    std::vector<ElementList> athletesByClub;
    size_t athleteCount = 0;
    for (auto* club : clubs) {
      athletesByClub.push_back(ItemsOf(*club, A().athletes, A().athlete));
      if (ordered_) athletesByClub.back() = SortedBy(athletesByClub.back(), FullName);
      athleteCount += athletesByClub.back().size();
    }
    athleteIds_.reserve(athleteCount + 1);
    for (const auto& athletes : athletesByClub) {
      for (auto* athlete : athletes) {
        int id = athlete->GetAsInteger(A().athleteId);
        if (!athleteIds_.insert(id).second) Add(*athlete, qb::Format("duplicate athletiid (%d)", id));
      }
    }
    for (const auto& athletes : athletesByClub)
      for (auto* athlete : athletes) CheckStarts(*athlete, false);
    for (auto* club : clubs)
      for (auto* relay : ItemsOf(*club, A().relays, A().relay)) CheckStarts(*relay, true);
  }

 private:
  static std::string FullName(const IQbXmlElement& athlete) {
    return LowerKey(athlete.AttributeView(A().lastName)) + ", " + LowerKey(athlete.AttributeView(A().firstName));
  }

  void Add(const IQbXmlElement& element, const std::string& message) {
    messages.push_back(qb::Format("Line %d: %s", element.GetLine(), message.c_str()));
  }

  void CheckEvents(const IQbXmlElement& meet) {
    ElementList events;
    for (auto* session : ItemsOf(meet, A().sessions, A().session))
      for (auto* event : ItemsOf(*session, A().events, A().event)) events.push_back(event);
    if (ordered_)
      std::stable_sort(events.begin(), events.end(),
                       [](auto* a, auto* b) { return a->GetAsInteger(A().number) < b->GetAsInteger(A().number); });
    for (auto* event : events) {
      int eventId = event->GetAsInteger(A().eventId);
      if (!eventKeys_.AddEvent(eventId)) Add(*event, qb::Format("duplicate eventid (%d)", eventId));
      ElementList groups = ItemsOf(*event, A().ageGroups, A().ageGroup);
      if (!HasRealAgeGroups(groups)) {
        eventKeys_.AddWithoutGroups(eventId);
        continue;
      }
      for (auto* group : groups) {
        int groupId = group->GetAsInteger(A().ageGroupId);
        if (!eventKeys_.AddGroup(eventId, groupId))
          Add(*group, qb::Format("duplicate eventid/agegroupid (%d.%d)", eventId, groupId));
      }
    }
  }

  void CheckStarts(const IQbXmlElement& swimmer, bool relay) {
    ForEachItem(swimmer, A().results, A().result, [&](const IQbXmlElement& result) { CheckStart(result, relay); });
    ForEachItem(swimmer, A().entries, A().entry, [&](const IQbXmlElement& entry) { CheckStart(entry, relay); });
  }

  void CheckStart(const IQbXmlElement& start, bool relay) {
    int eventId = start.GetAsInteger(A().eventId);
    if (!eventKeys_.HasEvent(eventId)) Add(start, qb::Format("unknown eventid (%d)", eventId));
    int groupId = start.GetAsInteger(A().ageGroupId);
    if (groupId > 0 && !eventKeys_.AcceptsGroup(eventId, groupId))
      Add(start, qb::Format("unknown eventid.agegroupid (%d.%d)", eventId, groupId));
    if (!relay) return;
    ForEachItem(start, A().positions, A().position, [&](const IQbXmlElement& position) {
      int id = position.GetAsInteger(A().athleteId);
      if (!athleteIds_.count(id)) Add(position, qb::Format("unknown athleteid (%d)", id));
    });
  }

  bool ordered_;
  EventKeys eventKeys_;
  std::unordered_set<int> athleteIds_;
};

}  // namespace

// What one meet read so far holds. A start or relay position that names what was read before
// it is fine (what is known only grows); the others are kept and checked when the meet closes,
// once every event and athlete of it is known.
struct TIdReferenceTracker::Meet {
  EventKeys eventKeys;
  std::unordered_set<int> athleteIds{0};
  size_t groupCount = 0;  // of the event being read
  int firstMin = 0, firstMax = 0;
  std::vector<int> groupIds;
  std::vector<std::pair<int, int>> starts;  // event and age group ids not known when read
  std::vector<int> positions;               // athlete ids of relay positions not known when read

  // Answers whether anything is to be reported.
  bool CloseEvent(int eventId) {
    bool found = !eventKeys.AddEvent(eventId);
    if (!HasRealAgeGroups(groupCount, firstMin, firstMax)) {
      eventKeys.AddWithoutGroups(eventId);
    } else {
      for (int groupId : groupIds) found |= !eventKeys.AddGroup(eventId, groupId);
    }
    groupCount = 0;
    groupIds.clear();
    return found;
  }
  bool Resolved(int eventId, int groupId) const {
    return eventKeys.HasEvent(eventId) && (groupId <= 0 || eventKeys.AcceptsGroup(eventId, groupId));
  }
  void AddStart(int eventId, int groupId) {
    if (!Resolved(eventId, groupId)) starts.emplace_back(eventId, groupId);
  }
  void AddPosition(int athleteId) {
    if (!athleteIds.count(athleteId)) positions.push_back(athleteId);
  }
  bool CloseMeet() const {
    for (auto [eventId, groupId] : starts)
      if (!Resolved(eventId, groupId)) return true;
    for (int id : positions)
      if (!athleteIds.count(id)) return true;
    return false;
  }
};

TIdReferenceTracker::TIdReferenceTracker() = default;
TIdReferenceTracker::~TIdReferenceTracker() = default;

namespace {
// The containers whose first one in an element counts, as bits. Asked for every element read: a
// small table by atom answers without a search.
std::uint16_t ContainerBit(TQbAtom name) {
  struct Table {
    TQbAtom atom[64] = {};
    std::uint16_t bit[64] = {};
    Table() {
      const Atoms& a = A();
      const TQbAtom containers[] = {a.meets,    a.sessions, a.events,  a.ageGroups, a.clubs,
                                    a.athletes, a.relays,   a.results, a.entries,   a.positions};
      for (size_t i = 0; i < std::size(containers); ++i) {
        size_t slot = containers[i] & 63;
        while (bit[slot] != 0) slot = (slot + 1) & 63;
        atom[slot] = containers[i];
        bit[slot] = static_cast<std::uint16_t>(1u << i);
      }
    }
  };
  static const Table table;
  for (size_t slot = name & 63; table.bit[slot] != 0; slot = (slot + 1) & 63)
    if (table.atom[slot] == name) return table.bit[slot];
  return 0;
}
}  // namespace

void TIdReferenceTracker::Open(std::size_t depth, TQbAtom name) {
  if (depth >= kDepth) return;
  path_[depth] = name;
  containers_[depth] = 0;
  if (depth == 0) return;
  if (std::uint16_t bit = ContainerBit(name)) {
    if (containers_[depth - 1] & bit) open_ = true;  // only the first one is checked
    containers_[depth - 1] |= bit;
  }
}

void TIdReferenceTracker::Close(std::size_t depth, const IQbXmlElement& element) {
  if (depth < 2 || depth >= kDepth || open_ || found_) return;
  const Atoms& a = A();
  const TQbAtom* p = path_;
  if (p[1] != a.meets || p[2] != a.meet) return;
  if (depth == 2) {
    if (meet_) found_ = meet_->CloseMeet();
    meet_.reset();
    return;
  }
  if (!meet_) meet_ = std::make_unique<Meet>();
  Meet& m = *meet_;
  if (p[3] == a.sessions) {
    if (depth < 6 || p[4] != a.session || p[5] != a.events || p[6] != a.event) return;
    if (depth == 6) {
      found_ = m.CloseEvent(element.GetAsInteger(a.eventId));
    } else if (depth == 8 && p[7] == a.ageGroups && p[8] == a.ageGroup) {
      if (m.groupCount++ == 0) m.firstMin = element.GetAsInteger(a.ageMin), m.firstMax = element.GetAsInteger(a.ageMax);
      m.groupIds.push_back(element.GetAsInteger(a.ageGroupId));
    }
    return;
  }
  if (p[3] != a.clubs || depth < 6 || p[4] != a.club) return;
  bool athlete = p[5] == a.athletes && p[6] == a.athlete;
  if (!athlete && !(p[5] == a.relays && p[6] == a.relay)) return;
  if (depth == 6) {
    if (athlete) found_ = !m.athleteIds.insert(element.GetAsInteger(a.athleteId)).second;
    return;
  }
  if (depth < 8 || !((p[7] == a.results && p[8] == a.result) || (p[7] == a.entries && p[8] == a.entry))) return;
  if (depth == 8) {
    m.AddStart(element.GetAsInteger(a.eventId), element.GetAsInteger(a.ageGroupId));
  } else if (depth == 10 && !athlete && p[9] == a.positions && p[10] == a.position) {
    m.AddPosition(element.GetAsInteger(a.athleteId));
  }
}

std::vector<std::string> CheckIdReferences(const IQbXmlElement& root) {
  try {
    // Most files have nothing to report, which a pass in file order finds out; only then is the
    // check repeated in the order its messages are given in.
    for (bool ordered : {false, true}) {
      Checker checker(ordered);
      for (auto* meet : ItemsOf(root, A().meets, A().meet)) checker.CheckMeet(*meet);
      if (ordered || checker.messages.empty()) return checker.messages;
    }
    return {};
  } catch (...) {
    return {"Internal id references cannot be resolved!"};
  }
}

}  // namespace lnx
