// The one lookup rule per code list, and the free-text parsers that read any case on top.
#include <gtest/gtest.h>

#include "swim/qbsw_codes.h"
#include "swim/qbsw_language.h"

using namespace qbsw;

TEST(CodeLists, LookupRulePerList) {
  struct Case {
    TQbSwCodeList list;
    const char* text;
    int code;
  } cases[] = {
      {TQbSwCodeList::Course, "SCM", 2},
      {TQbSwCodeList::Course, "scm", 0},
      {TQbSwCodeList::ResultStatus, "DSQ", 2},
      {TQbSwCodeList::ResultStatus, "SICK", 12},
      {TQbSwCodeList::ResultStatus, "dns", 0},
      {TQbSwCodeList::AgeCalc, "por", 2},
      {TQbSwCodeList::AgeCalc, "YEAR", 0},
      {TQbSwCodeList::HeatStatus, "official", 3},
      {TQbSwCodeList::ClubType, "NATIONALTEAM", 6},
      {TQbSwCodeList::ClubType, "", 0},
      {TQbSwCodeList::TimeStandardListType, "maximum", 0},
      {TQbSwCodeList::TimeStandardListType, "minimum", 1},
      {TQbSwCodeList::TimeStandardListType, "LEVEL", 3},
      {TQbSwCodeList::Timing, "MANUAL1", 3},
      {TQbSwCodeList::Timing, "SEMIAUTOMATIC", 4},
      {TQbSwCodeList::Technique, "kick", 0},
      {TQbSwCodeList::MeetType, "sui.junior", 2},
      {TQbSwCodeList::QualRelayMode, "Both", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(LookupCode(c.list, c.text), c.code) << c.text;
  EXPECT_EQ(ExchangeCode(TQbSwCodeList::Round, 9), "FIN");
  EXPECT_EQ(ExchangeCode(TQbSwCodeList::Course, 99), "");
  EXPECT_EQ(ExchangeCode(TQbSwCodeList::FeeType, 0), "CLUB");
  EXPECT_EQ(CodeListSize(TQbSwCodeList::ResultStatus), 13);
  // The parsers of free text ignore case where the exchange lookup does not.
  const TQbSwLanguage& texts = TQbSwLanguage::Instance();
  EXPECT_EQ(texts.TechniqueFromText("kick"), 1);
  EXPECT_EQ(texts.CourseFromText("scm"), 2);
  EXPECT_EQ(texts.StatusFromText("DSQ"), 2);
  EXPECT_EQ(texts.StatusFromText("dsq"), 0);
}
