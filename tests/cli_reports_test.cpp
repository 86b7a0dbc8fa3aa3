// lapscope-cli pdf and html: the printed lists of real files hold every name and time of the
// copied text (a name or club too long for its column as its start and an ellipsis), pass qpdf, declare UTF-8; statuses
// for unknown ids and unwritable files.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "cli_run.h"
#include "test_support.h"

using testing_support::Cli;
using testing_support::RunCommand;

namespace {

bool HaveTool(const std::string& tool) { return RunCommand("command -v " + tool + " >/dev/null 2>&1").status == 0; }

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// The cells of the copied text (fields between tabs and line ends).
std::vector<std::string> Cells(const std::string& text) {
  std::vector<std::string> cells;
  std::string cell;
  for (char c : text + "\n") {
    if (c != '\t' && c != '\r' && c != '\n') {
      cell += c;
    } else if (!cell.empty()) {
      cells.push_back(cell);
      cell.clear();
    }
  }
  return cells;
}

// True when the page shows every word of the cell, or the cell cut: a start of it and "…".
bool ShowsCell(const std::string& page, const std::string& cell) {
  bool whole = true;
  for (const std::string& word : Words(cell)) whole = whole && page.find(word) != std::string::npos;
  if (whole) return true;
  for (size_t k = cell.size() - 1; k > 0; --k)
    if (page.find(cell.substr(0, k) + "\u2026") != std::string::npos) return true;
  return false;
}

// The first event of the file with results or entries (else its first event: an invitation
// has neither), from the events tree.
std::string FirstEventId(const std::string& file) {
  auto tree = Cli("events " + Quoted(file), false);
  std::smatch m;
  std::string rest = tree.out, first;
  while (std::regex_search(rest, m, std::regex(R"(\[eventid=(\d+)\])"))) {
    auto list = Cli("list " + Quoted(file) + " --event " + m[1].str(), false);
    if (list.out.find("\r\n") != std::string::npos) return m[1].str();
    if (first.empty()) first = m[1].str();
    rest = m.suffix();
  }
  return first;
}

}  // namespace

TEST(CliReports, RealFilesPrintTheCopiedText) {
  if (!HaveTool("pdftotext") || !HaveTool("qpdf")) GTEST_SKIP() << "poppler-utils or qpdf missing";
  testing_support::ScratchDir dir;
  int checked = 0;
  for (const char* name : {"MELBOURNE.lef", "mytishchi_results.lxf", "br-38319.lxf", "zaproszenie.lxf"}) {
    const std::string file = testing_support::RealDataDir() + "/lenex3/" + name;
    if (!std::filesystem::exists(file)) continue;
    const std::string id = FirstEventId(file);
    ASSERT_FALSE(id.empty()) << name;
    const std::string copied = Cli("list " + Quoted(file) + " --splits --event " + id, false).out;
    const std::string pdf = dir.Path() + "/" + name + ".pdf";
    const std::string html = dir.Path() + "/" + name + ".htm";
    ASSERT_EQ(Cli("pdf " + Quoted(file) + " --splits --event " + id + " -o " + Quoted(pdf)).status, 0) << name;
    ASSERT_EQ(Cli("html " + Quoted(file) + " --splits --event " + id + " -o " + Quoted(html)).status, 0) << name;
    EXPECT_EQ(RunCommand("qpdf --check " + Quoted(pdf) + " >/dev/null 2>&1").status, 0) << name;
    const std::string text = RunCommand("pdftotext -enc UTF-8 " + Quoted(pdf) + " -").out;
    for (const std::string& cell : Cells(copied)) EXPECT_TRUE(ShowsCell(text, cell)) << name << ": " << cell;
    const std::string page = testing_support::ReadFile(html);
    EXPECT_NE(page.find("<meta charset=utf-8>"), std::string::npos) << name;
    ++checked;
  }
  if (checked == 0) GTEST_SKIP() << "no real data here";
}

TEST(CliReports, ClubStatisticsAndStatuses) {
  testing_support::ScratchDir dir;
  const std::string fixture = Quoted(testing_support::DataPath("copy_text/meet.lef"));
  const std::string out = dir.Path() + "/stats.htm";
  auto r = Cli("html " + fixture + " --club-stats -o " + Quoted(out));
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(testing_support::ReadFile(out).find("Total: "), std::string::npos);

  struct Case {
    std::string args;
    int status;
  } cases[] = {
      {"pdf " + fixture + " --event 999 -o " + Quoted(dir.Path() + "/x.pdf"), 5},
      {"pdf " + fixture + " --athlete 999 -o " + Quoted(dir.Path() + "/x.pdf"), 5},
      {"pdf " + fixture + " --event 10 --club-stats -o " + Quoted(dir.Path() + "/x.pdf"), 2},
      {"html " + fixture + " --event 10", 2},
      {"pdf " + fixture + " --event 10 -o " + Quoted(dir.Path() + "/missing/x.pdf"), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(Cli(c.args).status, c.status) << c.args;
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/x.pdf"));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/x.pdf.partial"));
}

// A club name holding markup comes out as text in the event list and in the club statistics.
TEST(CliReports, ClubNameWithMarkupStaysText) {
  testing_support::ScratchDir dir;
  const std::string file = dir.Write(
      "meet.lef",
      "<LENEX version=\"3.0\"><MEETS><MEET name=\"M\"><SESSIONS><SESSION number=\"1\" date=\"2024-06-01\"><EVENTS>"
      "<EVENT eventid=\"1\" number=\"1\" gender=\"F\"><SWIMSTYLE distance=\"100\" stroke=\"FREE\" relaycount=\"1\"/>"
      "</EVENT></EVENTS></SESSION></SESSIONS><CLUBS><CLUB name=\"&lt;script&gt;alert(1)&lt;/script&gt; &amp; Co\">"
      "<ATHLETES><ATHLETE athleteid=\"1\" lastname=\"Ames\" gender=\"F\"><RESULTS><RESULT resultid=\"1\" "
      "eventid=\"1\" place=\"1\" swimtime=\"00:01:00.00\"/></RESULTS></ATHLETE></ATHLETES></CLUB></CLUBS>"
      "</MEET></MEETS></LENEX>");
  for (const std::string& args : {std::string("--event 1"), std::string("--club-stats")}) {
    const std::string out = dir.File("out.htm");
    ASSERT_EQ(Cli("html " + Quoted(file) + " " + args + " -o " + Quoted(out)).status, 0) << args;
    const std::string page = testing_support::ReadFile(out);
    EXPECT_EQ(page.find("<script>"), std::string::npos) << args;
    EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt; &amp; Co"), std::string::npos) << args;
  }
}
