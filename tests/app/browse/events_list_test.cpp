// The events list drawn into a recording painter: rows, header wishes, the only-valid rule, and
// the detail lines of relays and individual splits.
#include "app/browse/events_list.h"

#include <gtest/gtest.h>

#include "app/browse/detail_lines.h"
#include "app/browse/recording_painter.h"
#include "frame/language/language_manager.h"
#include "meet_builder.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_language.h"

using namespace meet_builder;
using app::TRecordingPainter;

namespace {

// Column widths of place, name, club, time and the last column. Their running sums are 36, 179,
// 322 and 375; the x positions below are traced from these.
const std::vector<int> kWidths{36, 143, 143, 53, 50};

// Every athlete is called Ann and is female with one birthdate, so the drawn name is "LAST, Ann".
// The inside text becomes the athlete's child elements.
std::string Athlete(int id, const std::string& last, const std::string& inside) {
  return "<ATHLETE athleteid=\"" + std::to_string(id) + "\" lastname=\"" + last +
         "\" firstname=\"Ann\" gender=\"F\" birthdate=\"2010-01-01\">" + inside + "</ATHLETE>";
}

// attrs is pasted raw into the RESULT tag, so callers write the quotes themselves.
std::string Result(int id, int eventId, const std::string& attrs, const std::string& inside = "") {
  return "<RESULT resultid=\"" + std::to_string(id) + "\" eventid=\"" + std::to_string(eventId) + "\" " + attrs + ">" +
         inside + "</RESULT>";
}

// Each pair becomes one SPLIT with its distance and swim time, kept in the given order.
std::string Splits(const std::vector<std::pair<int, std::string>>& splits) {
  std::string s = "<SPLITS>";
  for (const auto& [distance, time] : splits)
    s += "<SPLIT distance=\"" + std::to_string(distance) + "\" swimtime=\"" + time + "\"/>";
  return s + "</SPLITS>";
}

// The event is picked by index in event-number order. An ageGroupIndex of -1 leaves the age group
// unset, and the widths are always kWidths.
app::TEventsListOutcome Draw(TRecordingPainter& painter, const Meet& m, int eventIndex, int ageGroupIndex = -1,
                             bool split = false, bool onlyValids = false) {
  auto events = m.meet->GetEvents(lnx::kEventsByNumber, 0);
  app::TEventsListRequest request;
  request.event = events->GetItem(eventIndex);
  if (ageGroupIndex >= 0) request.ageGroup = request.event->GetAgeGroups()->GetItem(ageGroupIndex);
  request.split = split;
  request.onlyValids = onlyValids;
  request.widths = kWidths;
  return app::DrawEventsList(painter, request);
}

// Language text by letter and number, the same lookup the drawing code's titles are compared
// against.
std::string Text(char letter, int number) { return frame::Language().GetText(letter, number); }

// One club, individual events 1 (one age group) and 2 (two age groups), both with results, and
// event 3 with entries only.
Meet AgeGroupMeet() {
  // Event 1 has one age group, 10 to 12, which both of its results name.
  std::string ag1 = "<AGEGROUPS><AGEGROUP agegroupid=\"10\" agemin=\"10\" agemax=\"12\"/></AGEGROUPS>";
  // Event 2 splits into two age groups: ALPHA's result names 21 and BRAVO's names 20.
  std::string ag2 =
      "<AGEGROUPS><AGEGROUP agegroupid=\"20\" agemin=\"10\" agemax=\"11\"/>"
      "<AGEGROUP agegroupid=\"21\" agemin=\"12\" agemax=\"13\"/></AGEGROUPS>";
  // Heat id 901 has heat number 2, so the entries show "2 / lane" with the number, not the id.
  std::string heats = "<HEATS><HEAT heatid=\"901\" number=\"2\"/></HEATS>";
  std::string events = Event(1, 1, "gender=\"F\"", "distance=\"100\" stroke=\"FREE\" relaycount=\"1\"", ag1) +
                       Event(2, 2, "gender=\"F\"", "distance=\"50\" stroke=\"FREE\" relaycount=\"1\"", ag2) +
                       Event(3, 3, "gender=\"F\"", "distance=\"200\" stroke=\"FREE\" relaycount=\"1\"", heats);
  // ALPHA wins event 1 with 512 points, and BRAVO is second with comment PB. In event 3, BRAVO's
  // entry time of 2:10.00 beats ALPHA's 2:20.00.
  std::string athletes =
      Athlete(1, "ALPHA",
              "<RESULTS>" + Result(101, 1, "agegroupid=\"10\" place=\"1\" swimtime=\"00:01:01.00\" points=\"512\"") +
                  Result(201, 2, "agegroupid=\"21\" place=\"1\" swimtime=\"00:00:29.00\"") +
                  "</RESULTS><ENTRIES><ENTRY eventid=\"3\" entrytime=\"00:02:20.00\" heatid=\"901\" "
                  "lane=\"4\"/></ENTRIES>") +
      Athlete(2, "BRAVO",
              "<RESULTS>" + Result(102, 1, "agegroupid=\"10\" place=\"2\" swimtime=\"00:01:02.00\" comment=\"PB\"") +
                  Result(202, 2, "agegroupid=\"20\" place=\"1\" swimtime=\"00:00:31.00\"") +
                  "</RESULTS><ENTRIES><ENTRY eventid=\"3\" entrytime=\"00:02:10.00\" heatid=\"901\" "
                  "lane=\"5\"/></ENTRIES>");
  return ReadMeet("course=\"LCM\"",
                  "<SESSIONS>" + Session("number=\"1\"", events) +
                      "</SESSIONS><CLUBS><CLUB name=\"Team Blue\"><ATHLETES>" + athletes + "</ATHLETES></CLUB></CLUBS>",
                  "2.1");
}

}  // namespace

// The shared language instance is reset before texts are compared with it.
TEST(EventsList, EventWithOneAgeGroupShowsItsResultsInColumns) {
  qbsw::TQbSwLanguage::ResetInstance();
  Meet m = AgeGroupMeet();
  TRecordingPainter painter;
  // Index 0 is event 1, which has one age group and results, so the list is in results mode.
  auto outcome = Draw(painter, m, 0);
  ASSERT_TRUE(outcome.shown);
  EXPECT_TRUE(outcome.resultsMode);
  EXPECT_TRUE(outcome.header.visible);
  EXPECT_EQ(outcome.header.timeTitle, Text('V', 11));
  EXPECT_EQ(outcome.header.lastTitle, Text('V', 12));
  // In results mode the last column is 40 wide; in entries mode it is 70.
  EXPECT_EQ(outcome.header.lastWidth, 40);
  // Row 1 at y 5, row 2 at y 20: place centred in column 0, name and club clipped to their
  // columns, time right-aligned and bold, comment after the points column, points centred.
  const app::TPaintItem* place = painter.Find("1.");
  ASSERT_NE(place, nullptr);
  // 18 is the middle of the 36-wide place column. Rows start at y 5 and are 15 apart.
  EXPECT_EQ(place->x, 18);
  EXPECT_EQ(place->y, 5);
  EXPECT_EQ(place->flags, app::kDrawCentre);
  const app::TPaintItem* name = painter.Find("ALPHA, Ann");
  ASSERT_NE(name, nullptr);
  // The name starts 3 inside its column (36 + 3 = 39) and is clipped to 143 - 6 = 137.
  EXPECT_EQ(name->x, 39);
  EXPECT_EQ(name->width, 137);
  const app::TPaintItem* club = painter.Find("Team Blue");
  ASSERT_NE(club, nullptr);
  // Club column start 36 + 143, plus the same 3 inset.
  EXPECT_EQ(club->x, 182);
  const app::TPaintItem* time = painter.Find("1:01.00");
  ASSERT_NE(time, nullptr);
  // The right-aligned time is anchored 3 before the end of the time column at 375.
  EXPECT_EQ(time->x, 372);
  EXPECT_EQ(time->flags, app::kDrawRight | app::kDrawBold);
  const app::TPaintItem* points = painter.Find("512");
  ASSERT_NE(points, nullptr);
  // Points are centred between 375 and 415, the 40-wide points column, then moved 2 to the left.
  EXPECT_EQ(points->x, (375 + 415) / 2 - 2);
  const app::TPaintItem* comment = painter.Find("PB");
  ASSERT_NE(comment, nullptr);
  // The comment goes 5 past the points column (415 + 5) on BRAVO's row, the second.
  EXPECT_EQ(comment->x, 420);
  EXPECT_EQ(comment->y, 20);
  // A plain result has no detail lines, so no separator is drawn.
  EXPECT_TRUE(painter.Lines().empty());
}

// An event whose results split into age groups draws nothing by itself. Only a chosen age group
// draws, and only the results that name it.
TEST(EventsList, EventWithTwoAgeGroupsAndResultsDrawsNothingButEachAgeGroupItsOwn) {
  Meet m = AgeGroupMeet();
  TRecordingPainter painter;
  auto outcome = Draw(painter, m, 1);
  EXPECT_FALSE(outcome.shown);
  EXPECT_FALSE(outcome.header.visible);
  EXPECT_TRUE(painter.Items().empty());

  // The first draw left the painter empty, so Find sees only this draw. Age group index 1 is group
  // 21, which holds ALPHA alone.
  auto second = Draw(painter, m, 1, 1);
  EXPECT_TRUE(second.shown);
  EXPECT_NE(painter.Find("ALPHA, Ann"), nullptr);
  EXPECT_EQ(painter.Find("BRAVO, Ann"), nullptr);
}

// Here the age groups exist but no result names one, so the event draws every result itself.
TEST(EventsList, EventWithAgeGroupsThatClaimNoResultShowsThemAllOnItsOwnNode) {
  // LENEX 3 results name no age group: every age group list is empty, so the event shows them.
  std::string groups =
      "<AGEGROUPS><AGEGROUP agegroupid=\"20\" agemin=\"10\" agemax=\"11\"/>"
      "<AGEGROUP agegroupid=\"21\" agemin=\"12\" agemax=\"13\"/></AGEGROUPS>";
  std::string athletes =
      Athlete(1, "ONE", "<RESULTS>" + Result(1, 1, "place=\"1\" swimtime=\"00:01:00.00\"") + "</RESULTS>");
  Meet m = ReadMeet("course=\"LCM\"",
                    "<SESSIONS>" +
                        Session("number=\"1\"", Event(1, 1, "gender=\"F\"",
                                                      "distance=\"100\" stroke=\"FREE\" relaycount=\"1\"", groups)) +
                        "</SESSIONS><CLUBS><CLUB name=\"C\"><ATHLETES>" + athletes + "</ATHLETES></CLUB></CLUBS>",
                    "2.1");
  TRecordingPainter painter;
  auto outcome = Draw(painter, m, 0);
  EXPECT_TRUE(outcome.shown);
  EXPECT_TRUE(outcome.header.visible);
  EXPECT_NE(painter.Find("ONE, Ann"), nullptr);
}

// Event 3 has entries but no results, so the list shows entries, fastest entry time first, with
// heat and lane in the last column.
TEST(EventsList, EventWithoutResultsShowsEntriesByEntryTimeWithHeatAndLane) {
  Meet m = AgeGroupMeet();
  TRecordingPainter painter;
  auto outcome = Draw(painter, m, 2);
  ASSERT_TRUE(outcome.shown);
  EXPECT_FALSE(outcome.resultsMode);
  EXPECT_EQ(outcome.header.timeTitle, Text('S', 17));
  EXPECT_EQ(outcome.header.lastTitle, Text('V', 13));
  EXPECT_EQ(outcome.header.lastWidth, 70);
  EXPECT_EQ(outcome.header.lastAlign, app::TListHeader::Align::Left);
  // BRAVO entered faster and comes first.
  EXPECT_EQ(painter.TextsAt(5), (std::vector<std::string>{"BRAVO, Ann", "Team Blue", "2:10.00", "2 / 5"}));
  EXPECT_EQ(painter.TextsAt(20), (std::vector<std::string>{"ALPHA, Ann", "Team Blue", "2:20.00", "2 / 4"}));
  // Heat and lane are left aligned 10 past the end of the time column (375 + 10).
  EXPECT_EQ(painter.Find("2 / 5")->x, 385);
  EXPECT_EQ(painter.Find("2:10.00")->flags, app::kDrawRight);
}

// Four statuses: a placed result, an exhibition swim, a disqualification with a time, and a
// non-starter with no time.
TEST(EventsList, OnlyValidResultsDropsNonStartersKeepsExhibitionsAndItalicisesInvalidTimes) {
  std::string athletes =
      Athlete(1, "VALID", "<RESULTS>" + Result(1, 1, "place=\"1\" swimtime=\"00:01:00.00\"") + "</RESULTS>") +
      Athlete(2, "EXHIB", "<RESULTS>" + Result(2, 1, "status=\"EXH\" swimtime=\"00:01:01.00\"") + "</RESULTS>") +
      Athlete(3, "DISQ", "<RESULTS>" + Result(3, 1, "status=\"DSQ\" swimtime=\"00:01:02.00\"") + "</RESULTS>") +
      Athlete(4, "NOSTART", "<RESULTS>" + Result(4, 1, "status=\"DNS\"") + "</RESULTS>");
  Meet m = ReadMeet("course=\"LCM\"",
                    "<SESSIONS>" + Session("number=\"1\"", Event(1, 1, "gender=\"F\"")) +
                        "</SESSIONS><CLUBS><CLUB name=\"C\"><ATHLETES>" + athletes + "</ATHLETES></CLUB></CLUBS>",
                    "2.1");
  TRecordingPainter all;
  Draw(all, m, 0);
  EXPECT_NE(all.Find("NOSTART, Ann"), nullptr);
  // Without the filter every row is drawn. A DSQ time is italic, while an EXH time stays bold like
  // a valid one.
  EXPECT_EQ(all.Find("1:02.00")->flags, app::kDrawRight | app::kDrawItalic);
  EXPECT_EQ(all.Find("1:01.00")->flags, app::kDrawRight | app::kDrawBold);

  TRecordingPainter valid;
  // onlyValids is the last argument of Draw.
  Draw(valid, m, 0, -1, false, true);
  EXPECT_NE(valid.Find("VALID, Ann"), nullptr);
  EXPECT_NE(valid.Find("EXHIB, Ann"), nullptr);
  EXPECT_EQ(valid.Find("DISQ, Ann"), nullptr);
  EXPECT_EQ(valid.Find("NOSTART, Ann"), nullptr);

  // The numeric status codes that IsValidResultStatus accepts; every other code, including 99, is
  // refused.
  for (int status : {0, 1, 9, 10, 11}) EXPECT_TRUE(qbsw::IsValidResultStatus(status)) << status;
  for (int status : {2, 3, 4, 5, 6, 7, 8, 12, 99}) EXPECT_FALSE(qbsw::IsValidResultStatus(status)) << status;
}

// A 4 x 100 relay with 50 m splits: every leg has a middle split and an end split.
TEST(DetailLines, RelayOf4x100LcmWith50mSplitsShowsSwimmersLapsAndLegTimes) {
  std::string swimmers;
  for (int i = 1; i <= 4; ++i) swimmers += Athlete(i, "LEG" + std::to_string(i), "");
  std::string positions = "<RELAYPOSITIONS>";
  for (int i = 1; i <= 4; ++i)
    positions += "<RELAYPOSITION number=\"" + std::to_string(i) + "\" athleteid=\"" + std::to_string(i) + "\"/>";
  positions += "</RELAYPOSITIONS>";
  std::string splits = Splits({{50, "00:00:30.00"},
                               {100, "00:01:02.50"},
                               {150, "00:01:32.00"},
                               {200, "00:02:05.00"},
                               {250, "00:02:35.00"},
                               {300, "00:03:08.00"},
                               {350, "00:03:38.00"},
                               {400, "00:04:11.00"}});
  // The splits and relay positions sit inside the relay's RESULT, which the Result helper takes as
  // its inside.
  std::string relay = "<RELAYS><RELAY number=\"1\" gender=\"F\"><RESULTS>" +
                      Result(9, 1, "place=\"1\" swimtime=\"00:04:11.00\"", splits + positions) +
                      "</RESULTS></RELAY></RELAYS>";
  Meet m = ReadMeet(
      "course=\"LCM\"",
      "<SESSIONS>" +
          Session("number=\"1\"", Event(1, 1, "gender=\"F\"", "distance=\"100\" stroke=\"FREE\" relaycount=\"4\"")) +
          "</SESSIONS><CLUBS><CLUB name=\"C\"><ATHLETES>" + swimmers + "</ATHLETES>" + relay + "</CLUB></CLUBS>",
      "2.1");
  // A relay event shows its details even with the split box unchecked.
  TRecordingPainter painter;
  // split is left false on purpose; relays draw their details anyway.
  Draw(painter, m, 0);
  // c = 36, w = 197: names at 39, labels at 236, times at 318, laps at 370, leg times right at 228.
  const std::vector<std::string> legTimes{"1:02.50", "1:02.50", "1:03.00", "1:03.00"};
  for (int leg = 1; leg <= 4; ++leg) {
    const app::TPaintItem* name = painter.Find("LEG" + std::to_string(leg) + ", Ann");
    ASSERT_NE(name, nullptr) << leg;
    EXPECT_EQ(name->x, 39);
    // Names start at 39 and are clipped to 192.
    EXPECT_EQ(name->width, 192);
    // The leg's first split shares the name's line; the leg's end is on the next line.
    const app::TPaintItem* first = painter.Find(std::to_string(leg * 100 - 50) + "m:");
    const app::TPaintItem* end = painter.Find(std::to_string(leg * 100) + "m:");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(first->y, name->y);
    // The leg's end split is drawn one line of 15 below the swimmer's line.
    EXPECT_EQ(end->y, name->y + 15);
    EXPECT_EQ(end->x, 236);
    std::vector<std::string> endLine = painter.TextsAt(end->y);
    // The end line holds label, time, lap and leg time. Leg times are 62.50, 125.00 - 62.50,
    // 188.00 - 125.00 and 251.00 - 188.00.
    ASSERT_EQ(endLine.size(), 4u) << leg;
    EXPECT_EQ(endLine[3], legTimes[static_cast<size_t>(leg - 1)]);
    for (const auto& item : painter.Texts())
      if (item.y == end->y && item.text == legTimes[static_cast<size_t>(leg - 1)] && item.x == 228)
        EXPECT_EQ(item.flags, app::kDrawRight);
    // The first line holds name, label, time and lap, and no leg time.
    EXPECT_EQ(painter.TextsAt(first->y).size(), 4u);
  }
  // The lap at 100 m is 62.50 - 30.00 = 32.50, the third text on its line.
  EXPECT_EQ(painter.TextsAt(painter.Find("100m:")->y)[2], "(32.50)");
  // The first split's lap equals its time, because the race starts at zero.
  EXPECT_EQ(painter.TextsAt(painter.Find("50m:")->y).back(), "(30.00)");
  // The separator line under the details, from 5 to the end of the time column.
  ASSERT_EQ(painter.Lines().size(), 1u);
  // Its y is 5 + 14 below the last detail line, the 400m: line.
  EXPECT_EQ(painter.Lines()[0].x, 5);
  EXPECT_EQ(painter.Lines()[0].x2, 374);
  EXPECT_EQ(painter.Lines()[0].y, painter.Find("400m:")->y + 5 + 14);
}

// In this relay each leg ends at a split, so every swimmer's name shares its line with that leg's
// time and must stop before it.
TEST(DetailLines, ARelaySwimmersNameTooLongForItsLineEndsInAnEllipsisBeforeTheLegTime) {
  // 4 x 50 m with a split at every change: each swimmer's name shares its line with the leg time.
  std::string swimmers = Athlete(1, "SHORT", "");
  for (int i = 2; i <= 4; ++i) swimmers += Athlete(i, "AVERYLONGDOUBLEBARRELLEDNAME" + std::to_string(i), "");
  std::string positions = "<RELAYPOSITIONS>";
  for (int i = 1; i <= 4; ++i)
    positions += "<RELAYPOSITION number=\"" + std::to_string(i) + "\" athleteid=\"" + std::to_string(i) + "\"/>";
  positions += "</RELAYPOSITIONS>";
  std::string splits = Splits({{50, "00:00:31.00"}, {100, "00:01:02.00"}, {150, "00:01:33.00"}, {200, "00:02:04.00"}});
  Meet m = ReadMeet(
      "course=\"LCM\"",
      "<SESSIONS>" +
          Session("number=\"1\"", Event(1, 1, "gender=\"F\"", "distance=\"50\" stroke=\"FREE\" relaycount=\"4\"")) +
          "</SESSIONS><CLUBS><CLUB name=\"C\"><ATHLETES>" + swimmers + "</ATHLETES><RELAYS><RELAY number=\"1\" " +
          "gender=\"F\"><RESULTS>" + Result(9, 1, "place=\"1\" swimtime=\"00:02:04.00\"", splits + positions) +
          "</RESULTS></RELAY></RELAYS></CLUB></CLUBS>",
      "2.1");
  // This painter is built with 7, not the 6 used in the column tests, so the long names overflow.
  TRecordingPainter painter(7);
  Draw(painter, m, 0);
  const app::TPaintItem* shortName = painter.Find("SHORT, Ann");
  ASSERT_NE(shortName, nullptr);
  // An empty whole means the name was drawn uncut.
  EXPECT_TRUE(shortName->whole.empty());
  for (int leg = 2; leg <= 4; ++leg) {
    const std::string whole = "AVERYLONGDOUBLEBARRELLEDNAME" + std::to_string(leg) + ", Ann";
    const app::TPaintItem* name = nullptr;
    for (const auto& item : painter.Texts())
      if (item.whole == whole) name = &item;
    ASSERT_NE(name, nullptr) << leg;
    // A cut name ends in the three UTF-8 bytes of the ellipsis.
    EXPECT_EQ(name->text.substr(name->text.size() - 3), "\xE2\x80\xA6") << name->text;
    // The leg time is drawn right-aligned at its x: the name ends before it begins.
    const app::TPaintItem* legTime = painter.Find("31.00");
    ASSERT_NE(legTime, nullptr);
    EXPECT_EQ(legTime->y, shortName->y);
    // The name's right end must not pass the left end of the right-aligned leg time.
    EXPECT_LE(name->x + painter.TextWidth(name->text, app::kDrawLeft),
              legTime->x - painter.TextWidth("31.00", app::kDrawRight));
  }
}

// Five splits fill a first column of three and a second of two. Yard courses label distances with
// y: instead of m:.
TEST(DetailLines, FiveIndividualSplitsFillTwoColumnsThreeAndTwoAndYardsLabelEndInY) {
  std::string splits = Splits(
      {{50, "00:00:30.00"}, {100, "00:01:02.00"}, {150, "00:01:35.00"}, {200, "00:02:08.00"}, {250, "00:02:41.00"}});
  std::string athletes =
      Athlete(1, "SOLO", "<RESULTS>" + Result(1, 1, "place=\"1\" swimtime=\"00:03:14.00\"", splits) + "</RESULTS>");
  // The same meet is read as LCM and as SCY; only the label unit changes.
  for (const std::string course : {"LCM", "SCY"}) {
    Meet m = ReadMeet(
        "course=\"" + course + "\"",
        "<SESSIONS>" +
            Session("number=\"1\"", Event(1, 1, "gender=\"F\"", "distance=\"300\" stroke=\"FREE\" relaycount=\"1\"")) +
            "</SESSIONS><CLUBS><CLUB name=\"C\"><ATHLETES>" + athletes + "</ATHLETES></CLUB></CLUBS>",
        "2.1");
    const std::string unit = course == "SCY" ? "y:" : "m:";
    TRecordingPainter painter;
    // split is set to true, because an individual result shows its splits only when asked.
    Draw(painter, m, 0, -1, true);
    struct Expect {
      int distance, x, y;
      const char* lap;
    };
    // Row at 5, details start at 6: first column at x 39, the second w = 197 further right.
    for (const Expect& e :
         {Expect{50, 39, 21, "(30.00)"}, Expect{100, 39, 36, "(32.00)"}, Expect{150, 39, 51, "(33.00)"},
          Expect{200, 236, 21, "(33.00)"}, Expect{250, 236, 36, "(33.00)"}}) {
      // The first column's labels are at y 21, 36 and 51. The second column starts 197 further
      // right (39 + 197 = 236), and its rows start again at 21.
      const app::TPaintItem* label = painter.Find(std::to_string(e.distance) + unit);
      ASSERT_NE(label, nullptr) << course << e.distance;
      EXPECT_EQ(label->x, e.x) << e.distance;
      EXPECT_EQ(label->y, e.y) << e.distance;
      bool lapFound = false;
      for (const auto& item : painter.Texts())
        lapFound |= item.y == e.y && item.x == e.x - 3 + 137 && item.text == e.lap;
      EXPECT_TRUE(lapFound) << e.distance;
    }
    // After the details: start y 6 + 3 rows + 5, separator 14 below.
    ASSERT_EQ(painter.Lines().size(), 1u);
    // 6 + 3 * 15 + 5 = 56 is where the details end; the separator lies 14 below that, at 70.
    EXPECT_EQ(painter.Lines()[0].y, 6 + 45 + 5 + 14);
    // In a narrow list (participants page: right edge 344, left 45, w = 162) the second column
    // keeps clear of the first column's lap times.
    TRecordingPainter narrow;
    // The first result of event 1, drawn directly without the list around it.
    auto result = m.meet->GetEvents(lnx::kEventsByNumber, 0)->GetItem(0)->GetResults()->GetItem(0);
    // The arguments are the right edge, the left edge and the row's y. The return is where the
    // details end: 5 + 1 + 3 * 15 + 5 = 56.
    EXPECT_EQ(app::DrawDetailLines(narrow, *result, 344, 45, 5), 5 + 1 + 45 + 5);
    // The first label is 3 inside the left edge: 45 + 3 = 48.
    EXPECT_EQ(narrow.Find("50" + unit)->x, 48);
    // The second column starts at 45 + 190 + 3 = 238, not at 45 + 162 + 3, so it clears the lap
    // times of the first column.
    EXPECT_EQ(narrow.Find("200" + unit)->x, 45 + 190 + 3);
  }
}

// The found row is highlighted, and scrolled to by where it ends: rows with intermediate times
// are taller than a row, so the third of three athletes with five splits each ends far below
// three row heights.
TEST(EventsList, FoundRowIsHighlightedAndScrolledTo) {
  // foundRow 1 is the second row in place order, BRAVO.
  Meet m = AgeGroupMeet();
  TRecordingPainter painter;
  auto events = m.meet->GetEvents(lnx::kEventsByNumber, 0);
  app::TEventsListRequest request;
  request.event = events->GetItem(0);
  request.widths = kWidths;
  request.foundRow = 1;
  const app::TEventsListOutcome outcome = app::DrawEventsList(painter, request);
  EXPECT_EQ(painter.Find("BRAVO, Ann")->flags, app::kDrawHighlight);
  EXPECT_EQ(painter.Find("ALPHA, Ann")->flags, app::kDrawLeft);
  // The found row's end is counted from the list top: two rows of 15.
  EXPECT_EQ(outcome.foundRowEnd, 2 * 15);
  // The row ends at 315; two more rows make 345, and a 200-high view must scroll by 345 - 200 =
  // 145.
  EXPECT_EQ(app::FoundRowScrollPosition(21 * 15, 15, 200), 345 - 200);  // the 21st row with two below it
  // 45 + 30 = 75 fits inside 200, so no scroll is needed and -1 comes back. A -1 end also gives
  // -1.
  EXPECT_EQ(app::FoundRowScrollPosition(3 * 15, 15, 200), -1);
  EXPECT_EQ(app::FoundRowScrollPosition(-1, 15, 10), -1);

  const std::string splits = Splits(
      {{50, "00:00:30.00"}, {100, "00:01:02.00"}, {150, "00:01:35.00"}, {200, "00:02:08.00"}, {250, "00:02:41.00"}});
  std::string athletes;
  // Four swimmers, each with five splits. Their times of 3:11 to 3:14 set places 1 to 4, so the
  // row order follows the number.
  for (int i = 1; i <= 4; ++i)
    athletes +=
        Athlete(i, "SWIMMER" + std::to_string(i),
                "<RESULTS>" +
                    Result(i, 1, "place=\"" + std::to_string(i) + "\" swimtime=\"00:03:1" + std::to_string(i) + ".00\"",
                           splits) +
                    "</RESULTS>");
  Meet withSplits = ReadMeet(
      "course=\"LCM\"",
      "<SESSIONS>" +
          Session("number=\"1\"", Event(1, 1, "gender=\"F\"", "distance=\"300\" stroke=\"FREE\" relaycount=\"1\"")) +
          "</SESSIONS><CLUBS><CLUB name=\"C\"><ATHLETES>" + athletes + "</ATHLETES></CLUB></CLUBS>",
      "2.1");
  TRecordingPainter tall;
  request.event = withSplits.meet->GetEvents(lnx::kEventsByNumber, 0)->GetItem(0);
  request.split = true;
  // foundRow 2 is the third row, SWIMMER3; request keeps the widths set above.
  request.foundRow = 2;
  const app::TEventsListOutcome split = app::DrawEventsList(tall, request);
  EXPECT_EQ(tall.Find("SWIMMER3, Ann")->flags, app::kDrawHighlight);
  // The next row starts where the found row ends.
  EXPECT_EQ(split.foundRowEnd, tall.Find("SWIMMER4, Ann")->y - tall.Find("SWIMMER1, Ann")->y);
  // Five splits make each row far taller than a plain one, so three rows end beyond six row
  // heights.
  EXPECT_GT(split.foundRowEnd, 2 * 3 * split.rowHeight);  // twice what three plain rows take
}
