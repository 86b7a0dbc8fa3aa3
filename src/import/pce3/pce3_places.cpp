/*
 * Ranks a PCE 3 meet's results: SetPlaces gathers every athlete and relay result with a valid swim
 * time, groups them by event id, sorts each group and writes the places back onto the result
 * elements.
 */
#include "import/pce3/pce3_places.h"

#include <algorithm>
#include <map>
#include <vector>

#include "swim/qbsw_swim_time.h"

namespace pce3 {

namespace {

struct TRanked {
  lnx::IQbXmlElement* result;
  int ageGroup;
  int heat;
  std::int32_t time;
};

const lnx::TQbXmlElementList& ChildrenOf(const lnx::IQbXmlElement& parent, std::string_view collection) {
  static const lnx::TQbXmlElementList kNone;
  const lnx::IQbXmlElement* found = parent.FindChild(lnx::AtomOf(collection));
  return found ? found->Children() : kNone;
}

}  // namespace

void SetPlaces(const lnx::IQbXmlElement& meet, int lanes) {
  std::map<int, std::vector<TRanked>> byEvent;
  for (const auto& club : ChildrenOf(meet, "CLUBS"))
    for (std::string_view owners : {"ATHLETES", "RELAYS"})
      for (const auto& owner : ChildrenOf(*club, owners))
        for (const auto& result : ChildrenOf(*owner, "RESULTS")) {
          std::int32_t time = result->GetAsSwimTime("swimtime");
          if (!qbsw::IsValidSwimTime(time)) continue;
          byEvent[result->GetAsInteger("eventid")].push_back(
              {result.get(), result->GetAsInteger("agegroupid"), result->GetAsInteger("heat"), time});
        }
  // The stable sort keeps tree order among equal keys. With 8 lanes, heat 2 times 30.00, 30.00 and
  // 31.00 get places 9, 9 and 11.
  for (auto& [event, results] : byEvent) {
    std::stable_sort(results.begin(), results.end(), [](const TRanked& a, const TRanked& b) {
      if (a.ageGroup != b.ageGroup) return a.ageGroup < b.ageGroup;
      if (a.heat != b.heat) return a.heat < b.heat;
      return a.time < b.time;
    });
    const TRanked* previous = nullptr;
    int running = 0, place = 0;
    for (const TRanked& r : results) {
      bool sameGroup = previous && previous->ageGroup == r.ageGroup && previous->heat == r.heat;
      // A heat below 1 would start at or below 0, so the first place is held at 1.
      if (!sameGroup) running = std::max((r.heat - 1) * lanes + 1, 1);
      if (!sameGroup || r.time != previous->time) place = running;
      r.result->SetAsInteger("place", place);
      ++running;
      previous = &r;
    }
  }
}

}  // namespace pce3
