#include "lenex/entities/lnx_group_ranks.h"

#include <algorithm>

namespace lnx {

TLnxGroupRanks::TLnxGroupRanks(std::vector<Line> lines) : lines_(std::move(lines)) {
  std::stable_sort(lines_.begin(), lines_.end(), [](const Line& a, const Line& b) { return a.resultId < b.resultId; });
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
