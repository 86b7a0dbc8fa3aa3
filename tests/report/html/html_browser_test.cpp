// A result page of the HTML writer in a real browser (headless Chromium, which scripts/bootstrap
// installs): names and times are there as text, a club name holding markup stays text, and
// Cyrillic and Polish names read right because the page declares UTF-8.
#include <gtest/gtest.h>

#include "cli_run.h"
#include "report/html/html_file.h"
#include "report/html/html_text.h"
#include "test_support.h"

namespace {

using report::THtmlFile;

constexpr const char* kHostileClub = "<script>alert(1)</script> & Co";

// A page shaped like a result list: the frame's head table as raw markup, the event title, a
// block of results.
std::string WriteResultPage(const testing_support::ScratchDir& dir) {
  THtmlFile file(-1, "");
  const std::string meet = "Кубок Києва 2026";
  file.SetTitle(meet);
  file.AddRawLine("<table width=100% border=0 cellspacing=0 cellpadding=0><tr><td><b>" + report::HtmlText(meet) +
                  "</b></td></tr></table>");
  file.SetTextSize(12);
  file.AddCell(0, "100 m вільний стиль, чоловіки", report::kCellBold);
  file.LineBreak();
  file.SetTextSize(10);
  file.SetLayout("R100;L20;L350;L350;R100");
  const char* rows[][4] = {{"1.", "Архипенко, Олександр", "Динамо Київ", "50.12"},
                           {"2.", "Wójcik, Łukasz", "AZS Łódź", "51.07"},
                           {"3.", "Müller, Jürgen", kHostileClub, "1:02.34"}};
  for (const auto& row : rows) {
    file.AddCell(0, row[0], 0);
    file.AddCell(2, row[1], 0);
    file.AddCell(3, row[2], 0);
    file.AddCell(4, row[3], 0);
    file.LineBreak();
  }
  const std::string page = dir.File("results.htm");
  EXPECT_TRUE(file.SaveToFile(page));
  return page;
}

TEST(HtmlBrowser, ResultPageReadsAsText) {
  if (testing_support::RunCommand("command -v chromium >/dev/null").status != 0)
    GTEST_SKIP() << "chromium is not installed (scripts/bootstrap installs it)";
  testing_support::ScratchDir dir;
  const std::string page = WriteResultPage(dir);
  const auto dom =
      testing_support::RunCommand("timeout 120 chromium --headless --no-sandbox --disable-gpu --user-data-dir='" +
                                  dir.File("profile") + "' --dump-dom 'file://" + page + "' 2>/dev/null");
  ASSERT_EQ(dom.status, 0);
  for (const char* text : {"Кубок Києва 2026", "100 m вільний стиль, чоловіки", "Архипенко, Олександр", "Динамо Київ",
                           "Wójcik, Łukasz", "AZS Łódź", "Müller, Jürgen", "50.12", "51.07", "1:02.34"})
    EXPECT_NE(dom.out.find(text), std::string::npos) << text;
  // The club name is text in a cell: the browser's own serialisation escapes it again.
  EXPECT_NE(dom.out.find("<br>&lt;script&gt;alert(1)&lt;/script&gt; &amp; Co</td>"), std::string::npos) << dom.out;
  EXPECT_EQ(dom.out.find("<script"), std::string::npos);
  EXPECT_NE(dom.out.find("<meta charset=\"utf-8\">"), std::string::npos);
}

}  // namespace
