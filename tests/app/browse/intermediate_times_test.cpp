// The one walk over split and relay-leg times, and that the page and the copied text show what
// it answers.
#include "app/browse/intermediate_times.h"

#include <gtest/gtest.h>

#include "app/browse/detail_lines.h"
#include "app/browse/recording_painter.h"
#include "meet_builder.h"
#include "report/app_reports/copy_text.h"
#include "swim/qbsw_language.h"

using namespace meet_builder;

namespace {

// One line as text: "[swimmer] distance time lap leg", times in milliseconds.
std::string Row(const app::TIntermediateLine& line) {
  // Lines with distance 0 carry only a swimmer, so they are printed as just the bracketed name.
  std::string row = line.swimmer ? "[" + line.swimmer->GetLastName() + "]" : "";
  if (line.distance == 0) return row;
  return row + std::to_string(line.distance) + " " + std::to_string(line.time) + " " + std::to_string(line.lap) + " " +
         std::to_string(line.legTime);
}

// An empty time leaves out the swimtime attribute, which gives a split without a time.
std::string SplitsOf(const std::vector<std::pair<int, std::string>>& splits) {
  std::string s = "<SPLITS>";
  for (const auto& [distance, time] : splits)
    s += "<SPLIT distance=\"" + std::to_string(distance) + "\"" + (time.empty() ? "" : " swimtime=\"" + time + "\"") +
         "/>";
  return s + "</SPLITS>";
}

// One walk scenario: course, event style, splits, relay legs and the rows expected in the Row
// format.
struct Case {
  const char* name;
  const char* course;
  std::string style;
  std::vector<std::pair<int, std::string>> splits;
  std::vector<int> positions;  // leg numbers of athletes 1, 2, ...
  std::vector<std::string> rows;
};

// A meet with one result of athlete or relay in event 1, swum as the case says.
Meet CaseMeet(const Case& c) {
  // Swimmers S1, S2, ... belong to club C and are placed on the legs the case gives.
  std::string athletes, positions;
  for (size_t i = 0; i < c.positions.size(); ++i) {
    const std::string id = std::to_string(i + 1);
    athletes += "<ATHLETE athleteid=\"" + id + "\" lastname=\"S" + id + "\"/>";
    positions += "<RELAYPOSITION number=\"" + std::to_string(c.positions[i]) + "\" athleteid=\"" + id + "\"/>";
  }
  const std::string result = "<RESULTS><RESULT resultid=\"1\" eventid=\"1\">" + SplitsOf(c.splits) +
                             "<RELAYPOSITIONS>" + positions + "</RELAYPOSITIONS></RESULT></RESULTS>";
  // Any style without relaycount="1" makes the result a relay's.
  const bool relay = c.style.find("relaycount=\"1\"") == std::string::npos;
  // The result's owner is put in club D, apart from the relay swimmers in club C.
  const std::string owner =
      relay ? "<RELAYS><RELAY number=\"1\">" + result + "</RELAY></RELAYS>"
            : "<ATHLETES><ATHLETE athleteid=\"99\" lastname=\"SOLO\">" + result + "</ATHLETE></ATHLETES>";
  std::string clubs = "<CLUBS><CLUB name=\"C\"><ATHLETES>" + athletes + "</ATHLETES></CLUB><CLUB name=\"D\">" + owner +
                      "</CLUB></CLUBS>";
  return ReadMeet(std::string("course=\"") + c.course + "\"", OneSession(Event(1, 1, "gender=\"F\"", c.style)) + clubs,
                  "2.1");
}

// The one result of event 1, shared by the walk, the copy and the page.
std::shared_ptr<const lnx::IQbLenexResult> TheResult(const Meet& m) {
  return m.meet->FindEvent(1)->GetResults()->GetItem(0);
}

}  // namespace

// Traces: in the relay with 50 m splits, leg 1 ends at 62500 and leg 2 takes 125000 - 62500 =
// 62500. In the case with a gap, the lap at 300 spans from 100: 180000 - 60000 = 120000.
TEST(IntermediateTimes, WalkCases) {
  const Case cases[] = {
      {"individual splits; a split without a time has no lap on either side",
       "LCM",
       Style(200),
       {{50, "00:00:30.00"}, {100, ""}, {150, "00:01:35.00"}, {200, "00:02:05.00"}},
       {},
       {"50 30000 30000 0", "100 0 0 0", "150 95000 0 0", "200 125000 30000 0"}},
      {"relay with 50 m splits: swimmer on the line of his leg's first split, leg time at its end",
       "LCM",
       Style(100, "FREE", 2),
       {{50, "00:00:30.00"}, {100, "00:01:02.50"}, {150, "00:01:32.00"}, {200, "00:02:05.00"}},
       {1, 2},
       {"[S1]50 30000 30000 0", "100 62500 32500 62500", "[S2]150 92000 29500 0", "200 125000 33000 62500"}},
      {"relay with a leg end missing: its lap spans the gap, the next leg's time is unknown",
       "LCM",
       Style(100, "FREE", 4),
       {{100, "00:01:00.00"}, {300, "00:03:00.00"}, {350, "00:03:30.00"}, {400, "00:04:00.00"}},
       {1, 2, 3, 4},
       {"[S1]", "100 60000 60000 0", "[S2]", "[S3]", "300 180000 120000 0", "[S4]350 210000 30000 0",
        "400 240000 30000 60000"}},
      {"relay split listed without a time: no line, next lap and that leg's time unknown",
       "SCM",
       Style(50, "FREE", 2),
       {{25, "00:00:12.00"}, {50, ""}, {75, "00:00:40.00"}, {100, "00:00:55.00"}},
       {},
       {"25 12000 12000 0", "75 40000 0 0", "100 55000 15000 0"}},
      {"positions outside the legs, splits beyond the race or off the pool length are left out",
       "LCM",
       Style(50, "FREE", 2),
       {{25, "00:00:12.00"}, {50, "00:00:26.00"}, {100, "00:00:55.00"}, {150, "00:01:30.00"}},
       {0, 2, 3},
       {"50 26000 26000 0", "[S2]100 55000 29000 0"}},
      {"an absurd distance costs nothing: only the splits and swimmers there are walked",
       "OPEN",
       Style(2000000000, "FREE", 4),
       {{50, "00:00:30.00"}, {2000000000, "00:59:00.00"}},
       {1, 2},
       {"[S1]", "50 30000 30000 0", "2000000000 3540000 3510000 3540000", "[S2]"}},
  };
  // Every case is checked even after one fails; its name labels the failure.
  for (const Case& c : cases) {
    Meet m = CaseMeet(c);
    // Lines come in walk order: a swimmer marker comes before the split that starts the swimmer's
    // leg.
    auto times = app::WalkIntermediateTimes(*TheResult(m));
    std::vector<std::string> rows;
    for (const auto& line : times.lines) rows.push_back(Row(line));
    EXPECT_EQ(rows, c.rows) << c.name;
  }
}

TEST(IntermediateTimes, PageAndCopyShowTheSameLines) {
  qbsw::TQbSwLanguage::ResetInstance();
  // SCY 200 m with three splits, of which the 100 has no time, so the lap at 150 is unknown.
  const Case c{"", "SCY", Style(200), {{50, "00:00:30.00"}, {100, ""}, {150, "00:01:35.00"}}, {}, {}};
  Meet m = CaseMeet(c);
  auto result = TheResult(m);
  // The copy: rows pair the first half with the second; the lap after a split without a time
  // is unknown.
  EXPECT_EQ(report::IntermediateTimesText(*result), "\t50y:\t30.00\t(30.00)\t150y:\t1:35.00\t()\r\n\t100y:\t\t\r\n");
  // The page: the same labels, times and laps in two columns, no lap next to the split
  // without a time.
  app::TRecordingPainter painter;
  // Right edge 400, left edge 36, row at y 5.
  app::DrawDetailLines(painter, *result, 400, 36, 5);
  const auto* first = painter.Find("50y:");
  ASSERT_NE(first, nullptr);
  // Row one pairs 50 with 150, the first half with the second. No lap is drawn after 150 because
  // the split before it has no time.
  EXPECT_EQ(painter.TextsAt(first->y), (std::vector<std::string>{"50y:", "30.00", "(30.00)", "150y:", "1:35.00"}));
  // The next line, 15 below, shows only the label of the split without a time.
  EXPECT_EQ(painter.TextsAt(first->y + 15), (std::vector<std::string>{"100y:"}));
}
