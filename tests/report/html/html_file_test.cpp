// The HTML writer: table rows from column layouts, text conversion, the page around the body.
// A page shown in a real browser: html_browser_test.cpp.
#include "report/html/html_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "base/date_time.h"
#include "report/html/html_text.h"
#include "swim/qbsw_language.h"
#include "test_support.h"

namespace {

using report::kCellBold;
using report::kCellItalic;
using report::kCellUnderline;
using report::THtmlFile;
using Lines = std::vector<std::string>;

// The table opening used when the table width is -1, with the width in percent of the page.
const std::string kTable = "<table width=100% border=0 cellspacing=0 cellpadding=0>";
const std::string kRule =
    "<table width=100% border=0 cellspacing=0 cellpadding=0><tr><td><hr noshade size=\"1\" "
    "color=\"black\"></td></tr></table>";

// Row wraps cell markup in one table row, and Join chains expected line lists in order.
Lines Row(const std::string& cells) { return {"<tr valign=top>", cells, "</tr>"}; }
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Two lines of a block: cells a and 1, then b and 2.
void TwoLines(THtmlFile& f) {
  // Both lines fall into one table row, with each column's texts joined by <br>.
  f.SetLayout("L500;R500");
  f.AddCell(0, "a", 0);
  f.AddCell(1, "1", 0);
  f.LineBreak();
  f.AddCell(0, "b", 0);
  f.AddCell(1, "2", 0);
  f.LineBreak();
}

struct TBodyCase {
  const char* name;
  int tableWidth;
  std::function<void(THtmlFile&)> write;
  Lines expected;
};

// Each case writes into a fresh file, closes the table so the pending row gets written, and
// compares every line.
TEST(HtmlFile, BodyLines) {
  const TBodyCase cases[] = {
      {"two lines of L500;R500 make one row, widths in percent", -1, TwoLines,
       Join({{kTable}, Row("<td width=50%>a<br>b</td><td align=right width=50%>1<br>2</td>"), {"</table>"}})},
      {"widths in pixels", 600, TwoLines,
       Join({{"<table width=600 border=0 cellspacing=0 cellpadding=0>"},
             Row("<td width=300>a<br>b</td><td align=right width=300>1<br>2</td>"),
             {"</table>"}})},
      {"a rule closes the table; the next block is a new table with widths again", -1,
       [](THtmlFile& f) {
         TwoLines(f);
         f.AddRule();
         // The new table's first row gets widths again, and the unused second column stays as an
         // empty cell.
         f.AddCell(0, "c", 0);
         f.LineBreak();
       },
       Join({{kTable},
             Row("<td width=50%>a<br>b</td><td align=right width=50%>1<br>2</td>"),
             {"</table>", kRule, kTable},
             Row("<td width=50%>c</td><td width=50%></td>"),
             {"</table>"}})},
      {"the second row of a table carries no widths; up to two empty cells stay", -1,
       [](THtmlFile& f) {
         f.SetLayout("C100;L200;L300;R400");
         f.AddCell(0, "x", 0);
         // FlushRow ends the first row. Its empty cells get a blank and a width, while the cells
         // of the second row carry no widths.
         f.FlushRow();
         f.AddCell(1, "y", 0);
       },
       Join({{kTable},
             Row("<td align=center width=10%>x</td><td width=20%> </td><td width=30%> </td><td width=40%> </td>"),
             Row("<td></td><td>y</td><td></td><td></td>"),
             {"</table>"}})},
      {"more than two empty cells: one spanning cell inside, cut at the end", -1,
       [](THtmlFile& f) {
         f.SetLayout("L100;L100;L100;L100;L100;L100;L100;L100;L100;L100");
         f.FlushRow();  // nothing in progress: no table yet
         // An empty text still opens a row, which is written as ten blank cells with widths.
         f.AddCell(0, "", 0);
         f.FlushRow();
         f.AddCell(0, "x", 0);
         // Columns 1 to 3 between x and y become one colspan=3 cell, and the five columns after y
         // are dropped.
         f.AddCell(4, "y", 0);
       },
       Join({{kTable},
             Row("<td width=10%> </td><td width=10%> </td><td width=10%> </td><td width=10%> </td><td width=10%> "
                 "</td><td width=10%> </td><td width=10%> </td><td width=10%> </td><td width=10%> </td><td "
                 "width=10%> </td>"),
             Row("<td>x</td><td colspan=3></td><td>y</td>"),
             {"</table>"}})},
      {"the longest cell keeps two trailing line breaks (space below a title)", -1,
       [](THtmlFile& f) {
         f.AddCell(0, "Title", kCellBold);
         f.LineBreak();
         f.LineBreak();
       },
       Join({{kTable}, Row("<td width=100%><b>Title</b><br><br></td>"), {"</table>"}})},
      {"a cell spanning two columns: no widths in that row", -1,
       [](THtmlFile& f) {
         f.SetLayout("L500;R250;R250");
         // The span covers all three columns here, so the cell added at column 2 is not written.
         f.AddSpanningCell(0, "wide", 0, 5);
         f.AddCell(2, "ignored below the span", 0);
       },
       Join({{kTable}, Row("<td colspan=3>wide</td>"), {"</table>"}})},
      {"size marks, styles, the cell after the last one, a column beyond the layout", -1,
       [](THtmlFile& f) {
         f.SetLayout("L500;L500");
         f.SetTextSize(12);
         // The styles nest as u, i and b around the text, and size 12 opens an em mark with id
         // f12.
         f.AddCell(0, "A", kCellBold | kCellItalic | kCellUnderline);
         f.AddCell(0, "B", 0);
         f.SetTextSize(10);
         f.AddCell(0, "E", 0);
         // Column -1 puts C in the column after the last one used, column 1. Column 7, beyond the
         // two-column layout, also ends in column 1.
         f.AddCell(-1, "C", 0);
         f.AddCell(7, "D", 0);
       },
       Join({{kTable},
             Row("<td width=50%><em id=f12><u><i><b>A</b></i></u>B<em id=f10>E</td><td width=50%>CD</td>"),
             {"</table>"}})},
      {"line breaks outside a table are lines",
       -1,
       [](THtmlFile& f) {
         f.LineBreak();
         f.AddRule();
         f.LineBreak();
         // Raw lines keep their tags but still convert letters and pairs of blanks: ü becomes
         // &uuml; and two blanks become &nbsp;&nbsp;.
         f.AddRawLine("<p class=x>Zürich  Süd</p>");
       },
       {"<br>", kRule, "<br>", "<p class=x>Z&uuml;rich&nbsp;&nbsp;S&uuml;d</p>"}},
      {"data texts are escaped, Cyrillic and Polish letters stay as they are", -1,
       [](THtmlFile& f) { f.AddCell(0, "<script>alert(1)</script> & Co  Müller Łódź Архипенко", 0); },
       Join({{kTable},
             Row("<td width=100%>&lt;script&gt;alert(1)&lt;/script&gt; &amp; Co&nbsp;&nbsp;M&uuml;ller "
                 "\xC5\x81&oacute;d\xC5\xBA Архипенко</td>"),
             {"</table>"}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    THtmlFile file(c.tableWidth, "");
    c.write(file);
    file.CloseTable();
    EXPECT_EQ(file.Lines(), c.expected);
  }
}

TEST(HtmlFile, LayoutIsCompletedAndANewOneClosesTheTable) {
  THtmlFile file(-1, "");
  EXPECT_EQ(file.Layout(), "L1000;");
  // Layouts are completed and cut at 1000 as in TColDivList, with D read as R.
  file.SetLayout("L120;R100");
  EXPECT_EQ(file.Layout(), "L120;R100;L780;");
  file.SetLayout("L600;D600;C1");  // cut at 1000 like every other target of the engine
  EXPECT_EQ(file.Layout(), "L600;R400;");
  file.SetLayout("L333;C334;R333");
  EXPECT_EQ(file.Layout(), "L333;C334;R333;");

  EXPECT_FALSE(file.HasOutput());
  file.AddCell(0, "x", 0);
  EXPECT_TRUE(file.HasOutput());
  file.SetLayout("L333;C334;R333");  // the same layout: the row goes on
  file.AddCell(2, "y", 0);
  // A different layout closes the table, which writes the row holding x and y. An empty spec gives
  // one full column.
  file.SetLayout("");
  EXPECT_EQ(file.Layout(), "L1000;");
  EXPECT_EQ(
      file.Lines(),
      Join({{kTable}, Row("<td width=33%>x</td><td width=33%> </td><td align=right width=33%>y</td>"), {"</table>"}}));
}

TEST(HtmlFile, TextConversion) {
  // The expected string is split before the e, because a \x escape takes in every hex digit that
  // follows it, and e is a hex digit.
  EXPECT_EQ(report::HtmlText("Jürgen Größe"),
            "J&uuml;rgen Gr&ouml;\xC3\x9F"
            "e");
  EXPECT_EQ(report::HtmlText("äëïöüÄÖÜáéíóúâêîôûàèìòùç"),
            "&auml;&euml;&iuml;&ouml;&uuml;&Auml;&Ouml;&Uuml;&aacute;&eacute;&iacute;&oacute;&uacute;&acirc;&ecirc;"
            "&icirc;&ocirc;&ucirc;&agrave;&egrave;&igrave;&ograve;&ugrave;&ccedil;");
  // Each pair of blanks becomes &nbsp;&nbsp; and a leftover single blank stays, so three blanks
  // give "&nbsp;&nbsp; ".
  EXPECT_EQ(report::HtmlText("a   b"), "a&nbsp;&nbsp; b");
  // & is always escaped, so an entity in the input stays text.
  EXPECT_EQ(report::HtmlText("&uuml;"), "&amp;uuml;");
  // HtmlMarkupText keeps tags and entities and converts only the letters.
  EXPECT_EQ(report::HtmlMarkupText("<b>é</b> &amp;"), "<b>&eacute;</b> &amp;");
}

class HtmlPage : public testing::Test {
 protected:
  // The language singleton is reset before each test, so page texts start from the same state.
  void SetUp() override { qbsw::TQbSwLanguage::ResetInstance(); }

  // A small result block, written on 14 March 2026.
  static THtmlFile SmallPage(int tableWidth, const std::string& templateFile) {
    THtmlFile file(tableWidth, templateFile);
    file.SetDate(qb::EncodeDate(2026, 3, 14));
    file.SetTitle("Frühjahrsmeeting <Köln>");
    file.SetTextSize(12);
    file.AddCell(0, "100m Freistil", kCellBold);
    file.LineBreak();
    file.SetTextSize(10);
    file.SetLayout("R100;L500;R400");
    file.AddCell(0, "1.", 0);
    file.AddCell(1, "Müller, Anna", 0);
    file.AddCell(2, "1:02.34", 0);
    file.LineBreak();
    return file;
  }
};

TEST_F(HtmlPage, BuiltInTemplateMatchesTheGoldenPage) {
  THtmlFile file = SmallPage(-1, "");
  std::string page = file.PageText();
  // The page opens with the _top anchor and then the doctype, with lines ending in CR LF, and must
  // match the golden file exactly.
  EXPECT_TRUE(page.starts_with("<a name=_top>\r\n<!doctype html public"));
  EXPECT_EQ(page, testing_support::ReadFile(testing_support::DataPath("html/builtin_template.htm")));
}

TEST_F(HtmlPage, CustomTemplate) {
  testing_support::ScratchDir dir;
  // The template uses the @TITLE@, @DATE@, @ANCHORS@ and @BODY@ marks. The result, at a table
  // width of 700 and with a creator set, must equal its golden file.
  const std::string templ =
      dir.Write("club.htt",
                "<HTML><HEAD><title>Results</title></HEAD>\r\n<BODY>\r\n<h1>\r\n@TITLE@\r\n</h1>\r\n"
                "<p>@DATE@</p>\r\n@ANCHORS@\r\n@BODY@\r\n</BODY></HTML>\r\n");
  THtmlFile file = SmallPage(700, templ);
  file.SetCreator({"lapscope", "Tarnwell"});
  EXPECT_EQ(file.PageText(), testing_support::ReadFile(testing_support::DataPath("html/custom_template.htm")));
}

// A template without "@BODY@" keeps all its lines in front of the body; without a head the page
// still declares its encoding, on the first line, and has no styles.
TEST_F(HtmlPage, TemplateWithoutBodyMarkOrHead) {
  testing_support::ScratchDir dir;
  THtmlFile file(-1, dir.Write("bare.htt", "<p>Results of @DATE@</p>\n"));
  file.SetDate(qb::EncodeDate(2026, 3, 14));
  file.AddRawLine("<hr>");
  // The meta line comes first, then the anchor, the template line with its date as dd.mm.yyyy, an
  // empty line and the raw body line.
  EXPECT_EQ(file.PageText(),
            "<meta charset=utf-8><meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
            "<a name=_top>\r\n<p>Results of 14.03.2026</p>\r\n\r\n<hr>\r\n");
}

// "default.htt" in the current folder serves when the named template is missing.
TEST_F(HtmlPage, DefaultTemplateInTheCurrentFolder) {
  testing_support::ScratchDir dir;
  dir.Write("default.htt", "<html><head></head><body>\r\n@BODY@\r\n<i>default</i></body></html>");
  // The working folder is switched for the lookup and restored before the checks, so later tests
  // run in the old folder.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  THtmlFile file(-1, dir.File("missing.htt"));
  std::string page = file.PageText();
  std::filesystem::current_path(previous);
  EXPECT_NE(page.find("<i>default</i>"), std::string::npos);
}

// The style sizes follow the table width; the written sizes suit 650 to 800 pixels.
TEST_F(HtmlPage, StyleSizesFollowTheTableWidth) {
  // With a width of -1 or 700 the sizes are as written; 500 shrinks the base of 10 to 8pt, and
  // 1000 raises it to 11pt.
  struct {
    int width;
    const char* base;  // BODY,TABLE,TD at base size 10
    const char* f3;
    const char* f12;
    const char* f14;
  } cases[] = {
      {-1, "10pt", "7pt", "12pt", "14pt"}, {700, "10pt", "7pt", "12pt", "14pt"},  {500, "8pt", "5pt", "10pt", "12pt"},
      {600, "9pt", "6pt", "12pt", "13pt"}, {1000, "11pt", "8pt", "14pt", "16pt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    THtmlFile file(c.width, "");
    file.SetFontName("Liberation Sans");
    std::string page = file.PageText();
    auto rule = [](const std::string& selector, const std::string& size) {
      return selector + " {font-family: Liberation Sans, helvetica; font-style:normal; font-size: " + size + ";}\r\n";
    };
    EXPECT_NE(page.find(rule("BODY,TABLE,TD", c.base)), std::string::npos);
    EXPECT_NE(page.find(rule("#f3", c.f3)), std::string::npos);
    EXPECT_NE(page.find(rule("#f12", c.f12)), std::string::npos);
    EXPECT_NE(page.find(rule("#f14", c.f14)), std::string::npos);
    // No placeholder mark is left unreplaced in the page.
    EXPECT_EQ(page.find('@'), std::string::npos);
  }
}

TEST_F(HtmlPage, SaveToFile) {
  testing_support::ScratchDir dir;
  THtmlFile file = SmallPage(-1, "");
  ASSERT_TRUE(file.SaveToFile(dir.File("out.htm")));
  EXPECT_EQ(testing_support::ReadFile(dir.File("out.htm")), file.PageText());
  // A path into a missing folder makes SaveToFile return false.
  EXPECT_FALSE(file.SaveToFile(dir.File("no/such/folder/out.htm")));
}

}  // namespace
