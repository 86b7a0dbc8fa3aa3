/*
 * Checks three parsers of SDIF field text: age codes to bounds on the year of birth, the
 * distance-and-stroke field to a swim style, and a name field to a last and a first name. Each
 * test is a table of inputs with the values they must give.
 */
#include "import/sdif/sdif_codes.h"

#include <gtest/gtest.h>

// An age code gives ages taken from the year: "1112" in 2008 gives birth years 1996 to 1997, and
// UN or OV leaves that side at -1. With "UNOV", a total age picks a band instead: 72 gives 72-99
// (1936, 1909), both 100 and 119 give 100-119, 160 gives 160-199, and 400 has no upper age, so min
// stays -1.
TEST(SdifCodes, AgeCodesGiveYearsOfBirth) {
  struct Case {
    const char* code;
    int totalAge, year, max, min;
  } cases[] = {
      {"1112", 0, 2008, 1997, 1996},   {"UN10", 0, 2008, -1, 1998},     {"13OV", 0, 2008, 1995, -1},
      {"UNOV", 0, 2008, -1, -1},       {"    ", 0, 2008, -1, -1},       {"UNOV", 160, 2008, 1848, 1809},
      {"UNOV", 72, 2008, 1936, 1909},  {"UNOV", 100, 2008, 1908, 1889}, {"UNOV", 119, 2008, 1908, 1889},
      {"UNOV", 200, 2008, 1808, 1769}, {"UNOV", 400, 2008, 1608, -1},
  };
  for (const auto& c : cases) {
    const auto bounds = sdif::AgeCodeBounds(c.code, c.totalAge, c.year);
    EXPECT_EQ(bounds.max, c.max) << c.code << " " << c.totalAge;
    EXPECT_EQ(bounds.min, c.min) << c.code << " " << c.totalAge;
  }
}

// Four characters of distance and one of stroke. For relay strokes 6 and 7 the distance is split
// into legs, with stroke 1 or 5: " 2006" is 4 x 50, " 4007" is 4 x 100 and " 2506" is 5 x 50.
TEST(SdifCodes, DistanceAndStrokeGiveTheSwimStyle) {
  struct Case {
    const char* text;
    int distance, stroke, relayCount;
  } cases[] = {
      {"  501", 50, 1, 1}, {" 2004", 200, 4, 1}, {" 4005", 400, 5, 1},
      {" 2006", 50, 1, 4}, {" 4007", 100, 5, 4}, {" 2506", 50, 1, 5},  // 250 free relay: 5 x 50
  };
  for (const auto& c : cases) {
    const auto style = sdif::SwimStyleOfText(c.text);
    ASSERT_TRUE(style) << c.text;
    EXPECT_EQ(style->GetDistance(), c.distance) << c.text;
    EXPECT_EQ(style->GetStroke(), c.stroke) << c.text;
    EXPECT_EQ(style->GetRelayCount(), c.relayCount) << c.text;
  }
  // Refused: an empty field, four characters, a letter in the distance, a letter-only distance,
  // and a blank stroke.
  for (const char* bad : {"", "  50", " 50x1", "abcd1", "  50 "}) EXPECT_FALSE(sdif::SwimStyleOfText(bad)) << bad;
}

// The cases show that "*" and a trailing "(v)" with blanks are dropped. A comma splits the name,
// and failing that the first blank does. A single word becomes the last name with an empty first
// name.
TEST(SdifCodes, NamesSplitAtTheCommaOrTheFirstBlank) {
  struct Case {
    const char* field;
    const char* last;
    const char* first;
  } cases[] = {
      {"Smith*, John (v)   ", "Smith", "John"},
      {"Davis, Lyla*", "Davis", "Lyla"},
      {"Кравцова, Яна Станиславовна", "Кравцова", "Яна Станиславовна"},
      {"Van Der Berg Anna", "Van", "Der Berg Anna"},
      {"Cher", "Cher", ""},
  };
  for (const auto& c : cases) {
    const auto name = sdif::SplitPersonName(c.field);
    EXPECT_EQ(name.last, c.last) << c.field;
    EXPECT_EQ(name.first, c.first) << c.field;
  }
}
