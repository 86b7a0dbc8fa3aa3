/*
 * Checks the base helpers one by one: strict integer and float parsing, file-name parts, and the
 * day-number calendar, whose day 0 is 30.12.1899. It also covers eight-bit code pages to and from
 * UTF-8, a temporary file removed by its owner, and a progress meter that reports only rising
 * percents.
 */
#include <gtest/gtest.h>

#include "base/code_pages.h"
#include "base/date_time.h"
#include "base/qb_strings.h"
#include "base/read_progress.h"
#include "base/temp_files.h"

TEST(Strings, ParseNumbersStrictly) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {{"12", true, 12},   {" -7 ", true, -7},          {"+65", true, 65}, {"", false, 0},
               {"1x", false, 0},   {"2147483648", false, 0},     {"-2147483648", true, INT32_MIN}};
  // Blanks around the number and a plus sign are accepted, but trailing junk is not. The int range
  // is exact: 2147483648 overflows while -2147483648 fits.
  for (const auto& c : cases) {
    int v = 0;
    EXPECT_EQ(qb::TryParseInt(c.text, v), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(v, c.value) << c.text;
  }
  double d = 0;
  EXPECT_TRUE(qb::TryParseFloat("2.5", d));
  EXPECT_DOUBLE_EQ(d, 2.5);
  // A comma is no decimal separator here.
  EXPECT_FALSE(qb::TryParseFloat("2,5", d));
}

TEST(Strings, FileNamesAndExtensions) {
  EXPECT_EQ(qb::ExtractFileExtLower("/a/b/Results.LXF"), ".lxf");
  // A dot in a folder name is no extension.
  EXPECT_EQ(qb::ExtractFileExtLower("dir.x/noext"), "");
  EXPECT_EQ(qb::ExtractFileName("a\\b\\c.lef"), "c.lef");
}

TEST(DateTime, EncodesAndDecodesTheDayNumber) {
  EXPECT_DOUBLE_EQ(qb::EncodeDate(1899, 12, 30), 0);
  EXPECT_DOUBLE_EQ(qb::EncodeDate(2000, 1, 1), 36526);
  EXPECT_DOUBLE_EQ(qb::EncodeDate(2023, 2, 29), 0);  // invalid gives no date
  // The time part of a day number does not move DecodeDate to the next day, even at 23:59:59.
  auto p = qb::DecodeDate(qb::EncodeDate(2024, 2, 29) + qb::EncodeTime(23, 59, 59, 0));
  EXPECT_EQ(p.year, 2024);
  EXPECT_EQ(p.month, 2);
  EXPECT_EQ(p.day, 29);
  auto t = qb::DecodeTime(qb::EncodeTime(8, 30, 15, 0));
  EXPECT_EQ(t.hour, 8);
  EXPECT_EQ(t.minute, 30);
  EXPECT_EQ(t.second, 15);
  EXPECT_EQ(qb::DayOfWeek(qb::EncodeDate(2026, 12, 11)), 6);  // a Friday
}

TEST(CodePages, ConvertsEightBitTextToUtf8) {
  EXPECT_EQ(qb::CodePageToUtf8("M\xfcller", 1252), "Müller");
  EXPECT_EQ(qb::CodePageToUtf8("\x8a", 1250), "Š");
  EXPECT_EQ(qb::CodePageToUtf8("\xc0", 1251), "А");
  EXPECT_EQ(qb::Utf8OrWindows1252("Noè"), "Noè");
  EXPECT_EQ(qb::Utf8OrWindows1252("No\xe8"), "Noè");
  EXPECT_FALSE(qb::IsValidUtf8("\xc0\x80"));  // overlong
}

TEST(CodePages, Utf8ToWindows1252KeepsOnlyWhatItCanHold) {
  std::string out;
  EXPECT_TRUE(qb::TryUtf8ToWindows1252("No\xC3\xA8 \xE2\x82\xAC \xC5\xBD", out));  // Noè € Ž
  EXPECT_EQ(out, "No\xE8 \x80 \x8E");
  EXPECT_FALSE(qb::TryUtf8ToWindows1252("\xC5\x81ukasz", out));  // Ł
  EXPECT_FALSE(qb::TryUtf8ToWindows1252("\xD0\x90", out));       // А
  EXPECT_FALSE(qb::TryUtf8ToWindows1252("a\xC3", out)) << "broken UTF-8";
  EXPECT_EQ(qb::ToNfc("Noe\xCC\x80"), "No\xC3\xA8");
  EXPECT_EQ(qb::ToNfc("plain"), "plain");
}

TEST(TempFiles, TempFileIsRemovedByItsOwner) {
  std::string path;
  {
    qb::TTempFile f(qb::MakeUniqueTempFile("lapscope-t-", ".lef"));
    path = f.Path();
    ASSERT_FALSE(path.empty());
    std::string content;
    // The file exists, empty, as soon as the name is made, and it stays readable until its owner
    // goes out of scope.
    EXPECT_TRUE(qb::ReadWholeFile(path, content));
  }
  std::string content;
  EXPECT_FALSE(qb::ReadWholeFile(path, content));
}

TEST(ReadProgress, TellsOnlyRisingPercentsAndEndsAt100) {
  std::vector<int> told;
  qb::TProgressMeter meter([&](int percent) { told.push_back(percent); });
  meter.Report(3);  // before a total nothing can be said
  meter.SetTotal(200);
  // Reports stay below 100: 100 of 200 gives 49, 102 gives 50, and 200 and 500 give 99, so only
  // Finish tells 100. Falling or repeated percents, such as 1 and 2 giving 0 again or 50 after
  // 100, are dropped, and a second Finish adds nothing.
  for (std::int64_t done : {0, 1, 2, 100, 50, 102, 500, 200}) meter.Report(done);
  meter.Finish();
  meter.Finish();
  EXPECT_EQ(told, (std::vector<int>{0, 49, 50, 99, 100}));

  // A meter without a callback is inactive and ignores every call.
  qb::TProgressMeter silent;
  EXPECT_FALSE(silent.Active());
  silent.SetTotal(1);
  silent.Report(1);
  silent.Finish();
}
