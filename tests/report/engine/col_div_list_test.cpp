// Column layouts: parsing, completion to 1000, cutting at 1000, the text form and ColumnAt.
#include "report/engine/col_div_list.h"

#include <gtest/gtest.h>

namespace {

using report::TColAlign;
using report::TColDiv;
using report::TColDivList;

// Each case parses a spec and checks both the list of columns (start, width, alignment) and its
// text form. Starts are running sums of the widths: L120;R100 gives starts 0 and 120, and the
// filler starts at 220 with 1000 - 220 = 780.
TEST(ColDivList, ParsesCompletesAndCuts) {
  const TColAlign L = TColAlign::Left, R = TColAlign::Right, C = TColAlign::Centre;
  struct Case {
    const char* name;
    const char* spec;
    std::vector<TColDiv> columns;
    const char* text;
  };
  // In the cut case 600 + 600 passes 1000, so the second width shrinks to 400 and C50 is dropped.
  const Case cases[] = {
      {"empty is one full column", "", {{0, 1000, L}}, "L1000;"},
      {"three that fill", "L333;C334;R333", {{0, 333, L}, {333, 334, C}, {667, 333, R}}, "L333;C334;R333;"},
      {"completed with a left column", "L120;R100", {{0, 120, L}, {120, 100, R}, {220, 780, L}}, "L120;R100;L780;"},
      {"four then the rest",
       "L120;L235;R100;L15",
       {{0, 120, L}, {120, 235, L}, {355, 100, R}, {455, 15, L}, {470, 530, L}},
       "L120;L235;R100;L15;L530;"},
      {"cut at 1000 and stop", "L600;R600;C50", {{0, 600, L}, {600, 400, R}}, "L600;R400;"},
      {"D is right, other letters left, empty items skipped",
       "D100;;x200;c100;",
       {{0, 100, R}, {100, 200, L}, {300, 100, C}, {400, 600, L}},
       "R100;L200;C100;L600;"},
      {"a width that is no number is 0", "Lab;R1000", {{0, 0, L}, {0, 1000, R}}, "L0;R1000;"},
      {"the text form parses back", "L120;R100;L780;", {{0, 120, L}, {120, 100, R}, {220, 780, L}}, "L120;R100;L780;"},
  };
  for (const Case& c : cases) {
    const TColDivList list(c.spec);
    EXPECT_EQ(list.Columns(), c.columns) << c.name;
    EXPECT_EQ(list.Text(), c.text) << c.name;
  }
}

// L120;R100 completes to the columns 0-119, 120-219 and 220-999. An x below 0 falls into column 0,
// and an x at or past the last start, even 5000, falls into the last column, index 2.
TEST(ColDivList, ColumnAtFindsTheColumnUnderX) {
  const TColDivList list("L120;R100");
  EXPECT_EQ(list.ColumnAt(-5), 0);
  EXPECT_EQ(list.ColumnAt(119), 0);
  EXPECT_EQ(list.ColumnAt(120), 1);
  EXPECT_EQ(list.ColumnAt(220), 2);
  EXPECT_EQ(list.ColumnAt(5000), 2);
}

}  // namespace
