// The ids a LENEX 3 file is written with. Source documents may carry ids of 0, repeated ids or
// none at all (converted formats); the written file needs unique ids above 0 and references
// that point at them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lenex/model/qb_lenex_entry_intf.h"
#include "lenex/model/qb_lenex_heat_intf.h"

namespace app {
class TRelayPlaces;
}

namespace app::lenex3 {

// Whether source ids up to `top` are dense enough among `count` items for a table by source id:
// they mostly run from 1 to about the number of items, and a table answers with one read.
inline bool TableBySourceFits(int top, size_t count) {
  return top >= 0 && static_cast<size_t>(top) <= 4 * count + 1024;
}

// Ids of one kind of item, given in document order: a source id above 0 stays with the first
// item that carries it; every other item gets a fresh id above the largest source id.
class TIdPlan {
 public:
  void Add(int sourceId) { source_.push_back(sourceId); }
  // Fixes the ids of the items added (once, after the last Add).
  void Finish();
  int IdAt(size_t index) const { return index < ids_.size() ? ids_[index] : 0; }
  size_t Count() const { return source_.size(); }
  // The written id of the first item with this source id; 0 when no item has it.
  int Map(int sourceId) const;
  // A fresh id for an item the source did not have.
  int Fresh() { return ++top_; }
  // (source id, place of the item) of every item, in that order; after Finish.
  const std::vector<std::pair<int, std::uint32_t>>& BySource() const { return bySource_; }

 private:
  std::vector<int> source_, ids_;
  std::vector<std::pair<int, std::uint32_t>> bySource_;
  std::vector<std::pair<int, int>> first_;  // source id -> id of its first item, by source id
  std::vector<int> firstBySource_;          // the same as a table, where it fits (TableBySourceFits)
  int top_ = 0;
};

// The heats of a meet's events: the events' own heats, and a heat for every heat number an
// entry or result names without a heat element (converted formats know heats by number only).
class THeatTable {
 public:
  struct TRow {
    int sourceId = 0;
    int number = 0;
    int id = 0;
    std::shared_ptr<const lnx::IQbLenexHeat> heat;  // none for a heat known by number only
  };
  // The event's own heats, before Finish.
  void AddSourceHeat(int eventId, std::shared_ptr<const lnx::IQbLenexHeat> heat);
  void Finish();
  // The written id of the heat an entry or result names; 0 for no heat.
  int IdFor(int eventId, const lnx::IQbLenexHeat* heat);
  const std::vector<TRow>& Of(int eventId) const;

 private:
  std::map<int, std::vector<TRow>> rows_;  // by written event id
  TIdPlan ids_;
  int sourceCount_ = 0;
};

// What tells apart results that share a source id (converted formats have none): their event,
// swimmer (athlete id, or the relay's place in the document), own source id, time, status and lane.
struct TResultKey {
  int eventId = -1;
  char swimmer = 0;  // 'A' athlete, 'R' relay, 0 none
  int athleteId = 0;
  int relayPlace = -1;  // TRelayPlaces::NumberOf
  int sourceId = 0;
  std::int32_t swimTime = 0;
  int status = 0;
  int lane = 0;
  bool operator==(const TResultKey&) const = default;
};

// Result ids, and the written id of a result that an age group's rankings name. The model gives
// results no identity: a result is known by its source id when one written result carries it;
// results that share a source id are told apart by their keys.
class TResultIds {
 public:
  explicit TResultIds(const TRelayPlaces& relays) : relays_(relays) {}
  // A written result, in document order, with the key the writer read from it (the same values
  // KeyOf reads: a result's swimmer is the athlete or relay whose results list it).
  void Add(const TResultKey& key);
  // Fixes the ids of the results added (once, after the last Add).
  void Finish();
  // The written id of the index-th result added.
  int IdAt(size_t index) const { return plan_.IdAt(index); }
  // The written id of the result; 0 when it was not written.
  int Find(const lnx::IQbLenexResult& result) const;
  // The key of a result as the model gives it.
  TResultKey KeyOf(const lnx::IQbLenexResult& result) const;

 private:
  struct TKeyHash {
    size_t operator()(const TResultKey& k) const;
  };
  // Whether the k-th of the plan's BySource shares its source id with another result.
  bool SharedAt(size_t k) const;

  const TRelayPlaces& relays_;
  TIdPlan plan_;
  // Keys of the written results, until Finish keeps those of results that share a source id.
  std::vector<TResultKey> keys_;
  // The written id of the result with that source id (0: none; kShared: several, told apart by
  // their keys); empty when the source ids are too sparse for a table.
  static constexpr int kShared = -1;
  std::vector<int> idBySource_;
  // The first written result of each key among those that share a source id.
  std::unordered_map<TResultKey, int, TKeyHash> byKey_;
};

}  // namespace app::lenex3
