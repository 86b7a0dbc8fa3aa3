// Column widths and cut texts of the lists, measured by the recording painter (6 pixels a letter).
#include "app/browse/list_columns.h"

#include <gtest/gtest.h>

#include "app/browse/recording_painter.h"

namespace {

TEST(ListColumns, CutTextsEndInAnEllipsisAndKeepTheirWholeText) {
  // 6 pixels a letter, so "SMITH, Anna" needs 11 * 6 = 66.
  app::TRecordingPainter painter(6);
  struct Case {
    const char* name;
    std::string text;
    int width;
    std::string shown;
  } cases[] = {
      {"fits", "SMITH, Anna", 66, "SMITH, Anna"},
      {"no width draws whole", "SMITH, Anna", 0, "SMITH, Anna"},
      {"cut", "SMITH, Anna", 40, "SMITH\xE2\x80\xA6"},  // 5 letters + "…" = 36
      {"blank before the cut dropped", "AB CD", 24, "AB\xE2\x80\xA6"},
      {"whole letters only", "Ça va très bien", 30, "Ça v\xE2\x80\xA6"},
      {"not one letter", "SMITH", 8, "\xE2\x80\xA6"},
  };
  // Each fitted text must also measure no wider than its width; a width of 0 means no limit, so
  // 1000 is used for the check.
  for (const Case& c : cases) {
    EXPECT_EQ(app::FitText(painter, c.text, c.width, app::kDrawLeft), c.shown) << c.name;
    EXPECT_LE(painter.TextWidth(app::FitText(painter, c.text, c.width, app::kDrawLeft), 0),
              c.width > 0 ? c.width : 1000)
        << c.name;
  }
  // The arguments are x, y, width, flags and text. whole is filled only when the text had to be
  // cut.
  app::DrawFittedText(painter, 3, 5, 40, app::kDrawLeft, "SMITH, Anna");
  app::DrawFittedText(painter, 3, 20, 90, app::kDrawLeft, "SMITH, Anna");
  ASSERT_EQ(painter.Texts().size(), 2u);
  EXPECT_EQ(painter.Texts()[0].whole, "SMITH, Anna");
  EXPECT_EQ(painter.Texts()[1].whole, "");  // not cut
  // Bold letters are wider: a bold time may be cut where a plain one fits.
  EXPECT_EQ(app::FitText(painter, "1:02.34", 42, app::kDrawLeft), "1:02.34");
  EXPECT_NE(app::FitText(painter, "1:02.34", 42, app::kDrawBold), "1:02.34");
}

// Widths start at a total of 415. A pane wider than that leaves free width, which goes to the name
// and club columns when they need it.
TEST(ListColumns, TheTimeColumnHoldsItsTimeAndTheTextColumnsShareTheFreeWidth) {
  struct Case {
    const char* name;
    std::vector<int> needs;
    int pane;
    bool share;
    std::vector<int> expected;
  } cases[] = {
      {"time widened", {0, 0, 0, 70}, 0, true, {36, 143, 143, 70, 40}},
      {"never narrower", {0, 50, 50, 30}, 1000, true, {36, 143, 143, 53, 40}},
      {"both fit", {0, 200, 180, 0}, 1000, true, {36, 200, 180, 53, 40}},
      {"halves when both need more", {0, 400, 400, 0}, 515, true, {36, 193, 193, 53, 40}},
      {"the rest to the one that needs it", {0, 153, 400, 0}, 515, true, {36, 153, 233, 53, 40}},
      {"no free width", {0, 400, 400, 60}, 300, true, {36, 143, 143, 60, 40}},
      {"dragged: only the time", {0, 400, 400, 60}, 1000, false, {36, 143, 143, 60, 40}},
  };
  // Traces: in "halves", 515 - 415 = 100 is split 50 and 50, so 143 becomes 193. In "the rest",
  // name takes 10 and club the other 90, which gives 233.
  for (const Case& c : cases) {
    app::TColumnFit fit;
    fit.widths = {36, 143, 143, 53, 40};
    fit.needs = c.needs;
    fit.timeColumn = 3;
    // Columns 1 and 2, name and club, are the ones that share the free width.
    fit.shared[0] = 1;
    fit.shared[1] = 2;
    fit.paneWidth = c.pane;
    // With sharing off, only the time column grows to its need and the text columns keep their
    // widths.
    fit.shareFreeWidth = c.share;
    EXPECT_EQ(app::FitColumns(fit), c.expected) << c.name;
  }
}

}  // namespace
