#include "app/export/lenex3_ids.h"

#include <algorithm>
#include <unordered_set>

#include "app/browse/relay_places.h"
#include "lenex/model/qb_lenex_event_intf.h"

namespace app::lenex3 {

void TIdPlan::Finish() {
  for (size_t i = ids_.size(); i < source_.size(); ++i) top_ = std::max(top_, source_[i]);
  std::unordered_set<int> taken;
  for (int id : ids_) taken.insert(id);
  for (size_t i = ids_.size(); i < source_.size(); ++i) {
    const int source = source_[i];
    const int id = source > 0 && taken.insert(source).second ? source : Fresh();
    ids_.push_back(id);
    first_.try_emplace(source, id);
  }
}

int TIdPlan::Map(int sourceId) const {
  auto found = first_.find(sourceId);
  return found == first_.end() ? 0 : found->second;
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

void TResultIds::Add(const lnx::IQbLenexResult& result, lnx::TQbXmlElementPtr element) {
  plan_.Add(result.GetId());
  added_.emplace_back(Key(result), std::move(element));
}

void TResultIds::Finish() {
  plan_.Finish();
  ids_.reserve(added_.size());
  for (size_t i = 0; i < added_.size(); ++i) {
    const int id = plan_.IdAt(i);
    added_[i].second->SetAsInteger("resultid", id);
    ids_.try_emplace(added_[i].first, id);  // the first of results that cannot be told apart
  }
  added_.clear();
}

int TResultIds::Find(const lnx::IQbLenexResult& result) const {
  auto found = ids_.find(Key(result));
  return found == ids_.end() ? 0 : found->second;
}

}  // namespace app::lenex3
