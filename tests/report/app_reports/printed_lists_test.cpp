// The printed result lists and the club statistics, run through the engine into a recording
// HTML output (cells by column) or a recording canvas (sheets).
#include <gtest/gtest.h>

#include <algorithm>

#include "meet_builder.h"
#include "report/app_reports/club_stats.h"
#include "report/app_reports/lapscope_drucken.h"
#include "report/engine/recording_canvas.h"
#include "test_support.h"

namespace {

using report_testing::THtmlLog;
using report_testing::TRecordingCanvas;
using report_testing::TRecordingHtml;
using report_testing::TTestStatus;

// Shared helpers for the printed-list tests: they run a report writer through the engine, either
// into a recording HTML output or a recording canvas, and flatten the recorded HTML calls into
// comparable row strings.
class PrintedLists : public testing::Test {
 protected:
  // English texts are set once for the whole suite, so expected strings such as "50m:", "Total:"
  // and the upper-cased surnames match the output.
  static void SetUpTestSuite() { testing_support::UseEnglishTexts(); }

  // The HTML calls of a report written by the writer made by make(engine).
  template <typename Make>
  static THtmlLog RunHtml(Make make) {
    // The log is declared before the engine, so the engine and the recorder it makes are destroyed
    // first, while the log they write to still exists.
    THtmlLog log;
    report::TVntReport engine;
    // Every HTML output the engine asks for is a recorder appending to this one log, whatever
    // settings it is given.
    engine.SetHtmlOutputFactory(
        [&log](const report::THtmlOutputSettings&) { return std::make_unique<TRecordingHtml>(log); });
    // The writer is held in a local so it stays alive while SaveHtml runs; it is built against the
    // engine by the caller's make.
    auto writer = make(engine);
    TTestStatus status;
    // A failed save is only reported through this expectation; the log is returned either way,
    // possibly partial.
    EXPECT_TRUE(engine.SaveHtml("out.htm", status));
    return log;
  }

  // Prints one event with no age group and nothing else selected (the two nullptr fields), under
  // the given copy options.
  static THtmlLog PrintEvent(const meet_builder::Meet& m, int eventId, report::TCopyOptions options) {
    return RunHtml([&](report::TVntReport& engine) {
      auto writer = std::make_unique<report::TLapscopeDrucken>(engine, m.meet);
      writer->SetSelection({m.meet->FindEvent(eventId), nullptr, nullptr, options});
      return writer;
    });
  }

  // The cells of the log (without flags) between two row ends, one string per row.
  static std::vector<std::string> Rows(const THtmlLog& log) {
    // Recorded cell calls look like "cell <column> <text> <flags>"; each row string keeps
    // "<column> <text>" and joins cells with " | ".
    std::vector<std::string> rows;
    std::string row;
    for (const std::string& call : log.calls) {
      if (call.rfind("cell ", 0) == 0) {
        // Cuts off "cell " and the trailing flags, e.g. "cell 4 5:10.00 2" becomes "4 5:10.00"; an
        // empty cell such as "cell 3  0" becomes "3 " and is caught by the next line.
        const std::string cell = call.substr(5, call.rfind(' ') - 5);
        if (cell.back() == ' ') continue;  // an empty cell
        row += row.empty() ? cell : " | " + cell;
      } else if ((call == "br" || call == "row") && !row.empty()) {
        rows.push_back(row);
        row.clear();
      }
    }
    // The last row may have no closing call, so it is flushed here.
    if (!row.empty()) rows.push_back(row);
    return rows;
  }

  static bool Has(const std::vector<std::string>& rows, const std::string& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
  }
};

// A 4 x 100 m relay in a 50 m pool: four swimmers, eight time lines, each leg's time on its
// second line, the swimmer on the line one pool length after the leg's start.
TEST_F(PrintedLists, RelayBlockFromTheSplitWalk) {
  std::string athletes, positions, splits;
  const char* names[] = {"Ames", "Bell", "Cole", "Dunn"};
  for (int i = 1; i <= 4; ++i) {
    athletes += meet_builder::Athlete(
        "athleteid=\"" + std::to_string(i) + "\" lastname=\"" + names[i - 1] + "\" firstname=\"A\" gender=\"F\"", "");
    positions += "<RELAYPOSITION number=\"" + std::to_string(i) + "\" athleteid=\"" + std::to_string(i) + "\"/>";
  }
  // Each split is 30 s after the previous one: d / 50 * 30 seconds gives 50 → "00:00:30.00", 100 →
  // "00:01:00.00", 400 → "00:04:00.00". The minute is a single digit, which holds up to 400 m.
  for (int d = 50; d <= 400; d += 50)
    splits += "<SPLIT distance=\"" + std::to_string(d) + "\" swimtime=\"00:0" + std::to_string(d / 50 * 30 / 60) + ":" +
              (d / 50 * 30 % 60 == 0 ? "00" : "30") + ".00\"/>";
  const std::string relay =
      "<RELAY number=\"1\" gender=\"F\"><RESULTS><RESULT resultid=\"9\" eventid=\"1\" "
      "place=\"1\" swimtime=\"00:04:00.00\"><SPLITS>" +
      splits + "</SPLITS><RELAYPOSITIONS>" + positions + "</RELAYPOSITIONS></RESULT></RESULTS></RELAY>";
  // LCM makes the pool 50 m, so each 100 m leg spans two splits: the swimmer stands on the first
  // line and the leg time on the second.
  auto m = meet_builder::ReadMeet(
      "name=\"Relay Cup\" course=\"LCM\"",
      "<SESSIONS>" +
          meet_builder::Session("number=\"1\" date=\"2024-06-01\" course=\"LCM\"",
                                meet_builder::Event(1, 1, "gender=\"F\"", meet_builder::Style(100, "FREE", 4))) +
          "</SESSIONS><CLUBS>" + meet_builder::Club("name=\"Swim Club\"", athletes, relay) + "</CLUBS>");
  const auto rows = Rows(PrintEvent(m, 1, {.splits = true}));
  // Leg 1: the swimmer with the 50 m time, the leg time with the 100 m time.
  EXPECT_TRUE(Has(rows, "1 AMES, A | 4 50m: | 5 30.00 | 6 (30.00)")) << testing::PrintToString(rows);
  EXPECT_TRUE(Has(rows, "2 1:00.00 | 4 100m: | 5 1:00.00 | 6 (30.00)"));
  EXPECT_TRUE(Has(rows, "1 DUNN, A | 4 350m: | 5 3:30.00 | 6 (30.00)"));
  EXPECT_TRUE(Has(rows, "2 1:00.00 | 4 400m: | 5 4:00.00 | 6 (30.00)"));
  // Exactly eight split lines, one per 50 m split, so no leg adds or drops a line.
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r.find("m: | 5") != r.npos; }),
            8);
}

// Five splits in three rows: 1-3 on the left, 4-5 on the right; valid-only hides the
// disqualified swimmer, whose time is otherwise italic.
TEST_F(PrintedLists, SplitRowsAndValidOnly) {
  std::string splits;
  // Split times are (d / 50 − 1) minutes plus 30 s: 0:30, 1:30, 2:30, 3:30, 4:30. The laps are
  // therefore 30.00 first and 1:00.00 after that.
  for (int d = 50; d <= 250; d += 50)
    splits +=
        "<SPLIT distance=\"" + std::to_string(d) + "\" swimtime=\"00:0" + std::to_string(d / 50 - 1) + ":30.00\"/>";
  const std::string athletes =
      meet_builder::Athlete("athleteid=\"1\" lastname=\"Fast\" firstname=\"F\" gender=\"M\"",
                            "<RESULTS><RESULT resultid=\"1\" eventid=\"1\" place=\"1\" swimtime=\"00:05:00.00\">"
                            "<SPLITS>" +
                                splits + "</SPLITS></RESULT></RESULTS>") +
      meet_builder::Athlete("athleteid=\"2\" lastname=\"Gone\" firstname=\"G\" gender=\"M\"",
                            "<RESULTS><RESULT resultid=\"2\" eventid=\"1\" status=\"DSQ\" "
                            "swimtime=\"00:05:10.00\"/></RESULTS>");
  auto m = meet_builder::ReadMeet(
      "name=\"M\" course=\"LCM\"",
      meet_builder::OneSession(meet_builder::Event(1, 1, "gender=\"M\"", meet_builder::Style(300))) + "<CLUBS>" +
          meet_builder::Club("name=\"C\"", athletes) + "</CLUBS>");
  // The first pass has no valid-only filter, so the disqualified swimmer, who has no place, is
  // still listed.
  const THtmlLog all = PrintEvent(m, 1, {.splits = true});
  const auto rows = Rows(all);
  // Splits 1 and 4 share a row, as do 2 and 5, in columns 1-3 and 5-7; split 3 has no partner and
  // fills only the left half.
  EXPECT_TRUE(Has(rows, "1 50m: | 2 30.00 | 3 (30.00) | 5 200m: | 6 3:30.00 | 7 (1:00.00)"))
      << testing::PrintToString(rows);
  EXPECT_TRUE(Has(rows, "1 100m: | 2 1:30.00 | 3 (1:00.00) | 5 250m: | 6 4:30.00 | 7 (1:00.00)"));
  EXPECT_TRUE(Has(rows, "1 150m: | 2 2:30.00 | 3 (1:00.00)"));
  // These checks look at the raw calls, which keep the flags: the DSQ time carries the italic flag
  // and the winner's time the bold flag.
  EXPECT_NE(std::find(all.calls.begin(), all.calls.end(), "cell 4 5:10.00 " + std::to_string(report::kCellItalic)),
            all.calls.end());
  EXPECT_NE(std::find(all.calls.begin(), all.calls.end(), "cell 4 5:00.00 " + std::to_string(report::kCellBold)),
            all.calls.end());

  const auto valid = Rows(PrintEvent(m, 1, {.validOnly = true}));
  EXPECT_FALSE(std::any_of(valid.begin(), valid.end(), [](const std::string& r) { return r.find("GONE") != r.npos; }));
  EXPECT_TRUE(std::any_of(valid.begin(), valid.end(), [](const std::string& r) { return r.find("FAST") != r.npos; }));
}

// A long list goes on to a second sheet, which has no frame head (the meet name is drawn once);
// a club name too long for its column ends in an ellipsis before the time.
TEST_F(PrintedLists, LongListContinuesWithoutFrameHead) {
  constexpr char kLongClub[] = "Associacao De Pais E Atletas De Natacao Da Regiao Metropolitana Do Sul";
  std::string athletes, entries;
  // Ninety athletes are enough to overflow one sheet. Times run 1:10 + i % 40 seconds, so every
  // time text contains ".00".
  for (int i = 1; i <= 90; ++i)
    athletes += meet_builder::Athlete(
        "athleteid=\"" + std::to_string(i) + "\" lastname=\"Swimmer" + std::to_string(i) + "\" gender=\"F\"",
        "<RESULTS><RESULT resultid=\"" + std::to_string(i) + "\" eventid=\"1\" place=\"" + std::to_string(i) +
            "\" swimtime=\"00:01:" + std::to_string(10 + i % 40) + ".00\"/></RESULTS>");
  auto m =
      meet_builder::ReadMeet("name=\"Long Meet\" city=\"Town\"",
                             meet_builder::OneSession(meet_builder::Event(1, 1, "gender=\"F\"")) + "<CLUBS>" +
                                 meet_builder::Club(std::string("name=\"") + kLongClub + "\"", athletes) + "</CLUBS>");
  report::TVntReport engine;
  report::TLapscopeDrucken writer(engine, m.meet);
  writer.SetSelection({m.meet->FindEvent(1), nullptr, nullptr, {}});
  TRecordingCanvas canvas;
  TTestStatus status;
  ASSERT_TRUE(engine.Preview(canvas, status));
  EXPECT_GE(canvas.sheets, 2);
  // Sheets are numbered from 1; the meet name drawn exactly once, on sheet 1, shows the frame head
  // is not repeated.
  const auto heads = canvas.Find("Long Meet");
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0].sheet, 1);
  EXPECT_EQ(canvas.Find("SWIMMER90").size(), 1u);
  EXPECT_GT(canvas.Find("SWIMMER90")[0].sheet, 1);

  int clubs = 0;
  for (const auto& time : canvas.texts) {
    // Only right-aligned time texts are kept. Their x is treated as the right edge, so the text's
    // left edge is x minus its width.
    if (time.text.find(".00") == std::string::npos || time.align != report::TTextAlign::Right) continue;
    for (const auto& club : canvas.texts) {
      // A club text on the same sheet and line as a time is that athlete's club; it must be
      // shortened and end before the time begins.
      if (club.sheet != time.sheet || club.y != time.y || club.text.rfind("Associa", 0) != 0) continue;
      ++clubs;
      EXPECT_NE(club.text, kLongClub);
      EXPECT_LT(club.x + canvas.TextWidth(club.font, club.text), time.x - canvas.TextWidth(time.font, time.text));
    }
  }
  // Ninety matches means every athlete's line, on every sheet, had a shortened club beside its
  // time.
  EXPECT_EQ(clubs, 90);
}

TEST(ClubStatsGroup, ThreeFigureGroups) {
  struct Case {
    const char* name;
    int men, women;
    std::vector<std::string> cells;
  };
  const Case cases[] = {{"both", 3, 2, {"3", "+", "2", "=", "5"}},
                        {"women only", 0, 4, {"", "", "4", "=", "4"}},
                        {"men only", 1, 0, {"1", "", "", "=", "1"}},
                        {"none", 0, 0, {"", "", "", "", "-"}}};
  for (const Case& c : cases) {
    report::TClubStats::TRow row;
    // The group writes five cells from column 8: men, "+", women, "=", total. "+" appears only
    // when both counts are non-zero, "=" when either is, and a lone "-" total when both are zero.
    report::TClubStats::PutGroup(row, 8, c.men, c.women);
    EXPECT_EQ(std::vector<std::string>(row.begin() + 8, row.begin() + 13), c.cells) << c.name;
  }
}

// Clubs by statistics key (nation first), one HTML row per club, a mixed relay in the men's
// column, and the totals.
TEST_F(PrintedLists, ClubStatisticsRowsAndTotals) {
  // Event 2 is a mixed (gender X) 4 x 50 m relay, so its entry tests where mixed relays are
  // counted.
  const std::string events = meet_builder::Event(1, 1, "gender=\"F\"") +
                             meet_builder::Event(2, 2, "gender=\"X\"", meet_builder::Style(50, "FREE", 4));
  const std::string zed =
      meet_builder::Club("name=\"Zed &amp; Co\" code=\"ZED\" nation=\"AUT\"",
                         meet_builder::Athlete("athleteid=\"1\" lastname=\"A\" gender=\"F\"",
                                               "<ENTRIES><ENTRY eventid=\"1\"/></ENTRIES>") +
                             meet_builder::Athlete("athleteid=\"2\" lastname=\"B\" gender=\"M\"", ""),
                         "<RELAY number=\"1\" gender=\"X\"><ENTRIES><ENTRY eventid=\"2\"/></ENTRIES></RELAY>");
  // The escaped club name is read back as plain text; the row below shows the recorder received
  // "<script>…" verbatim.
  const std::string alpha =
      meet_builder::Club("name=\"&lt;script&gt;alert(1)&lt;/script&gt; Alpha\" code=\"ALP\" nation=\"SUI\"",
                         meet_builder::Athlete("athleteid=\"3\" lastname=\"C\" gender=\"F\"", ""));
  auto m =
      meet_builder::ReadMeet("name=\"Stats\"", meet_builder::OneSession(events) + "<CLUBS>" + alpha + zed + "</CLUBS>");
  const THtmlLog log =
      RunHtml([&](report::TVntReport& engine) { return std::make_unique<report::TClubStats>(engine, m.meet); });
  const auto rows = Rows(log);
  const auto zedRow =
      std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return r.rfind("0 Zed", 0) == 0; });
  const auto alphaRow =
      std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return r.rfind("0 <script>", 0) == 0; });
  ASSERT_NE(zedRow, rows.end()) << testing::PrintToString(rows);
  ASSERT_NE(alphaRow, rows.end());
  // Alpha comes first in the document, but ordering by nation puts AUT ahead of SUI.
  EXPECT_LT(zedRow, alphaRow);  // AUT before SUI
  // Three five-cell groups start at columns 3, 8 and 13: athletes 1 + 1 = 2, then 0 + 1 = 1, then
  // the mixed relay as 1 + 0 = 1 in the men's cell.
  EXPECT_EQ(*zedRow,
            "0 Zed & Co | 1 ZED | 2 AUT | 3 1 | 4 + | 5 1 | 6 = | 7 2 | 10 1 | 11 = | 12 1 | 13 1 | 16 = | 17 1");
  // Alpha has one woman and nothing in the other two groups, so those groups show only "-" in
  // their total cells.
  EXPECT_EQ(*alphaRow, "0 <script>alert(1)</script> Alpha | 1 ALP | 2 SUI | 5 1 | 6 = | 7 1 | 12 - | 17 -");
  // The last row sums the clubs: athletes 1 + 2 = 3, with the other two groups unchanged from Zed.
  EXPECT_EQ(rows.back(), "0 Total: 2 clubs | 3 1 | 4 + | 5 2 | 6 = | 7 3 | 10 1 | 11 = | 12 1 | 13 1 | 16 = | 17 1");
}

}  // namespace
