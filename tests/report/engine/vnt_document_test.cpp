// The page model: paper, default sets and options, geometry, description and the stored settings.
#include "report/engine/vnt_document.h"

#include <gtest/gtest.h>

#include "frame/language/language_manager.h"
#include "frame/language/language_table.h"
#include "frame/language/qb_language_txt_files.h"
#include "frame/settings/vnt_ini_file.h"
#include "report/engine/paper_table.h"
#include "test_support.h"

namespace {

using report::TVntDocument;

class VntDocument : public testing::Test {
 protected:
  static void SetUpTestSuite() { testing_support::UseEnglishTexts(); }
};

// Sizes are in 0.1 mm, as the description's 180 x 277 mm for 1800 and 2770 shows: 2100 less 150 on
// each side leaves 1800, and 2970 less 200 leaves 2770.
TEST_F(VntDocument, A4PortraitAt75CharactersPerLine) {
  TVntDocument doc;
  EXPECT_EQ(doc.PageWidth(), 2100);
  EXPECT_EQ(doc.PageHeight(), 2970);
  EXPECT_EQ(doc.PrintableHeight(), 2770);
  EXPECT_EQ(doc.ColumnWidth(), 1800);
  EXPECT_EQ(doc.BaseFontSize(), 113);
  EXPECT_EQ(doc.LineHeight(), 48);
  EXPECT_EQ(doc.FooterHeight(), 0);
  doc.FooterCentre = {"a", "b", "", ""};
  doc.FooterRight = {"", "", "c"};
  // The count is the longest list without its trailing empty lines: the centre list counts 2 and
  // the right one 3.
  EXPECT_EQ(doc.FooterLineCount(), 3);
  EXPECT_EQ(doc.FooterHeight(), 3 * 48 + 38);
  EXPECT_EQ(doc.Description(), "A4 - Portrait,  (180 x 277 mm)");
}

TEST_F(VntDocument, TwoLandscapeColumnsShareTheWidthLessTheGap) {
  TVntDocument doc;
  // Set 1 is landscape with margins of 130 on each side and a gap of 150, so each column is (2970
  // - 260 - 150) / 2 = 1280. The 210 of top and bottom margin leave 1890 in height.
  doc.ResetDefaults(1);
  EXPECT_EQ(doc.PageWidth(), 2970);
  EXPECT_EQ(doc.Columns, 2);
  EXPECT_EQ(doc.ColumnWidth(), (2970 - 260 - 150) / 2);
  EXPECT_EQ(doc.PrintableHeight(), 2100 - 210);
  EXPECT_EQ(doc.Description(), "A4 - Landscape,  (128 x 189 mm;  2x)");
  doc.PaperIndex = 0;
  // Index 0 is the unknown paper: its name prints as "?" and no size is given.
  EXPECT_EQ(doc.Description(), "? - Landscape, size unknown");
}

TEST_F(VntDocument, OptionsLimitTheDefaultSets) {
  TVntDocument doc;
  // Of the three bits only doCanSetAddressPos is kept. With multiple columns and orientation
  // changes off, set 1 gives one portrait column with no gap and no margins.
  doc.SetOptions(report::doCanSetAddressPos | report::doMultiCol | report::doChgOrientation);
  EXPECT_EQ(doc.Options(), static_cast<unsigned>(report::doCanSetAddressPos));
  doc.ResetDefaults(1);
  EXPECT_EQ(doc.Columns, 1);
  EXPECT_EQ(doc.ColumnGap, 0);
  EXPECT_EQ(doc.Orientation, 0);
  EXPECT_EQ(doc.LeftMargin + doc.RightMargin + doc.TopMargin + doc.BottomMargin, 0);
}

TEST_F(VntDocument, PaperCodesPickTheirEntry) {
  TVntDocument doc;
  const std::pair<int, const char*> cases[] = {{9, "A4"}, {8, "A3"}, {1, "US-Letter"}, {26, "E Sheet"}, {70, "?"}};
  // Code 70 matches no listed paper and lands on the entry named "?".
  for (const auto& [code, name] : cases) {
    doc.DetectPaper(code);
    EXPECT_EQ(report::PaperEntry(doc.PaperIndex).name, name) << code;
  }
}

// Keys sit in section Printer as "DF" + Name + a suffix. Footer lines use lFoot, rFoot or iFoot
// (for pictures) followed by the line index.
TEST_F(VntDocument, SettingsAreStoredUnderTheirKeysAndReadBack) {
  testing_support::ScratchDir dir;
  frame::TVntIniFile ini(dir.File("lapscope.ini"));
  TVntDocument doc;
  doc.Name = "Hoch75";
  doc.ResetDefaults(1);
  doc.HeadOnColumn = true;
  doc.HtmlTemplate = "/tmp/a,b.htt";
  doc.HTMLWidth = 700;
  doc.FooterPercent = 80;
  doc.FooterLeft = {"left @PAGE@", "", ""};
  doc.FooterRight = {"r0", "r1"};
  doc.Pictures = {"5;5;100;0;logo.gif"};
  doc.SaveSettings(ini);

  EXPECT_EQ(ini.ReadString("Printer", "DFHoch75Margin", ""), "130;130;110;100;2;150;1;1;1200;500");
  // The template path contains a comma, yet loading gives it back whole in the checks below.
  EXPECT_EQ(ini.ReadString("Printer", "DFHoch75Fonts", ""), "Courier New,Arial,/tmp/a,b.htt,700,80");
  EXPECT_EQ(ini.ReadString("Printer", "DFHoch75lFoot0", ""), "left @PAGE@");
  EXPECT_FALSE(ini.ValueExists("Printer", "DFHoch75lFoot1"));  // trailing empty lines are dropped
  EXPECT_EQ(ini.ReadString("Printer", "DFHoch75rFoot1", ""), "r1");
  EXPECT_EQ(ini.ReadString("Printer", "DFHoch75iFoot0", ""), "5;5;100;0;logo.gif");

  TVntDocument back;
  back.Name = "Hoch75";
  // Only stored lines come back: the left list returns with one entry because its empty lines were
  // never written.
  back.LoadSettings(ini);
  EXPECT_EQ(back.Columns, 2);
  EXPECT_EQ(back.ColumnGap, 150);
  EXPECT_EQ(back.Orientation, 1);
  EXPECT_TRUE(back.HeadOnColumn);
  EXPECT_EQ(back.HtmlTemplate, "/tmp/a,b.htt");
  EXPECT_EQ(back.HTMLWidth, 700);
  EXPECT_EQ(back.FooterPercent, 80);
  EXPECT_EQ(back.FooterLeft, std::vector<std::string>{"left @PAGE@"});
  EXPECT_EQ(back.FooterRight, (std::vector<std::string>{"r0", "r1"}));
  EXPECT_TRUE(back.FooterCentre.empty());

  // Fewer lines later: the keys beyond them are blanked, not left stale.
  back.FooterRight = {"only"};
  // The "x" default shows that rFoot1 still exists after the second save but holds an empty value.
  back.SaveSettings(ini);
  EXPECT_EQ(ini.ReadString("Printer", "DFHoch75rFoot0", ""), "only");
  EXPECT_EQ(ini.ReadString("Printer", "DFHoch75rFoot1", "x"), "");
}

TEST_F(VntDocument, MissingSettingsGiveDefaultSetZero) {
  testing_support::ScratchDir dir;
  frame::TVntIniFile ini(dir.File("lapscope.ini"));
  ini.WriteString("Printer", "DFOtherMargin", "1;2;3;4;2;5;1;1;0;0");
  TVntDocument doc;
  doc.Name = "Hoch75";
  doc.Columns = 3;
  doc.FooterLeft = {"x"};
  // Only another document's Margin key exists, so every key for this Name is missing. The margins
  // fall back to set 0, which also resets Columns from 3 to 1 and sets the fixed font, while the
  // footer lists stay as they were.
  doc.LoadSettings(ini);
  EXPECT_EQ(doc.Columns, 1);
  EXPECT_EQ(doc.LeftMargin, 150);
  EXPECT_EQ(doc.FixedFontName, "Courier New");
  EXPECT_EQ(doc.FooterLeft, std::vector<std::string>{"x"});  // nothing else is read
}

}  // namespace
