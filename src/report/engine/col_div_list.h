// TColDivList: the column layout of a text column. Columns are given in thousandths of the text
// column's width; the text form is a ";"-separated list of an alignment letter and a width:
// "L" left, "R" or "D" right, "C" centre (any other letter counts as left), e.g. "L120;L235;R100".
// Parsing completes the layout with a left column up to 1000 and cuts it at 1000.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace report {

enum class TColAlign { Left, Right, Centre };

struct TColDiv {
  int start = 0;  // thousandths
  int width = 0;  // thousandths
  TColAlign align = TColAlign::Left;

  bool operator==(const TColDiv&) const = default;
};

class TColDivList {
 public:
  // One left column over the whole width ("L1000").
  TColDivList() { Parse(""); }
  explicit TColDivList(std::string_view spec) { Parse(spec); }

  // Replaces the columns by those of spec. Empty items are skipped; a width that is not a number
  // counts as 0; a column that would pass 1000 is cut there and ends the list; a sum below 1000
  // gets a left column for the rest.
  void Parse(std::string_view spec);
  // "L120;L235;R100;L545;": one item per column, each with a trailing ";".
  std::string Text() const;

  int Count() const { return static_cast<int>(columns_.size()); }
  const TColDiv& operator[](int index) const { return columns_[static_cast<size_t>(index)]; }
  const std::vector<TColDiv>& Columns() const { return columns_; }

  // The column under x (thousandths): the first column ending after x; the last one for x at
  // or beyond 1000.
  int ColumnAt(int x) const;

 private:
  std::vector<TColDiv> columns_;
};

}  // namespace report
