#include "app/export/lenex3_ids.h"

#include <algorithm>
#include <limits>

#include "app/browse/relay_places.h"
#include "lenex/model/qb_lenex_event_intf.h"

namespace app::lenex3 {

void TIdPlan::Finish() {
  // Sorted by source id and then place, the first of each run of equal ids is the document's first.
  bySource_.clear();
  bySource_.reserve(source_.size());
  for (size_t i = 0; i < source_.size(); ++i) bySource_.emplace_back(source_[i], static_cast<std::uint32_t>(i));
  // Files mostly number their items in document order: then the list is in order already.
  if (!std::is_sorted(bySource_.begin(), bySource_.end())) std::sort(bySource_.begin(), bySource_.end());
  ids_.assign(source_.size(), 0);
  for (int id : source_) top_ = std::max(top_, id);
  for (size_t k = 0; k < bySource_.size(); ++k) {
    const auto [source, index] = bySource_[k];
    if (source > 0 && (k == 0 || bySource_[k - 1].first != source)) ids_[index] = source;
  }
  for (int& id : ids_)
    if (id == 0) id = Fresh();
  for (size_t k = 0; k < bySource_.size(); ++k)
    if (k == 0 || bySource_[k - 1].first != bySource_[k].first)
      first_.emplace_back(bySource_[k].first, ids_[bySource_[k].second]);
}

int TIdPlan::Map(int sourceId) const {
  auto found =
      std::lower_bound(first_.begin(), first_.end(), std::make_pair(sourceId, std::numeric_limits<int>::min()));
  return found != first_.end() && found->first == sourceId ? found->second : 0;
}

void THeatTable::AddSourceHeat(int eventId, std::shared_ptr<const lnx::IQbLenexHeat> heat) {
  ids_.Add(heat->GetId());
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
  if (heat->GetId() > 0)
    for (const TRow& row : rows)
      if (row.heat && row.sourceId == heat->GetId()) return row.id;
  const int number = heat->GetNumber();
  if (number == lnx::kNoHeatNumber) return 0;
  for (const TRow& row : rows)
    if (row.number == number) return row.id;
  rows.push_back({0, number, ids_.Fresh(), nullptr});
  return rows.back().id;
}

const std::vector<THeatTable::TRow>& THeatTable::Of(int eventId) const {
  static const std::vector<TRow> kNone;
  auto found = rows_.find(eventId);
  return found == rows_.end() ? kNone : found->second;
}

std::string TResultIds::Key(const lnx::IQbLenexResult& result) const {
  auto event = result.GetEvent();
  std::string key = std::to_string(event ? event->GetId() : -1);
  if (auto relay = result.GetRelay()) {
    auto club = result.GetClub();
    key += "|R" + relays_.Of(club.get(), *relay);
  } else if (auto athlete = result.GetAthlete()) {
    key += "|A" + std::to_string(athlete->GetId());
  }
  key += "|" + std::to_string(result.GetId()) + "|" + std::to_string(result.GetSwimTime()) + "|" +
         std::to_string(result.GetResultStatus()) + "|" + std::to_string(result.GetLane());
  return key;
}

void TResultIds::Add(std::shared_ptr<const lnx::IQbLenexResult> result) {
  plan_.Add(result->GetId());
  written_.push_back({std::move(result), 0});
}

void TResultIds::Finish() {
  plan_.Finish();
  const auto& bySource = plan_.BySource();
  for (size_t i = 0; i < written_.size(); ++i) written_[i].id = plan_.IdAt(i);
  // Results known by their own source id need no key.
  for (size_t k = 0; k < bySource.size(); ++k)
    if (!SharedAt(k)) written_[bySource[k].second].result.reset();
  // Source ids mostly run from 1 to about the number of results: a table by source id answers
  // at once, with one read.
  const int top = bySource.empty() ? 0 : bySource.back().first;
  if (top >= 0 && static_cast<size_t>(top) <= 4 * bySource.size() + 1024) {
    idBySource_.assign(static_cast<size_t>(top) + 1, 0);
    for (size_t k = 0; k < bySource.size(); ++k)
      if (bySource[k].first >= 0)
        idBySource_[static_cast<size_t>(bySource[k].first)] = SharedAt(k) ? kShared : written_[bySource[k].second].id;
  }
}

bool TResultIds::SharedAt(size_t k) const {
  const auto& bySource = plan_.BySource();
  const int id = bySource[k].first;
  return (k > 0 && bySource[k - 1].first == id) || (k + 1 < bySource.size() && bySource[k + 1].first == id);
}

int TResultIds::Find(const lnx::IQbLenexResult& result) const {
  const int sourceId = result.GetId();
  if (sourceId >= 0 && static_cast<size_t>(sourceId) < idBySource_.size()) {
    const int id = idBySource_[static_cast<size_t>(sourceId)];
    if (id != kShared) return id;
  } else {
    const auto& bySource = plan_.BySource();
    auto from = std::lower_bound(bySource.begin(), bySource.end(), std::make_pair(sourceId, std::uint32_t{0}));
    if (from == bySource.end() || from->first != sourceId) return 0;
    if (!SharedAt(static_cast<size_t>(from - bySource.begin()))) return written_[from->second].id;
  }
  if (!keysMade_) {
    keysMade_ = true;
    for (const TWritten& w : written_)  // the first of results that cannot be told apart
      if (w.result) byKey_.try_emplace(Key(*w.result), w.id);
  }
  auto keyed = byKey_.find(Key(result));
  return keyed == byKey_.end() ? 0 : keyed->second;
}

}  // namespace app::lenex3
