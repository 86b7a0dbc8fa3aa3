// Per-document lookups that would otherwise be repeated scans of the tree: events and athletes
// of a meet by id, the results of a meet by event id, and the ranking places of an event.
//
// A document keeps one index; each table is built on the first question and checked on every
// later one. It holds while no attribute of any tree changed since it was built
// (AttributeGeneration: an id, an "eventid", a "place" rewritten) and the containers it walked
// (for the id tables SESSIONS and each session's EVENTS, CLUBS and each club's ATHLETES; for the
// results CLUBS, each club's ATHLETES and RELAYS and each one's RESULTS; for the places the
// event's AGEGROUPS and each group's RANKINGS) are still the same elements with the same number
// of children and the same last child. Otherwise the table is built again, so the answers are
// those of a scan also after the tree gained or lost elements or had attributes changed. The
// containers are walked only when a child list of any tree changed since the table was last found
// valid (ChildListGeneration). The model only reads, so while a document is shown every table is
// built once.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "lenex/entities/lnx_group_ranks.h"
#include "lenex/model/qb_xml_element_intf.h"

namespace lnx {

// Where the items with ids sit below a meet: MEET / outer container / outer item / inner
// container / item.
struct TLnxIdPath {
  const char* outerContainer;
  const char* outerItem;
  const char* innerContainer;
  const char* item;
  const char* idAttribute;
};

inline constexpr TLnxIdPath kEventPath{"SESSIONS", "SESSION", "EVENTS", "EVENT", "eventid"};
inline constexpr TLnxIdPath kAthletePath{"CLUBS", "CLUB", "ATHLETES", "ATHLETE", "athleteid"};

// The linear scan (what the index must always answer).
TQbXmlElementPtr ScanForId(const IQbXmlElement& meet, const TLnxIdPath& path, int id);

// The ENTRIES ("ENTRY") or RESULTS ("RESULT") items of every athlete and then every relay of each
// club of the meet (of `club` only when given), in document order, whose "eventid" is the event's
// and, when ageGroupId is given, whose "agegroupid" is that.
TQbXmlElementList CollectEventItems(const IQbXmlElement& meet, const IQbXmlElement* club, bool results, int eventId,
                                    const int* ageGroupId);

// An event's results with what the age group lists need of each: its "resultid" (when it has
// one) and "agegroupid", and the positions of the results by "resultid".
struct TLnxResultKeys {
  int resultId = 0;
  bool hasResultId = false;
  int ageGroupId = 0;
};
struct TLnxKeyedResults {
  TQbXmlElementList items;
  std::vector<TLnxResultKeys> keys;  // one per item
  struct IdAt {
    int resultId;
    size_t position;  // in items
  };
  std::vector<IdAt> byResultId;  // the items with a "resultid", by it, then by position
};
// Appends a result with its keys (read while the result is at hand).
void AddKeyed(TLnxKeyedResults& results, const TQbXmlElementPtr& item);
// Orders byResultId, after the last AddKeyed.
void SortKeyed(TLnxKeyedResults& results);

// The lines of a RANKINGS container (none: no lines).
TLnxGroupRanks RanksOf(const IQbXmlElement* rankings);

// The smallest "place" above 0 of the RANKINGS of every AGEGROUP of the event whose "resultid"
// is the given one; 0 when there is none.
int ScanRankingPlace(const IQbXmlElement& event, int resultId);

class TLnxDocumentIndex {
 public:
  TQbXmlElementPtr FindEvent(const IQbXmlElement& meet, int id) { return Find(meet, kEventPath, id); }
  TQbXmlElementPtr FindAthlete(const IQbXmlElement& meet, int id) { return Find(meet, kAthletePath, id); }
  // CollectEventItems(meet, nullptr, true, eventId, nullptr). The list stays as it is until the
  // index is asked again.
  const TQbXmlElementList& ResultsOfEvent(const IQbXmlElement& meet, int eventId);
  // ResultsOfEvent with its keys, shared: what holds it holds the results too (the index makes
  // new lists when it builds again).
  std::shared_ptr<const TLnxKeyedResults> KeyedResultsOfEvent(const IQbXmlElement& meet, int eventId);
  // ScanRankingPlace(event, resultId).
  int RankingPlace(const IQbXmlElement& event, int resultId);
  // RanksOf(the group's RANKINGS) for an AGEGROUP of the event's AGEGROUPS; none for another
  // element. Likewise until the next question.
  const TLnxGroupRanks* GroupRanks(const IQbXmlElement& event, const IQbXmlElement& group);
  // Times a table was (re)built; for tests.
  int BuildCount() const { return builds_; }

  // One container walked while building: the element (none when missing), its child count and
  // last child. Holding the elements keeps their addresses from being reused.
  struct Walked {
    TQbXmlElementPtr container;
    size_t count = 0;
    TQbXmlElementPtr last;
  };

 private:
  // When a table was built and last found valid.
  struct Stamp {
    std::uint64_t checkedAt = 0;     // the child-list generation the walk was last found valid at
    std::uint64_t attributesAt = 0;  // the attribute generation it was built at
  };
  struct Table {
    TQbXmlElementPtr meet;
    Stamp stamp;
    std::vector<Walked> walked;
    std::unordered_map<int, TQbXmlElementPtr> byId;
  };
  struct Key {
    const IQbXmlElement* meet;
    const TLnxIdPath* path;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.meet) ^ (std::hash<const void*>()(k.path) << 1);
    }
  };
  // An athlete or relay and its RESULTS container as walked.
  struct Owner {
    TQbXmlElementPtr owner;
    Walked results;
  };
  struct EventResults {
    std::shared_ptr<TLnxKeyedResults> results = std::make_shared<TLnxKeyedResults>();
  };
  struct ResultTable {
    TQbXmlElementPtr meet;
    Stamp stamp;
    std::vector<Walked> walked;  // CLUBS and each club's ATHLETES and RELAYS
    std::vector<Owner> owners;
    std::unordered_map<int, EventResults> byEvent;
  };
  struct Ranked {
    int resultId;
    int place;
  };
  struct PlaceTable {
    TQbXmlElementPtr event;
    Stamp stamp;
    std::vector<Walked> walked;
    std::vector<Ranked> byResult;  // ordered by result id, one per id: a search in one block
    struct Group {
      const IQbXmlElement* group;
      TLnxGroupRanks ranks;
    };
    std::vector<Group> groups;  // each AGEGROUP walked
  };

  TQbXmlElementPtr Find(const IQbXmlElement& meet, const TLnxIdPath& path, int id);
  // Whether a table stamped so still holds; walks the containers (stillSameShape) only when a
  // child list changed since. Stamps it checked when it holds.
  template <class ShapeFn>
  static bool Holds(Stamp& stamp, ShapeFn stillSameShape);
  static Stamp Now();
  EventResults* ResultsFor(const IQbXmlElement& meet, int eventId);
  PlaceTable& PlacesFor(const IQbXmlElement& event);
  static bool StillValid(const Table& table, const TLnxIdPath& path);
  void Build(Table& table, const TLnxIdPath& path);
  void BuildResults(ResultTable& table);
  static bool StillValid(const ResultTable& table);
  void BuildPlaces(PlaceTable& table);

  std::unordered_map<Key, Table, KeyHash> tables_;
  std::unordered_map<const IQbXmlElement*, ResultTable> results_;
  std::unordered_map<const IQbXmlElement*, PlaceTable> places_;
  PlaceTable* lastPlaces_ = nullptr;  // the one last asked (the map's entries stay where they are)
  int builds_ = 0;
};

}  // namespace lnx
