/*
 * Checks the person helpers. AgeAtDate is tried under each age calculation type, FormatPersonName
 * under combinations of layout flag bits, and NormalizeNationCode on outdated nation codes. The
 * Unicode helpers are checked for stripping accents and for changing case. Every test is a table
 * of inputs with the exact expected output, so a changed rule fails the single row named by its
 * input.
 */
#include "swim/qbsw_person.h"

#include <gtest/gtest.h>

#include "swim/qbsw_codes.h"
#include "swim/qbsw_unicode.h"

using namespace qbsw;
using qb::EncodeDate;

TEST(AgeAtDate, FiveCalculationTypes) {
  // The swimmer is born on 15 June 2000, and each pair of cases straddles the day on which the age
  // steps up in 2010. Year counts calendar years only, giving 10 on both 1 March and 31 December.
  // The other steps fall on 15 June for date, 1 October for por (10 to 11), 1 September for CanFnq
  // and 16 September for Lux (9 to 10).
  const qb::TDateTime born = EncodeDate(2000, 6, 15);
  struct Case {
    int type, year, month, day, age;
  } cases[] = {
      {kAgeCalcYear, 2010, 3, 1, 10},   {kAgeCalcYear, 2010, 12, 31, 10},
      {kAgeCalcDate, 2010, 6, 14, 9},   {kAgeCalcDate, 2010, 6, 15, 10},
      {kAgeCalcPor, 2010, 9, 30, 10},   {kAgeCalcPor, 2010, 10, 1, 11},
      {kAgeCalcCanFnq, 2010, 8, 31, 9}, {kAgeCalcCanFnq, 2010, 9, 1, 10},
      {kAgeCalcLux, 2010, 9, 15, 9},    {kAgeCalcLux, 2010, 9, 16, 10},
      {7, 2010, 1, 1, 10},  // unknown types count by year
  };
  for (const auto& c : cases)
    EXPECT_EQ(AgeAtDate(c.type, EncodeDate(c.year, c.month, c.day), born), c.age)
        << c.type << " " << c.year << "-" << c.month << "-" << c.day;
  // A birth date of 0 gives 99 instead of an age computed from the epoch.
  EXPECT_EQ(AgeAtDate(kAgeCalcDate, EncodeDate(2010, 1, 1), 0), 99);
}

TEST(PersonName, LayoutFlags) {
  // Most rows differ from a neighbouring row in one flag bit, so a change in what a bit does fails
  // only a few rows. Blank and padded parts are trimmed and dropped without leaving stray spaces
  // or commas, as the Smith, Jan-only and padded rows show.
  struct Case {
    const char *first, *second, *prefix, *last;
    unsigned flags;
    const char* text;
  } cases[] = {
      {"Jan", "", "van den", "Berg", 0x30, "VAN DEN BERG, Jan"},
      {"Jan", "", "van den", "Berg", 0x130, "VD BERG, Jan"},
      {"Jan", "", "Van Der", "Berg", 0x100, "vd Berg Jan"},
      {"Anna", "", "op den", "Bosch", 0x100, "od Bosch Anna"},
      {"Jan", "", "van den", "Berg", 0, "van den Berg Jan"},
      {"Jan", "Peter", "van den", "Berg", 0x02, "Jan Peter van den Berg"},
      {"Jan", "", "van den", "Berg", 0x28, "Berg van den, Jan"},
      {"Jan", "Peter", "van den", "Berg", 0x04, "Berg Peter Jan van den"},
      {"Jan", "Peter", "", "Berg", 0x82, "J. Berg"},
      {"Émile", "", "", "Noè", 0x92, "É. NOÈ"},
      {"Ива", "", "", "Архипенко", 0x30, "АРХИПЕНКО, Ива"},
      {"Jan", "", "van", "Berg", 0x18, "BERG van Jan"},  // prefix upper-cased only in the default order
      {"", "", "", "Smith", 0x30, "SMITH"},
      {"Jan", "", "", "", 0x20, "Jan"},
      {"  Jan  ", " ", "", "  Berg", 0x02, "Jan Berg"},
      {"Jan", "", "", "Berg", 0x80 | 0x20, "Berg, J."},
      {"", "", "", "Berg", 0x80, "Berg"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatPersonName(c.first, c.second, c.prefix, c.last, c.flags), c.text) << c.text;
}

TEST(NationCode, OutdatedCodesAreReplaced) {
  // Outdated codes in any case map to the current code, and both YUG and SCG become SRB. A code
  // that is already current comes back unchanged in its own case, so "ger" stays "ger", and empty
  // stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"CZ", "CZE"}, {"ch", "SUI"}, {"MGO", "MNE"}, {"PL", "POL"}, {"Rom", "ROU"},
      {"YUG", "SRB"}, {"SCG", "SRB"}, {"GER", "GER"}, {"ger", "ger"}, {"", ""}};
  for (const auto& [code, normal] : cases) EXPECT_EQ(NormalizeNationCode(code), normal) << code;
}

TEST(Unicode, PlainLettersAndCase) {
  // Accents are dropped and ligatures spelled out (Æ becomes AE), while Cyrillic is left as it is.
  const std::pair<const char*, const char*> plain[] = {
      {"Noè", "Noe"}, {"Müller", "Muller"}, {"Łódź", "Lodz"}, {"Ærø", "AEro"}, {"Архипенко", "Архипенко"},
      {"São Paulo", "Sao Paulo"}, {"", ""}};
  for (const auto& [text, expected] : plain) EXPECT_EQ(PlainLetters(text), expected) << text;
  // Upper-casing uses the full Unicode mapping, so ß becomes SS and the text grows by one byte.
  EXPECT_EQ(UpperCase("straße noè"), "STRASSE NOÈ");
  // Plain ASCII takes a shorter road; it must change case exactly as the Unicode one does.
  const std::string ascii = "Zoe O'Neil-Smith, 25m {x} @[a`z]\t~";
  // The characters just outside A–Z and a–z (@ [ ` { ~) are included, so the ASCII road must
  // change only letters.
  EXPECT_EQ(UpperCase(ascii), "ZOE O'NEIL-SMITH, 25M {X} @[A`Z]\t~");
  EXPECT_EQ(FoldCase(ascii), "zoe o'neil-smith, 25m {x} @[a`z]\t~");
  EXPECT_EQ(FoldCase("ÄBC"), "äbc");
  // Only case is ignored, not accents: "Emile" and "Émile" stay different.
  EXPECT_TRUE(EqualsAnyCase("ÉMILE", "émile"));
  EXPECT_FALSE(EqualsAnyCase("Emile", "Émile"));
  EXPECT_TRUE(StartsWithAnyCase("Semifinal", "SEMI"));
  EXPECT_EQ(FirstCharacter("Élan"), "É");
}
