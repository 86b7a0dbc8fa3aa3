// The code rules of DSV texts: strokes and swim styles, rounds, age classes, dates and times.
#include <gtest/gtest.h>

#include "base/date_time.h"
#include "import/dsv/dsv_meet.h"
#include "import/dsv/vnt_lenex_converter_dsv45.h"
#include "swim/qbsw_swim_time.h"

using namespace dsv;

// Codes of one or two letters match without regard to case, so "rü" and "RÜ" both give 2. Unknown
// codes, empty text and whole words such as "FREI" give 0.
TEST(DsvCodes, StrokeTexts) {
  const std::pair<const char*, int> cases[] = {
      {"F", 1},  {"S", 4},  {"R", 2},  {"B", 3},  {"L", 5}, {"RÜ", 2}, {"rü", 2},
      {"br", 3}, {"DE", 4}, {"LA", 5}, {"KI", 1}, {"X", 0}, {"", 0},   {"FREI", 0},
  };
  for (const auto& [text, stroke] : cases) EXPECT_EQ(StrokeOfText(text), stroke) << text;
}

// An optional relay count comes before the distance as "4x", "4*" or "4 x". A bare "x" counts as
// one swimmer. A stroke code it does not know gives distance 0 and stroke 0.
TEST(DsvCodes, SwimStyleTexts) {
  struct TCase {
    const char* text;
    int distance, stroke, relayCount;
  };
  const TCase cases[] = {
      {"100 F W", 100, 1, 1}, {"4x100 L", 100, 5, 4}, {"4*50 F", 50, 1, 4}, {"4 x 200 RÜ M", 200, 2, 4},
      {"x50 F", 50, 1, 1},    {"100 Q", 0, 0, 1},     {"", 0, 0, 1},
  };
  for (const TCase& c : cases) {
    const qbsw::TQbSwSwimStyle style = SwimStyleOfText(c.text);
    EXPECT_EQ(style.GetDistance(), c.distance) << c.text;
    EXPECT_EQ(style.GetStroke(), c.stroke) << c.text;
    EXPECT_EQ(style.GetRelayCount(), c.relayCount) << c.text;
  }
}

TEST(DsvCodes, RoundsDatesAndTimes) {
  EXPECT_EQ(RoundTypeOfLetter("F"), "FIN");
  EXPECT_EQ(RoundTypeOfLetter("v"), "PRE");
  EXPECT_EQ(RoundTypeOfLetter("Z"), "SEM");
  EXPECT_EQ(RoundTypeOfLetter("A"), "SOF");
  EXPECT_EQ(RoundTypeOfLetter("E"), "TIM");
  // Two-digit years go to 2007 for "07" and 1951 for "51". Impossible dates such as 31 February
  // give 0.
  EXPECT_EQ(DateOfText("12.05.07"), qb::EncodeDate(2007, 5, 12));
  EXPECT_EQ(DateOfText("12.05.51"), qb::EncodeDate(1951, 5, 12));
  EXPECT_EQ(DateOfText("31.12.2025"), qb::EncodeDate(2025, 12, 31));
  EXPECT_EQ(DateOfText("31.02.2025"), 0);
  EXPECT_EQ(DateOfText(""), 0);
  EXPECT_EQ(TimeOfDayOfText("09:30"), qb::EncodeTime(9, 30, 0, 0));
  // 62340 is 1:02.34 in milliseconds. The hours part may be left out, and an all-zero time gives 0
  // like empty text.
  EXPECT_EQ(SwimTimeOfText("00:01:02,34"), qbsw::SwimTimeToLegacy(62340));
  EXPECT_EQ(SwimTimeOfText("1:02,34"), qbsw::SwimTimeToLegacy(62340));
  EXPECT_EQ(SwimTimeOfText(""), 0);
  EXPECT_EQ(SwimTimeOfText("00:00:00,00"), 0);
}

TEST(DsvCodes, AgeClassTexts) {
  struct TCase {
    const char* text;
    int min, max;
  };
  const TCase cases[] = {
      {"AK 25", 1979, 1983},   {"AK 80+", -1, 1928},    {"AK:30", 1974, 1978},    {"JG 1990 1992", 1990, 1992},
      {"JG 1990", 1990, 1990}, {"JG 0 1990", -1, 1990}, {"JG 1990 9999", -1, -1}, {"offen", -1, -1},
  };
  for (const TCase& c : cases) {
    // The meet year 2008 sets the AK ranges: "AK 25" gives a maximum of 2008-25 = 1983 and a
    // minimum four years earlier, 1979. "80+" leaves the lower bound at -1. A JG bound of 0 is
    // open (-1), and "JG 1990 9999" and "offen" give -1 on both sides.
    const TDsvAgeClass ages = AgeClassOfText(c.text, 2008);
    EXPECT_EQ(ages.min, c.min) << c.text;
    EXPECT_EQ(ages.max, c.max) << c.text;
  }
}
