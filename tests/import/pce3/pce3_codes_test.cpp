// The codes and fixed columns of the PCE 3 tables.
#include "import/pce3/pce3_codes.h"

#include <gtest/gtest.h>

#include "swim/qbsw_codes.h"
#include "swim/qbsw_swim_time.h"

using namespace pce3;
using namespace qbsw;

// Each row pairs a two-character event code with the style it must give. A distance of 0 means
// StyleOfEventCode must return no value: this covers codes with no style ("17", "74"), a
// one-character code, a leading blank and a non-digit.
TEST(Pce3Codes, EventCodes) {
  struct Case {
    const char* code;
    int relayCount, distance, stroke, gender;  // distance 0: no style
  } cases[] = {
      {"02", 1, 100, kStrokeFree, kGenderFemale},
      {"62", 1, 100, kStrokeBack, kGenderMale},
      {"36", 4, 100, kStrokeMedley, kGenderMixed},
      {"85", 10, 100, kStrokeFree, kGenderMixed},
      {"88", 4, 100, kStrokeFree, kGenderMixed},
      {"39", 4, 25, kStrokeMedley, kGenderFemale},
      {"41", 1, 200, kStrokeMedley, kGenderFemale},
      {"99", 6, 50, kStrokeFree, kGenderMale},
      {"57", 1, 1000, kStrokeFree, kGenderMale},
      {"17", 0, 0, 0, 0},
      {"74", 0, 0, 0, 0},
      {"7", 0, 0, 0, 0},
      {" 2", 0, 0, 0, 0},
      {"x1", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    std::optional<TPce3Style> style = StyleOfEventCode(c.code);
    // ASSERT rather than EXPECT, so a missing or unexpected style ends the test before style is
    // dereferenced below.
    ASSERT_EQ(style.has_value(), c.distance != 0) << c.code;
    if (!style) continue;
    EXPECT_EQ(style->relayCount, c.relayCount) << c.code;
    EXPECT_EQ(style->distance, c.distance) << c.code;
    EXPECT_EQ(style->stroke, c.stroke) << c.code;
    EXPECT_EQ(style->gender, c.gender) << c.code;
  }
}

TEST(Pce3Codes, RoundsDatesTimesAndColumns) {
  // Digits and letters each select a round. "S" and an empty letter both end at kRoundTim.
  EXPECT_EQ(RoundOfLetter("2"), kRoundSem);
  EXPECT_EQ(RoundOfLetter("4"), kRoundQua);
  EXPECT_EQ(RoundOfLetter("B"), kRoundSop);
  EXPECT_EQ(RoundOfLetter("F"), kRoundFin);
  EXPECT_EQ(RoundOfLetter("S"), kRoundTim);
  EXPECT_EQ(RoundOfLetter(""), kRoundTim);

  // DateAt reads eight digits as day, month and year from the 1-based column 3. A string too short
  // for eight digits and an impossible day, the 31st of June, both give 0.
  EXPECT_EQ(DateAt("xx21062026", 3), qb::EncodeDate(2026, 6, 21));
  EXPECT_EQ(DateAt("xx3106202", 3), 0);
  EXPECT_EQ(DateAt("xx31062026", 3), 0);
  // TimeAt reads seven digits from column 3. "0012345" gives 83450, which is 1:23.45 written with
  // three decimals, and "0003050" gives 30500 (30.50).
  EXPECT_EQ(TimeAt("ab0012345", 3), 83450);
  EXPECT_EQ(TimeAt("ab0003050", 3), 30500);
  // Blanks, or a line that ends before the column, give kNoSwimTime rather than 0.
  EXPECT_EQ(TimeAt("ab       ", 3), kNoSwimTime);
  EXPECT_EQ(TimeAt("ab", 3), kNoSwimTime);

  // Columns are characters, also in UTF-8 text; a line may end before them.
  EXPECT_EQ(Columns("L\xC3\xA9"
                    "a  Paris",
                    1, 3),
            "L\xC3\xA9"
            "a");
  EXPECT_EQ(Columns("L\xC3\xA9"
                    "a  Paris",
                    6, 10),
            "Paris");
  // Columns are 1-based and inclusive. An end past the line is cut at the line's end. A start past
  // the end, or a start of 0, gives an empty string.
  EXPECT_EQ(Columns("abc", 2, 10), "bc");
  EXPECT_EQ(Columns("abc", 5, 10), "");
  EXPECT_EQ(Columns("abc", 0, 2), "");
}
