// The report engine on a recording canvas (254 dpi: one dot is 0.1 mm from the printable
// area's corner) and a recording HTML output.
#include "report/engine/vnt_report.h"

#include <gtest/gtest.h>

#include "base/code_pages.h"
#include "frame/language/language_manager.h"
#include "frame/language/language_table.h"
#include "frame/language/qb_language_txt_files.h"
#include "frame/language/swim_text_bridge.h"
#include "frame/settings/vnt_ini_file.h"
#include "recording_canvas.h"
#include "swim/qbsw_language.h"
#include "test_support.h"

namespace {

using report::TVntReport;
using report_testing::TDrawnText;
using report_testing::THtmlLog;
using report_testing::TRecordingCanvas;
using report_testing::TRecordingHtml;
using report_testing::TTestStatus;

// Each test gets its own scratch folder and ini file wired to the report, and a fixed clock, so
// the date and time placeholders expand to known text.
class VntReport : public testing::Test {
 protected:
  static void SetUpTestSuite() { testing_support::UseEnglishTexts(); }

  // dir_ is declared before ini_, so it already exists when ini_ is built from one of its paths;
  // swapping the two members would break that.
  VntReport() : ini_(dir_.File("lapscope.ini")) {
    report_.SetSettingsFile(&ini_);
    report_.SetClock([] { return qb::EncodeDate(2026, 3, 14) + qb::EncodeTime(9, 5, 0, 0); });
  }

  // A body of n lines "line 0" ... in one left column.
  void LinesBody(int n) {
    // Each line is a single cell in column 0 with no flags, and the body runs once for each pass
    // the engine makes.
    report_.OnOneExemplar = [n](TVntReport& r) {
      ++r.IniVarID;  // counts the passes
      for (int i = 0; i < n; ++i) r.PrintLine({"line " + std::to_string(i)}, 0);
    };
  }

  testing_support::ScratchDir dir_;
  frame::TVntIniFile ini_;
  TVntReport report_;
  TRecordingCanvas canvas_;
  TTestStatus status_;
};

TEST_F(VntReport, HeaderBodyAndFooterOfOnePage) {
  report::TVntDocument& doc = report_.Document();
  doc.FooterLeft = {"@DATE@"};
  doc.FooterCentre = {"Page @PAGE@"};
  doc.FooterRight = {"@TIME@"};
  report_.OnOneExemplar = [](TVntReport& r) {
    // R100;L20;L350 is completed with L530 to a fourth column, so the three cells start at 0, 100
    // and 120 thousandths of the text width.
    r.SetColumns("R100;L20;L350");
    r.PrintLine({"1.", "", "Smith"}, report::kCellBold);
    // With column -1 the text lands in column 0, the column at the cursor's x of 0, so it is
    // right-aligned like R100.
    r.PrintCell(-1, "x", 0);
  };
  ASSERT_TRUE(report_.Preview(canvas_, status_));
  EXPECT_EQ(canvas_.sheets, 1);
  EXPECT_EQ(canvas_.endedSheets, 1);
  EXPECT_TRUE(canvas_.finished);
  EXPECT_FALSE(canvas_.aborted);

  // The header: "Page 1" right-aligned at the right edge of the text column, on the top margin.
  const std::vector<TDrawnText> pageTexts = canvas_.Find("Page 1");
  ASSERT_EQ(pageTexts.size(), 2u);  // the footer, drawn when the sheet opens, then the header
  const TDrawnText& header = pageTexts[1];
  // The left margin of 150 plus the text column width of 1800.
  EXPECT_EQ(header.x, 150 + 1800);
  EXPECT_EQ(header.y, 100);
  EXPECT_EQ(header.align, report::TTextAlign::Right);
  EXPECT_EQ(header.font.name, "Arial");
  EXPECT_EQ(header.font.size, 113);

  // The body starts 2.5 lines down: one header line plus 1.5 lines of space.
  const TDrawnText place = canvas_.Find("1.").at(0);
  // R100 ends at 100 thousandths of 1800, which is 180 dots.
  EXPECT_EQ(place.x, 150 + 180);  // right end of the first layout column
  // 2.5 lines of 48 dots make 120.
  EXPECT_EQ(place.y, 100 + 120);
  EXPECT_EQ(place.align, report::TTextAlign::Right);
  EXPECT_TRUE(place.font.bold);
  const TDrawnText name = canvas_.Find("Smith").at(0);
  EXPECT_EQ(name.x, 150 + 216);  // 120 thousandths of 1800
  EXPECT_EQ(name.align, report::TTextAlign::Left);
  // After the line the cursor is back at x 0, one line further down: column 0.
  const TDrawnText x = canvas_.Find("x").at(0);
  // One line of 48 below the first: 120 + 48 = 168.
  EXPECT_EQ(x.y, 100 + 168);
  EXPECT_EQ(x.align, report::TTextAlign::Right);

  // Footer: line index 2770 / 48 = 57 of the page, placeholders replaced.
  const int footerY = 100 + 57 * 48;
  const TDrawnText date = canvas_.Find("14 March 2026").at(0);
  EXPECT_EQ(date.x, 150);
  EXPECT_EQ(date.y, footerY);
  const TDrawnText& centre = pageTexts[0];
  // Half of the 1800-dot text column, 900, is the centre.
  EXPECT_EQ(centre.x, 150 + 900);
  EXPECT_EQ(centre.y, footerY);
  EXPECT_EQ(centre.align, report::TTextAlign::Centre);
  const TDrawnText time = canvas_.Find("09:05").at(0);
  EXPECT_EQ(time.x, 150 + 1800);
  EXPECT_EQ(time.align, report::TTextAlign::Right);
}

TEST_F(VntReport, SecondTextColumnContinuesTheSheetWithoutANewPageNumber) {
  report::TVntDocument& doc = report_.Document();
  doc.ResetDefaults(1);  // landscape, two text columns 1280 wide with a gap of 150
  doc.FooterLeft = {"foot @PAGE@"};
  ASSERT_EQ(doc.LineHeight(), 34);
  // Room for 51 lines per text column: header 2.5 lines, footer 1.8 lines of 55.6.
  LinesBody(130);
  ASSERT_TRUE(report_.Preview(canvas_, status_));
  EXPECT_EQ(report_.IniVarID, 1);
  ASSERT_EQ(canvas_.sheets, 2);
  EXPECT_TRUE(canvas_.sheetSizes[0].landscape);
  EXPECT_EQ(canvas_.sheetSizes[0].width, 2970);

  const TDrawnText first = canvas_.Find("line 0").at(0);
  const TDrawnText last = canvas_.Find("line 50").at(0);
  const TDrawnText second = canvas_.Find("line 51").at(0);
  EXPECT_EQ(first.x, 130);
  EXPECT_EQ(last.x, 130);
  EXPECT_EQ(second.sheet, 1);
  // The second text column starts after the left margin of 130, one column of 1280 and the gap of
  // 150, at 1560, on the same y as the first.
  EXPECT_EQ(second.x, 130 + 1280 + 150);
  EXPECT_EQ(second.y, first.y);
  EXPECT_EQ(canvas_.Find("line 102").at(0).sheet, 2);
  EXPECT_EQ(canvas_.Find("line 102").at(0).x, 130);

  // One header and one footer per sheet; the header sits at the right of the last column.
  EXPECT_EQ(canvas_.Find("Page 1").size(), 1u);
  // 130 + 2 * 1280 + 150 = 2840, the right edge of the second text column.
  EXPECT_EQ(canvas_.Find("Page 1").at(0).x, 130 + 2 * 1280 + 150);
  EXPECT_EQ(canvas_.Find("Page 2").size(), 1u);
  EXPECT_EQ(canvas_.Find("Page 2").at(0).sheet, 2);
  EXPECT_EQ(canvas_.Find("foot 1").size(), 1u);
  EXPECT_EQ(canvas_.Find("foot 2").size(), 1u);
  EXPECT_TRUE(canvas_.Find("Page 3").empty());
}

// With HeadOnColumn each text column is a page. The 60 lines pass the 51 that fit, so the second
// column on the same sheet carries "Page 2" and a footer "2" at its right edge: 130 + 1280 + 150 +
// 1280 = 2840.
TEST_F(VntReport, HeadOnColumnGivesEveryTextColumnItsHeaderFooterAndNumber) {
  report::TVntDocument& doc = report_.Document();
  doc.ResetDefaults(1);
  doc.HeadOnColumn = true;
  doc.FooterRight = {"@PAGE@"};
  LinesBody(60);
  ASSERT_TRUE(report_.Preview(canvas_, status_));
  EXPECT_EQ(canvas_.sheets, 1);
  const TDrawnText page2 = canvas_.Find("Page 2").at(0);
  EXPECT_EQ(page2.x, 130 + 1280 + 150 + 1280);
  EXPECT_EQ(canvas_.Find("2").at(0).x, 130 + 1280 + 150 + 1280);
}

TEST_F(VntReport, HtmlNeverBreaksAndGetsTheEngineCalls) {
  THtmlLog log;
  // The factory logs what it is given: the table width taken from HTMLWidth, and the font name.
  report_.SetHtmlOutputFactory([&log](const report::THtmlOutputSettings& s) {
    log.calls.push_back("create " + std::to_string(s.tableWidth) + " " + s.fontName);
    return std::make_unique<TRecordingHtml>(log);
  });
  report::TVntDocument& doc = report_.Document();
  doc.HTMLWidth = 640;
  doc.FooterCentre = {"c @PAGE@"};
  doc.Title = {"Results"};
  bool broke = false;
  report_.OnOneExemplar = [&broke](TVntReport& r) {
    r.SetColumns("L500;R500");
    // In HTML, NeedSpace never reports a break, neither after 500 calls nor with the cursor moved
    // to y 100000.
    for (int i = 0; i < 500; ++i) broke |= r.NeedSpace(10);
    r.SetCursor(0, 100000);
    broke |= r.NeedSpace(10);
    r.PrintLine({"a", "1"}, report::kCellBold);
    r.Advance(25);
    r.SetFontPercent(120);
    r.Rule(3);
    r.HtmlRaw("<p>");
    r.HtmlBreak();
    r.HtmlEndRow();
  };
  ASSERT_TRUE(report_.SaveHtml("out.htm", status_));
  EXPECT_FALSE(broke);
  // The run starts with an empty layout before the body's own, and PrintLine's kCellBold arrives
  // as flags 8 on both cells. The line end and Advance(25) give three breaks, and 120 % turns into
  // size 12. The footer follows as a rule and a three-column row L333;C334;R333, with @PAGE@
  // replaced by 1 in the centre cell.
  const std::vector<std::string> expected = {"create 640 Arial",
                                             "layout ",
                                             "layout L500;R500",
                                             "cell 0 a 8",
                                             "cell 1 1 8",
                                             "br",
                                             "br",
                                             "br",
                                             "size 12",
                                             "rule",
                                             "raw <p>",
                                             "br",
                                             "row",
                                             "rule",
                                             "layout L333;C334;R333",
                                             "cell 0  0",
                                             "cell 1 c 1 0",
                                             "cell 2  0",
                                             "row"};
  EXPECT_EQ(log.calls, expected);
  // doc.Title reaches the HTML output as its title.
  EXPECT_EQ(log.title, "Results");
  EXPECT_EQ(log.savedTo, "out.htm");
}

// Texts that would run into the next column are cut at a character and end in an ellipsis; the
// recording canvas gives every byte a width of size / 10 dots.
TEST_F(VntReport, FitToColumnCutsTextsThatRunIntoTheNextColumn) {
  const std::string ellipsis = "\u2026";
  struct TCase {
    const char* name;
    std::string text;
    bool cut;
  };
  // The third case holds two-byte UTF-8 letters, so a cut at an arbitrary byte could split one of
  // them.
  const TCase cases[] = {
      {"short text stays", "Clube Curitibano", false},
      {"long text is cut", "Instituto Desportos Aquaticos De Foz Do Iguacu E Regiao Metropolitana Sul", true},
      {"cut between characters, not inside one",
       "Associa\u00e7\u00e3o \u00c1\u00e7\u00e3\u00f5\u00ea\u00e9 "
       "\u00e7\u00e3\u00f5\u00ea\u00e9\u00e7\u00e3\u00f5\u00ea\u00e9"
       "\u00e7\u00e3\u00f5\u00ea\u00e9\u00e7\u00e3\u00f5\u00ea\u00e9",
       true},
      {"no room for any letter", std::string(400, 'W'), true},
  };
  std::vector<std::string> fitted, fittedLarge;
  int room = 0, size = 0;
  report_.OnOneExemplar = [&](TVntReport& r) {
    r.SetColumns("L200;R800");
    r.BeginPage(1);
    size = r.FontSize();
    // At the base size 113 the column is 1800 * 200 / 1000 = 360 dots, and room is 360 - 11 = 349.
    // At 11.3 dots a byte, 30 bytes fit, the 3-byte ellipsis included.
    room = r.Document().ColumnWidth() * 200 / 1000 - size / 10;  // the column less a blank, in dots
    for (const TCase& c : cases) fitted.push_back(r.FitToColumn(0, c.text, 0));
    // 300 % triples the letter width, so even the 16-byte first text no longer fits and is cut.
    r.SetFontPercent(300);
    fittedLarge.push_back(r.FitToColumn(0, cases[0].text, 0));
  };
  ASSERT_TRUE(report_.Preview(canvas_, status_));
  ASSERT_EQ(fitted.size(), std::size(cases));
  // Uses the recording canvas's byte-width rule, at the size read in the body.
  auto width = [size](size_t bytes) { return static_cast<int>(bytes) * size / 10; };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const std::string& f = fitted[i];
    if (!cases[i].cut) {
      EXPECT_EQ(f, cases[i].text);
      continue;
    }
    ASSERT_GE(f.size(), ellipsis.size());
    EXPECT_EQ(f.substr(f.size() - ellipsis.size()), ellipsis);
    const std::string head = f.substr(0, f.size() - ellipsis.size());
    EXPECT_EQ(cases[i].text.rfind(head, 0), 0u);  // a start of the text
    EXPECT_TRUE(qb::IsValidUtf8(f));
    EXPECT_LE(width(f.size()), room);
    // Where the text goes on with a blank, the tightness check is left out. Otherwise the next
    // whole character plus the ellipsis must overflow room.
    if (!head.empty() && cases[i].text[head.size()] != ' ') {  // one more character would not have fitted
      size_t next = head.size() + 1;
      while (next < cases[i].text.size() && (static_cast<unsigned char>(cases[i].text[next]) & 0xC0) == 0x80) ++next;
      EXPECT_GT(width(next + ellipsis.size()), room);
    }
  }
  EXPECT_NE(fittedLarge[0], cases[0].text);  // the current font counts: larger letters, less text

  // A second run writes HTML, where FitToColumn hands the long text back whole.
  THtmlLog log;
  report_.SetHtmlOutputFactory(
      [&log](const report::THtmlOutputSettings&) { return std::make_unique<TRecordingHtml>(log); });
  std::string html;
  report_.OnOneExemplar = [&](TVntReport& r) {
    r.SetColumns("L200;R800");
    html = r.FitToColumn(0, cases[1].text, 0);
  };
  ASSERT_TRUE(report_.SaveHtml("out.htm", status_));
  EXPECT_EQ(html, cases[1].text);  // HTML tables wrap their cells
}

TEST_F(VntReport, TestPageStopsAfterTheFirstSheet) {
  LinesBody(200);
  report_.SetCopies(2);
  ASSERT_TRUE(report_.Print(canvas_, status_, true));
  EXPECT_EQ(canvas_.sheets, 1);
  EXPECT_EQ(canvas_.Find("line 0").size(), 1u);
  EXPECT_TRUE(canvas_.Find("line 60").empty());
  EXPECT_TRUE(canvas_.finished);
  EXPECT_FALSE(canvas_.aborted);
  EXPECT_EQ(report_.IniVarID, 1);
  // Print saves the page settings.
  EXPECT_TRUE(ini_.ValueExists("Printer", "DFMargin"));
}

TEST_F(VntReport, CopiesRunTheBodyPerCopyUnlessThePrinterMakesThem) {
  LinesBody(3);
  report_.SetCopies(3);
  ASSERT_TRUE(report_.Print(canvas_, status_));
  // This canvas does not make copies, so the body runs once per copy, giving three sheets in all,
  // and the third status line shows the last copy.
  EXPECT_EQ(report_.IniVarID, 3);
  EXPECT_EQ(canvas_.sheets, 3);
  EXPECT_EQ(status_.lines[2], "Copy 3 of 3");

  TRecordingCanvas collating;
  collating.makesCopies = true;
  report_.IniVarID = 0;
  // This canvas takes the copies, so TakeCopies receives 3 and the body runs only once.
  ASSERT_TRUE(report_.Print(collating, status_));
  EXPECT_EQ(collating.copiesTaken, 3);
  EXPECT_EQ(report_.IniVarID, 1);

  TRecordingCanvas preview;
  report_.IniVarID = 0;
  // A preview ignores the copy count and runs the body once.
  ASSERT_TRUE(report_.Preview(preview, status_));
  EXPECT_EQ(report_.IniVarID, 1);
}

// The status reports an abort before the body: Print fails, the body never runs, and the canvas is
// still finished but marked as aborted.
TEST_F(VntReport, AbortBeforeTheBodyAbortsTheJob) {
  LinesBody(3);
  status_.aborted = true;
  EXPECT_FALSE(report_.Print(canvas_, status_));
  EXPECT_EQ(report_.IniVarID, 0);
  EXPECT_TRUE(canvas_.finished);
  EXPECT_TRUE(canvas_.aborted);
}

TEST_F(VntReport, RulesFontsAndPaperPositions) {
  report_.OnOneExemplar = [](TVntReport& r) {
    r.BeginPage(1);
    const int y = r.CursorY();
    r.Rule(3);
    // Rule(3) draws one line and moves the cursor 2 dots. Rule(-1) then draws two lines and moves
    // 4 more, and Rule(-4) moves 2 more, to y + 8.
    EXPECT_EQ(r.CursorY(), y + 2);
    r.Rule(-1);
    EXPECT_EQ(r.CursorY(), y + 6);
    r.Rule(-4);
    r.SetFontPercent(120);
    // 113 * 120 / 100 = 135.6, which rounds to 136.
    EXPECT_EQ(r.FontSize(), 136);
    EXPECT_EQ(r.GetFontPercent(), 120);
    r.Advance(10);
    EXPECT_EQ(r.CursorY(), y + 8 + 12);
    r.SetFontPitch(report::kPitchFixed);
    r.TextAt(200, 300, report::kCellItalic | report::kCellTurned, "fixed");
    // 3 bytes at size 136 give 408 / 10 = 40.
    EXPECT_EQ(r.TextWidthMm("abc"), 3 * 136 / 10);
    r.SetFontName("Times");
    r.TextAt(200, 350, report::kCellUnderline, "times");
    // The arguments are x1, y1, pen, y2, x2, so the drawn line runs from 10,20 to 30,40 with pen
    // 2.
    r.LineAt(10, 20, 2, 40, 30);
  };
  ASSERT_TRUE(report_.Preview(canvas_, status_));
  ASSERT_EQ(canvas_.lines.size(), 5u);
  const int headerY = 100 + 120;                // 2.5 lines
  EXPECT_EQ(canvas_.lines[0].y1, headerY + 5);  // y + 1 tenth = 4.8 dots
  EXPECT_EQ(canvas_.lines[0].x1, 150);
  // The rule spans the text column, from the left margin at 150 to 150 + 1800.
  EXPECT_EQ(canvas_.lines[0].x2, 1950);
  EXPECT_EQ(canvas_.lines[0].pen, 3);                        // 3 / 50 of a 4.8 mm line
  EXPECT_EQ(canvas_.lines[2].y1 - canvas_.lines[1].y1, 10);  // a double rule is 0.2 lines apart
  EXPECT_EQ(canvas_.lines[3].pen, 4);                        // negative widths are dots
  EXPECT_EQ(canvas_.lines[4].x1, 10);
  EXPECT_EQ(canvas_.lines[4].y1, 20);
  EXPECT_EQ(canvas_.lines[4].x2, 30);
  EXPECT_EQ(canvas_.lines[4].y2, 40);
  EXPECT_EQ(canvas_.lines[4].pen, 2);

  const TDrawnText fixed = canvas_.Find("fixed").at(0);
  EXPECT_EQ(fixed.x, 200);
  EXPECT_EQ(fixed.y, 300);
  EXPECT_EQ(fixed.font.name, "Courier New");
  EXPECT_TRUE(fixed.font.italic);
  // kCellTurned sets the font angle to 900.
  EXPECT_EQ(fixed.font.angle, 900);
  const TDrawnText times = canvas_.Find("times").at(0);
  EXPECT_EQ(times.font.name, "Times");
  EXPECT_TRUE(times.font.underline);
  // Style flags apply per call: the italic of the earlier TextAt does not carry over.
  EXPECT_FALSE(times.font.italic);
}

// A 24-bit BMP file of 2 x 1 pixels.
std::string TwoPixelBmp() {
  std::string bmp = std::string("BM") + std::string(4, '\0') + std::string(4, '\0') + std::string("\x36\0\0\0", 4);
  bmp[2] = 62;
  const unsigned char info[40] = {40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0};
  bmp.append(reinterpret_cast<const char*>(info), sizeof info);
  bmp.append("\xff\0\0\0\xff\0\0\0", 8);  // blue, green, padding
  return bmp;
}

TEST_F(VntReport, PicturesOfTheListAreDrawnOnEverySheetAndUnreadableOnesSkipped) {
  const std::string logo = dir_.Write("logo.bmp", TwoPixelBmp());
  report::TVntDocument& doc = report_.Document();
  // The entries are a readable picture, a missing file, a second copy of the picture with an empty
  // third field, and an all-empty entry. Only the first and the third are drawn.
  doc.Pictures = {"5;7;100;1;" + logo, "10;10;100;0;" + dir_.File("missing.gif"), "20;30;;2;" + logo, ";;;;"};
  LinesBody(60);
  ASSERT_TRUE(report_.Preview(canvas_, status_));
  // 100 % is 100 picture dots per inch: a pixel is 0.254 mm, 2.54 dots here.
  const std::vector<std::string> expected = {"45,70,50,73", "198,300,203,303", "45,70,50,73", "198,300,203,303"};
  EXPECT_EQ(canvas_.pictures, expected);
}

TEST_F(VntReport, RunsInThePrintLanguageAndReturnsToTheScreenLanguage) {
  // German as the print language turns the header into "Seite 1". Afterwards the same text id
  // gives the screen language's "Page " again.
  frame::Language().SetPrintLanguage(frame::LanguageIndexOfId(frame::kLanguageGerman));
  LinesBody(1);
  ASSERT_TRUE(report_.Preview(canvas_, status_));
  frame::Language().SetPrintLanguage(frame::Language().ScreenIndex());
  EXPECT_EQ(canvas_.Find("Seite 1").size(), 1u);
  EXPECT_EQ(frame::Language().GetText('G', 55), "Page ");
}

}  // namespace
