/*
 * Checks the free-text parsers of TQbSwLanguage for course, gender, stroke, round, technique and
 * result status, each as a table of text and expected code, where 0 means the text was not
 * recognized. The Parsers fixture comes from FreshLanguage and gives each test its own language
 * texts. Install replaces translated names and codes by key, and after Install({}) the English
 * answers come back, so the last tests can show that translated names are compared before the
 * exchange codes.
 */
#include <gtest/gtest.h>

#include "swim/qbsw_language.h"
#include "swim_test_support.h"

using namespace qbsw;
using swim_test::FreshLanguage;

using Parsers = FreshLanguage;

// One row of a parser table: the input text and the code the parser must return for it.
struct ParseCase {
  const char* text;
  int code;
};

TEST_F(Parsers, Course) {
  const ParseCase cases[] = {{"25", 2},   {"s", 2},      {"y", 3},   {"50", 1},   {"L", 1},     {"25y", 3},
                             {"33M", 4},  {"ow", 7},     {"OPEN", 7}, {"scm20", 6}, {"LCM", 1}, {"", 0},
                             {"short", 0}};
  for (const auto& c : cases) EXPECT_EQ(Lang().CourseFromText(c.text), c.code) << c.text;
  // Items are split at commas with the spaces around them trimmed, and each item sets bit 1 <<
  // code: LCM is 1, 25 is 2 and OW is 7, so the mask is 2 | 4 | 128 = 134.
  EXPECT_EQ(Lang().CourseSetFromText("LCM, 25 ,OW"), (1u << 1) | (1u << 2) | (1u << 7));
  EXPECT_EQ(Lang().CourseSetFromText(""), 0u);
  // An empty list gives 0, but an unrecognized item still sets bit 0 because its code is 0.
  EXPECT_EQ(Lang().CourseSetFromText("xyz"), 1u);  // an unknown item is code 0
}

TEST_F(Parsers, Gender) {
  // Digits are taken only up to 3, so "4" gives 0. "fem" is accepted as women while "Femme" gives
  // 0, so words are matched against a list and not by prefix.
  const ParseCase cases[] = {{"1", 1},      {"3", 3},   {"4", 0},    {"w", 2},     {"Female", 2}, {"V", 2},
                             {"fem", 2},    {"D", 2},   {"h", 1},    {"MALE", 1},  {"men", 1},    {"Women", 2},
                             {"mixed", 3},  {"m", 1},   {"F", 2},    {"x", 3},     {"All", 0},    {"", 0},
                             {"Femme", 0}};
  for (const auto& c : cases) EXPECT_EQ(Lang().GenderFromText(c.text), c.code) << c.text;
}

TEST_F(Parsers, Stroke) {
  const ParseCase cases[] = {
      {"IM", 5},       {"i.m.", 5},         {"BA", 2},      {"Fr", 1},     {"bu", 4},         {"BR", 3},
      {"FREE", 1},     {"medley", 5},       {"XX", 0},      {"UNKNOWN", 0}, {"Breaststroke", 3}, {"brst", 3},
      {"Backstroke", 2}, {"Butterfly", 4},  {"Freestyle", 1}, {"Ind Med", 5}, {"Free Medley", 5}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(Lang().StrokeFromText(c.text), c.code) << c.text;
}

TEST_F(Parsers, Round) {
  // "F", "FI" and "final" give 9 but "FINALS" gives 0, and "HEAT" gives 2 but "Heats" gives 0.
  // Round words therefore match only in the listed forms, though short forms such as "semi" and
  // "t" are among them.
  const ParseCase cases[] = {{"", 0},       {"F", 9},      {"FI", 9},       {"final", 9},  {"FINALS", 0},
                             {"SEMIFINAL", 6}, {"semi", 6}, {"HEAT", 2},     {"Heats", 0},  {"Prelims", 2},
                             {"Series", 2}, {"TIM", 1},     {"t", 1},        {"sos", 7},    {"A", 8},
                             {"ceremony", 10}, {"B", 11},   {"Q", 4},        {"xyz", 0}};
  for (const auto& c : cases) EXPECT_EQ(Lang().RoundFromText(c.text), c.code) << c.text;
}

TEST_F(Parsers, TechniqueAndLenexStatus) {
  const ParseCase techniques[] = {{"KICK", 1}, {"start", 2}, {"Turn", 3}, {"", 0}, {"PULL", 0}};
  for (const auto& c : techniques) EXPECT_EQ(Lang().TechniqueFromText(c.text), c.code) << c.text;
  const ParseCase statuses[] = {{"DSQ", 2}, {"EXH", 1}, {"DNS", 3}, {"WDR", 6},  {"SUI.DSQ10", 7},
                                {"SICK", 12}, {"dsq", 0}, {"", 0},   {"RJC", 0}};
  for (const auto& c : statuses) EXPECT_EQ(Lang().StatusFromText(c.text), c.code) << c.text;
}

TEST_F(Parsers, TranslatedNamesMatchInAnyCaseAndScript) {
  // Each key holds a semicolon list indexed by code, so "Мужчины" is gender 1. Empty entries, as
  // in the code lists, must not make empty input match.
  Install({{"#QbSwLanguage.GenderNames", "Все;Мужчины;Женщины;Смешанные"},
           {"#QbSwLanguage.GenderCodes", ";Ч;Ж;"},
           {"#QbSwLanguage.StrokeCodes", ";Fr;;Br;;"}});
  EXPECT_EQ(Lang().GenderFromText("МУЖЧИНЫ"), 1);
  EXPECT_EQ(Lang().GenderFromText("ж"), 2);
  EXPECT_EQ(Lang().GenderFromText(""), 0);  // the empty translated code of index 3 matches nothing
  // The empty stroke codes of the translated list give 0 for empty text, just as the gender codes
  // do.
  EXPECT_EQ(Lang().StrokeFromText(""), 0);
  EXPECT_EQ(Lang().StrokeFromText("br"), 3);
}

TEST_F(Parsers, GenderAnswersFollowTheLanguage) {
  // The English code "M" is a man; a language naming the mixed group "M" makes it mixed (its
  // names are compared before the exchange codes), and going back makes it a man again.
  EXPECT_EQ(Lang().GenderFromText("M"), 1);
  // The mixed group sits at index 3 of the names, so "M" and "m" both give 3 while this language
  // is installed.
  Install({{"#QbSwLanguage.GenderNames", "All;Men;Women;M"}});
  EXPECT_EQ(Lang().GenderFromText("M"), 3);
  EXPECT_EQ(Lang().GenderFromText("m"), 3);
  Install({});
  EXPECT_EQ(Lang().GenderFromText("M"), 1);
}
