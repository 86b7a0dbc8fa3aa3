/*
 * Checks the lnx readers and writers that turn LENEX attribute text into integers, hundredths,
 * floats, booleans, dates, times and swim times, and back again. The readers are total: text that
 * does not match a form exactly gives 0, or kNoValue for the "or none" form, and never an error.
 * Where a form treats 0 as absent, the writer gives the empty string for it.
 */
#include <gtest/gtest.h>

#include "base/date_time.h"
#include "lenex/qb_attribute_forms.h"

using namespace lnx;

TEST(AttributeForms, ReadsEveryFormTotally) {
  EXPECT_EQ(ReadInteger("42"), 42);
  // Any trailing non-digit spoils the whole number, so "4x" reads as 0 and not as 4.
  EXPECT_EQ(ReadInteger("4x"), 0);
  EXPECT_EQ(ReadInteger(""), 0);
  EXPECT_EQ(ReadIntegerOrNone(""), kNoValue);
  EXPECT_EQ(ReadIntegerOrNone("+65"), 65);
  EXPECT_EQ(ReadIntegerOrNone("0"), 0);
  // 1250 hundredths are 12.5; going the other way, WriteHundredths turns 12.345 into 1234.5 and
  // rounds it up to "1235".
  EXPECT_DOUBLE_EQ(ReadHundredths("1250"), 12.5);
  EXPECT_DOUBLE_EQ(ReadFloat("3.25"), 3.25);
  // Only a point separates the decimals; a comma makes the text unreadable, so it gives 0.
  EXPECT_DOUBLE_EQ(ReadFloat("3,25"), 0);
  EXPECT_TRUE(ReadBoolean("TRUE"));
  EXPECT_TRUE(ReadBoolean("1"));
  EXPECT_FALSE(ReadBoolean("0"));
  EXPECT_FALSE(ReadBoolean("yes"));
}

TEST(AttributeForms, DatesAndTimesArePositional) {
  EXPECT_DOUBLE_EQ(ReadDate("2024-02-29"), qb::EncodeDate(2024, 2, 29));
  // 2023 is no leap year, so February 29 fails and reads as 0, while 2024-02-29 above is valid.
  EXPECT_DOUBLE_EQ(ReadDate("2023-02-29"), 0);
  // Each field must have its full width, so a one-digit month or day is rejected, just as "8:30"
  // is for times.
  EXPECT_DOUBLE_EQ(ReadDate("2024-2-9"), 0);
  EXPECT_DOUBLE_EQ(ReadTime("08:30"), qb::EncodeTime(8, 30, 0, 0));
  EXPECT_DOUBLE_EQ(ReadTime("8:30"), 0);
  EXPECT_DOUBLE_EQ(ReadTime("08:30:15"), qb::EncodeTime(8, 30, 15, 0));
  EXPECT_DOUBLE_EQ(ReadDateTime("2024-05-13T09:05:00"), qb::EncodeDate(2024, 5, 13) + qb::EncodeTime(9, 5, 0, 0));
}

TEST(AttributeForms, SwimTimes) {
  struct Case {
    const char* text;
    std::int32_t ms;
  } cases[] = {{"NT", kNoSwimTime}, {"nt", kNoSwimTime},     {"", 0},
               {"00:00:00.00", 0},  {"00:01:02.34", 62340}, {"01:00:00.00", 3600000},
               {"xx:00:59.99", 59990}};
  // "00:01:02.34" gives 1*60000 + 2*1000 + 34*10 = 62340 ms; "NT" in either case means no time,
  // while an empty text gives 0 and not kNoSwimTime.
  for (const auto& c : cases) EXPECT_EQ(ReadSwimTime(c.text), c.ms) << c.text;
  EXPECT_EQ(WriteSwimTime(62340), "00:01:02.34");
  EXPECT_EQ(WriteSwimTime(kNoSwimTime), "NT");
  EXPECT_EQ(WriteSwimTime(35999990), "09:59:59.99");
  // Hours are not cut to two digits: 123 hours print as "123", and a negative time prints as all
  // zeros.
  EXPECT_EQ(WriteSwimTime(123 * 3600000 + 62340), "123:01:02.34");
  EXPECT_EQ(WriteSwimTime(-5), "00:00:00.00");
}

TEST(AttributeForms, WritingRulesAndRemovals) {
  // Zero is written as the empty string, so the attribute drops out; the "or none" form writes 0
  // as "0" and puts "+" before positive values.
  EXPECT_EQ(WriteInteger(0), "");
  EXPECT_EQ(WriteInteger(-3), "-3");
  EXPECT_EQ(WriteIntegerOrNone(kNoValue), "");
  EXPECT_EQ(WriteIntegerOrNone(65), "+65");
  EXPECT_EQ(WriteIntegerOrNone(-12), "-12");
  EXPECT_EQ(WriteIntegerOrNone(0), "0");
  EXPECT_EQ(WriteHundredths(12.345), "1235");
  EXPECT_EQ(WriteFloat(0), "");
  EXPECT_EQ(WriteFloat(2.5), "2.5");
  EXPECT_EQ(WriteBoolean(true), "True");
  EXPECT_EQ(WriteDate(0), "");
  EXPECT_EQ(WriteDate(qb::EncodeDate(2009, 3, 7)), "2009-03-07");
  // WriteTime keeps hours and minutes only, so the 30 seconds vanish, while WriteDateTime below
  // keeps them.
  EXPECT_EQ(WriteTime(qb::EncodeTime(8, 5, 30, 0)), "08:05");
  EXPECT_EQ(WriteDateTime(qb::EncodeDate(2009, 3, 7) + qb::EncodeTime(8, 5, 30, 0)), "2009-03-07T08:05:30");
}

// The digits are written by hand into a buffer of the value's own: the ends of the ranges, and
// the zeros in front, as printf's forms put them.
TEST(AttributeForms, WritesTheEndsOfTheRanges) {
  EXPECT_EQ(WriteInteger(2147483647), "2147483647");
  EXPECT_EQ(WriteInteger(-2147483647 - 1), "-2147483648");
  EXPECT_EQ(WriteInteger(10), "10");
  EXPECT_EQ(WriteIntegerOrNone(2147483647), "+2147483647");
  // The largest time below kNoSwimTime needs three digits for its hours.
  EXPECT_EQ(WriteSwimTime(kNoSwimTime - 1), "596:31:23.64");
  EXPECT_EQ(WriteSwimTime(100 * 3600000), "100:00:00.00");
  EXPECT_EQ(WriteDate(qb::EncodeDate(7, 1, 2)), "0007-01-02");
  // A negative date gives a minus sign in front of a year padded to four digits.
  EXPECT_EQ(WriteDate(-700000), "-0017-06-18");
  EXPECT_EQ(WriteDateTime(qb::EncodeDate(999, 12, 31) + qb::EncodeTime(23, 59, 59, 0)), "0999-12-31T23:59:59");
  // IntegerText gives its digits through View.
  EXPECT_EQ(IntegerText(-40).View(), "-40");
}
