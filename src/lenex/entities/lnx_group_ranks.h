// An age group's own rankings: the line of each result its RANKINGS name.
#pragma once

#include <vector>

namespace lnx {

// A result's line in one age group's own RANKINGS: its place there (0 or less: no place) and
// its position in that list, from 1.
struct TLnxGroupRank {
  int place = 0;
  int order = 0;
};

// An age group's rankings by "resultid" (the first ranking of a result counts).
class TLnxGroupRanks {
 public:
  struct Line {
    int resultId;
    TLnxGroupRank rank;
  };
  TLnxGroupRanks() = default;
  // The lines in the order of the RANKING elements.
  explicit TLnxGroupRanks(std::vector<Line> lines);
  bool Empty() const { return lines_.empty(); }
  // The line of the result, or none.
  const TLnxGroupRank* Find(int resultId) const;
  // The lines by result id, one per id.
  const std::vector<Line>& Lines() const { return lines_; }

 private:
  std::vector<Line> lines_;
};

}  // namespace lnx
