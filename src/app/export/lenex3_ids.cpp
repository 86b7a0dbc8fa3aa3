/*
 * Turns source ids into the ids a written LENEX 3 file uses. TIdPlan takes one source id per item
 * in document order; its Finish keeps each source id above 0 on its first item and numbers every
 * other item above the largest source id. THeatTable builds on a TIdPlan for the events' own heats
 * and hands out fresh ids for heats known only by number. TResultIds uses one for results and
 * tells apart results that share a source id by their TResultKey, so rankings can find them. Each
 * is filled completely and finished once before its lookups are used.
 */
#include "app/export/lenex3_ids.h"

#include <algorithm>
#include <limits>

#include "app/browse/relay_places.h"
#include "lenex/model/qb_lenex_event_intf.h"

namespace app::lenex3 {

// For example, sources 5, 0, 5, 2 added in that order give top_ 5. Items 0 and 3 keep 5 and 2, and
// items 1 and 2 get fresh ids 6 and 7. first_ is then (0,6), (2,2), (5,5), so Map(5) gives 5.
void TIdPlan::Finish() {
  // Sorted by source id and then place, the first of each run of equal ids is the document's first.
  bySource_.clear();
  bySource_.reserve(source_.size());
  for (size_t i = 0; i < source_.size(); ++i) bySource_.emplace_back(source_[i], static_cast<std::uint32_t>(i));
  // Files mostly number their items in document order: then the list is in order already.
  if (!std::is_sorted(bySource_.begin(), bySource_.end())) std::sort(bySource_.begin(), bySource_.end());
  ids_.assign(source_.size(), 0);
  // top_ starts at least at the largest source id, so every Fresh id, here and in later calls,
  // lies above all kept source ids.
  if (!bySource_.empty()) top_ = std::max(top_, bySource_.back().first);
  first_.reserve(bySource_.size());
  for (size_t k = 0; k < bySource_.size(); ++k) {
    const auto [source, index] = bySource_[k];
    // Only the first item of each id above 0 keeps its id; items with 0, negative or repeated ids
    // stay 0 here and get a fresh id next, in document order.
    if (source > 0 && (k == 0 || bySource_[k - 1].first != source)) ids_[index] = source;
  }
  for (int& id : ids_)
    if (id == 0) id = Fresh();
  // first_ has one entry per distinct source id, 0 and negative ones included, holding the id of
  // the item that comes first in document order.
  for (size_t k = 0; k < bySource_.size(); ++k)
    if (k == 0 || bySource_[k - 1].first != bySource_[k].first)
      first_.emplace_back(bySource_[k].first, ids_[bySource_[k].second]);
  const int top = first_.empty() ? 0 : first_.back().first;
  // The table is built only when source ids are dense enough; otherwise Map falls back to the
  // binary search over first_.
  if (TableBySourceFits(top, bySource_.size())) {
    firstBySource_.assign(static_cast<size_t>(top) + 1, 0);
    for (const auto [source, id] : first_)
      if (source >= 0) firstBySource_[static_cast<size_t>(source)] = id;
  }
}

int TIdPlan::Map(int sourceId) const {
  if (sourceId >= 0 && static_cast<size_t>(sourceId) < firstBySource_.size())
    return firstBySource_[static_cast<size_t>(sourceId)];
  auto found =
      std::lower_bound(first_.begin(), first_.end(), std::make_pair(sourceId, std::numeric_limits<int>::min()));
  return found != first_.end() && found->first == sourceId ? found->second : 0;
}

void THeatTable::AddSourceHeat(int eventId, std::shared_ptr<const lnx::IQbLenexHeat> heat) {
  ids_.Add(heat->GetId());
  // The heat's source id also goes into ids_, so a source heat id above 0 is kept when it is first
  // seen.
  rows_[eventId].push_back({heat->GetId(), heat->GetNumber(), sourceCount_++, std::move(heat)});
}

void THeatTable::Finish() {
  ids_.Finish();
  // Until now a row's id is its place among the source heats.
  for (auto& [event, rows] : rows_)
    for (TRow& row : rows) row.id = ids_.IdAt(static_cast<size_t>(row.id));
}

int THeatTable::IdFor(int eventId, const lnx::IQbLenexHeat* heat) {
  if (!heat) return 0;
  std::vector<TRow>& rows = rows_[eventId];
  // A heat with a source id is matched first by that id among the event's source heats; otherwise,
  // or when none matches, it is matched by heat number.
  if (heat->GetId() > 0)
    for (const TRow& row : rows)
      if (row.heat && row.sourceId == heat->GetId()) return row.id;
  const int number = heat->GetNumber();
  if (number == lnx::kNoHeatNumber) return 0;
  for (const TRow& row : rows)
    if (row.number == number) return row.id;
  // A heat number that no row has gets a new row with a fresh id above all planned ids and no heat
  // object, and later calls with the same number return that row. rows_[eventId] creates the
  // event's list when it is missing.
  rows.push_back({0, number, ids_.Fresh(), nullptr});
  return rows.back().id;
}

const std::vector<THeatTable::TRow>& THeatTable::Of(int eventId) const {
  static const std::vector<TRow> kNone;
  auto found = rows_.find(eventId);
  return found == rows_.end() ? kNone : found->second;
}

TResultKey TResultIds::KeyOf(const lnx::IQbLenexResult& result) const {
  TResultKey key;
  auto event = result.GetEvent();
  key.eventId = event ? event->GetId() : -1;
  if (auto relay = result.GetRelay()) {
    auto club = result.GetClub();
    key.swimmer = 'R';
    key.relayPlace = relays_.NumberOf(club.get(), *relay);
  } else if (auto athlete = result.GetAthlete()) {
    key.swimmer = 'A';
    key.athleteId = athlete->GetId();
  }
  key.sourceId = result.GetId();
  key.swimTime = result.GetSwimTime();
  key.status = result.GetResultStatus();
  key.lane = result.GetLane();
  return key;
}

size_t TResultIds::TKeyHash::operator()(const TResultKey& k) const {
  size_t h = 0;
  for (const int part :
       {k.eventId, static_cast<int>(k.swimmer), k.athleteId, k.relayPlace, k.sourceId, k.swimTime, k.status, k.lane})
    h = h * 1000003u ^ std::hash<int>()(part);
  return h;
}

void TResultIds::Add(const TResultKey& key) {
  plan_.Add(key.sourceId);
  keys_.push_back(key);
}

void TResultIds::Finish() {
  // For example, results with sources 7, 3, 7 get ids 7, 3 and the fresh 8. Slot 3 of the table
  // holds 3, slot 7 holds kShared, and byKey_ maps the first key to 7 and the third to 8.
  plan_.Finish();
  const auto& bySource = plan_.BySource();
  const int top = bySource.empty() ? 0 : bySource.back().first;
  const bool table = TableBySourceFits(top, bySource.size());
  if (table) idBySource_.assign(static_cast<size_t>(top) + 1, 0);
  // One pass in source id order. Results known by their own source id need no key; of those
  // that share one, the first of each key is the one a ranking names (equal keys have equal
  // source ids, and within one source id the results come in document order).
  for (size_t k = 0; k < bySource.size(); ++k) {
    const auto [source, index] = bySource[k];
    const bool shared = SharedAt(k);
    // try_emplace keeps the first id for a key, so a later result with an equal key adds nothing
    // and is found as the first.
    if (shared) byKey_.try_emplace(keys_[index], plan_.IdAt(index));
    if (table && source >= 0) idBySource_[static_cast<size_t>(source)] = shared ? kShared : plan_.IdAt(index);
  }
  keys_ = {};
}

bool TResultIds::SharedAt(size_t k) const {
  const auto& bySource = plan_.BySource();
  const int id = bySource[k].first;
  return (k > 0 && bySource[k - 1].first == id) || (k + 1 < bySource.size() && bySource[k + 1].first == id);
}

int TResultIds::Find(const lnx::IQbLenexResult& result) const {
  const int sourceId = result.GetId();
  // With a table, a slot holding 0 means no written result has this source id; only a slot holding
  // kShared goes on to the key lookup.
  if (sourceId >= 0 && static_cast<size_t>(sourceId) < idBySource_.size()) {
    const int id = idBySource_[static_cast<size_t>(sourceId)];
    if (id != kShared) return id;
  } else {
    const auto& bySource = plan_.BySource();
    // Without a table, or for ids outside it, a binary search finds the first result with this
    // source id, and 0 is returned when there is none.
    auto from = std::lower_bound(bySource.begin(), bySource.end(), std::make_pair(sourceId, std::uint32_t{0}));
    if (from == bySource.end() || from->first != sourceId) return 0;
    if (!SharedAt(static_cast<size_t>(from - bySource.begin()))) return plan_.IdAt(from->second);
  }
  // The key from KeyOf must equal the one the writer passed to Add for the same result; otherwise
  // the result is not found and 0 is returned.
  auto keyed = byKey_.find(KeyOf(result));
  return keyed == byKey_.end() ? 0 : keyed->second;
}

}  // namespace app::lenex3
