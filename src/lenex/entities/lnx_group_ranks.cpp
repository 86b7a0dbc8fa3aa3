/*
 * Keeps one ranking line per result id, sorted by id, so that Find can binary-search. Find relies
 * on the order the constructor sets.
 */
#include "lenex/entities/lnx_group_ranks.h"

#include <algorithm>

namespace lnx {

TLnxGroupRanks::TLnxGroupRanks(std::vector<Line> lines) : lines_(std::move(lines)) {
  // By result id, then by order: the first line of an id stays.
  std::sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) {
    return a.resultId < b.resultId || (a.resultId == b.resultId && a.rank.order < b.rank.order);
  });
  // unique keeps the first of each run of equal ids, and the sort made that the lowest order: id 7
  // at orders 5 and 3 keeps order 3.
  lines_.erase(
      std::unique(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) { return a.resultId == b.resultId; }),
      lines_.end());
}

const TLnxGroupRank* TLnxGroupRanks::Find(int resultId) const {
  auto it = std::lower_bound(lines_.begin(), lines_.end(), resultId,
                             [](const Line& line, int id) { return line.resultId < id; });
  return it == lines_.end() || it->resultId != resultId ? nullptr : &it->rank;
}

}  // namespace lnx
