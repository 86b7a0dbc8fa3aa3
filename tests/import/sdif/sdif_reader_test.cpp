/*
 * Tests how a text encoding is chosen and converted, how SDIF record fields are read by character
 * column, how file text is split into records, and what the reader takes from the header, meet,
 * team and D0 records. Input comes as text, as a plain file or as the first entry of a zip.
 * Records are built with the column helpers of sdif_lines.h, so every expected column follows
 * those helpers. The last test runs over real data files only when some are present.
 */
#include "import/sdif/sdif_reader.h"

#include <gtest/gtest.h>

#include "base/text_encoding.h"
#include "import/sdif/sdif_lines.h"
#include "lenex/container/zip_writer.h"
#include "test_support.h"

using qb::TTextEncoding;
using namespace sdif_test;

// Under Auto, bytes that are valid UTF-8 stay UTF-8, including pure ASCII. Other bytes are
// resolved to Windows-1251 or Windows-1252, as each case's label gives.
TEST(TextEncoding, AutoPicksUtf8ThenCyrillicThenWestern) {
  struct Case {
    const char* name;
    std::string bytes;
    TTextEncoding expected;
  } cases[] = {
      {"plain ASCII", "Davis, Lyla", TTextEncoding::Utf8},
      {"valid UTF-8 Cyrillic", "Кравцова, Яна", TTextEncoding::Utf8},
      {"Windows-1251 names", "\xCA\xF0\xE0\xE2\xF6\xEE\xE2\xE0, \xDF\xED\xE0 Smith, John", TTextEncoding::Windows1251},
      {"Windows-1252 umlauts", "M\xFCller, J\xF6rg  Jos\xE9 Mu\xF1oz", TTextEncoding::Windows1252},
  };
  // The case name is streamed into each failure message so a failing row can be told apart from
  // the others.
  for (const auto& c : cases) EXPECT_EQ(qb::ResolveTextEncoding(c.bytes, TTextEncoding::Auto), c.expected) << c.name;
  // A choice other than auto is taken as it is.
  EXPECT_EQ(qb::ResolveTextEncoding("Davis", TTextEncoding::Windows1250), TTextEncoding::Windows1250);
  // Auto is resolved inside TextToUtf8 as well, so the same bytes as the Windows-1251 case convert
  // without naming a code page.
  EXPECT_EQ(qb::TextToUtf8("\xCA\xF0\xE0\xE2\xF6\xEE\xE2\xE0", TTextEncoding::Auto), "Кравцова");
  EXPECT_EQ(qb::TextToUtf8("M\xFCller", TTextEncoding::Auto), "Müller");
  // With an explicit code page, the bytes are read in that page and not resolved again.
  EXPECT_EQ(qb::TextToUtf8("\xA3\xF3\x64\x9F", TTextEncoding::Windows1250), "Łódź");
  // UTF-8 chosen for bytes that are not: no invalid UTF-8 goes on.
  EXPECT_EQ(qb::TextToUtf8("M\xFCller", TTextEncoding::Utf8), "Müller");
}

// Each listed encoding must come back from its own display name. Typed names are also taken in
// other spellings and cases: utf8, CP1251, a bare 1250, AUTO.
TEST(TextEncoding, NamesAsShownAndTyped) {
  for (TTextEncoding e : qb::TextEncodings()) EXPECT_EQ(qb::TextEncodingOfName(qb::TextEncodingName(e)), e);
  EXPECT_EQ(qb::TextEncodingOfName("utf8"), TTextEncoding::Utf8);
  EXPECT_EQ(qb::TextEncodingOfName("CP1251"), TTextEncoding::Windows1251);
  EXPECT_EQ(qb::TextEncodingOfName("1250"), TTextEncoding::Windows1250);
  EXPECT_EQ(qb::TextEncodingOfName("AUTO"), TTextEncoding::Auto);
  // An unknown or empty name yields an empty result rather than a fallback encoding.
  EXPECT_FALSE(qb::TextEncodingOfName("latin1"));
  EXPECT_FALSE(qb::TextEncodingOfName(""));
}

// Columns count characters, not bytes, so the 13-character Cyrillic name at column 5 leaves the
// date at column 21 where it would be for ASCII text.
TEST(SdifRecord, FieldsCountCharactersAndReadTotally) {
  sdif::TSDifRecord record("D0  Кравцова, Яна   0530201411FF      DQ 0:37.80   28.1112x");
  EXPECT_EQ(record.Code(), "D0");
  EXPECT_EQ(record.Text(5, 13), "Кравцова, Яна");
  EXPECT_EQ(record.Date(21), qb::EncodeDate(2014, 5, 30));
  EXPECT_EQ(record.Integer(29, 2), 11);
  EXPECT_EQ(record.Text(31, 2), "FF");
  EXPECT_EQ(record.SwimTime(33), 0);  // "DQ" is no time
  EXPECT_EQ(record.SwimTime(41), 378000);
  EXPECT_EQ(record.SwimTime(49), 281010);
  // A number field whose characters are not all digits reads as zero rather than as its leading
  // digits.
  EXPECT_EQ(record.Integer(57, 3), 0);  // "12x" is no number
  EXPECT_EQ(record.Text(150, 30), "");  // beyond the line: blank, cut at column 160
  // The record is padded with blanks to 160 columns and cut there, so Raw at column 159 returns
  // exactly the two padding blanks.
  EXPECT_EQ(record.Raw(159, 5), "  ");

  // Date parts that are not numbers take December, the 31st and 1899; a blank field is no date.
  EXPECT_EQ(sdif::TSDifRecord("xx052024").Date(1), qb::EncodeDate(2024, 12, 5));
  // The day field is blank here, so the day is taken as the 31st.
  EXPECT_EQ(sdif::TSDifRecord("05  2024").Date(1), qb::EncodeDate(2024, 5, 31));
  EXPECT_EQ(sdif::TSDifRecord("  0230202").Date(3), 0);  // 30 February: no date
  EXPECT_EQ(sdif::TSDifRecord("").Date(1), 0);
  // A 170-character line still ends at column 160: columns 158 to 160 give three characters.
  EXPECT_EQ(sdif::TSDifRecord(std::string(170, 'x')).Raw(158, 10), "xxx");
}

// Each case has to give the same three records. Empty lines are dropped, a final line without a
// break is kept, and a leading UTF-8 byte-order mark is not part of the first code.
TEST(SdifFile, SplitsAtEveryKindOfLineBreak) {
  const std::string a = Header(), b = Meet(), c = Team("ABCD", "Aqua");
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"CR LF", Join({a, b, c})},        {"LF", Join({a, b, c}, "\n")},
      {"CR", Join({a, b, c}, "\r")},     {"mixed, empty lines, no final break", a + "\n\r\n" + b + "\r" + c},
      {"short lines", "A0\r\nB1\r\nC1"}, {"byte-order mark", "\xEF\xBB\xBF" + Join({a, b, c}, "\n")},
  };
  for (const auto& test : cases) {
    sdif::TSDifFile file(test.text, TTextEncoding::Auto);
    // ASSERT rather than EXPECT, so Record(0) to Record(2) are not read when the count is wrong.
    ASSERT_EQ(file.Count(), 3) << test.name;
    EXPECT_EQ(file.Record(0).Code(), "A0") << test.name;
    EXPECT_EQ(file.Record(1).Code(), "B1") << test.name;
    EXPECT_EQ(file.Record(2).Code(), "C1") << test.name;
  }
  // An index past the last record gives an empty record, not a failure.
  EXPECT_EQ(sdif::TSDifFile(Join({a, b}), TTextEncoding::Auto).Record(7).Code(), "");
}

// Records are numbered from 0 in file order: header 0, meet 1, first team 2, then the two D0
// records, so the second team is record 5.
TEST(SdifReader, IndexesTeamsAndFindsTheCourse) {
  const std::string d0NoCourse = Line({{1, "D0"}, {12, "Davis, Lyla"}});
  const std::string d0Short = Line({{1, "D0"}, {12, "Davis, Lyla"}, {97, "L"}, {124, "S"}});
  const std::string d0Long = Line({{1, "D0"}, {12, "Ma, Sum"}, {97, "L"}});
  sdif::TSDifReader reader;
  reader.ReadText(
      Join({Header(), Meet(), Team("R5AC", "Academy", "X"), d0NoCourse, d0Short, Team("GALI", "Gators"), d0Long}),
      TTextEncoding::Auto);
  ASSERT_TRUE(reader.HasHeader());
  EXPECT_EQ(reader.FileCode(), 2);
  EXPECT_EQ(reader.SourceVersion(), "V3");
  EXPECT_EQ(reader.SoftwareName(), "Test Meet Manager");
  EXPECT_EQ(reader.SoftwareVersion(), "9.1");
  EXPECT_EQ(reader.MeetName(), "Spring Open");
  EXPECT_EQ(reader.MeetCity(), "Fresno");
  EXPECT_EQ(reader.MeetCountry(), "USA");
  EXPECT_EQ(reader.MeetStart(), qb::EncodeDate(2024, 5, 20));
  EXPECT_EQ(reader.MeetEnd(), qb::EncodeDate(2024, 5, 21));
  ASSERT_EQ(reader.ClubIndex().size(), 2u);
  EXPECT_EQ(reader.ClubIndex()[0].code, "R5ACX");
  EXPECT_EQ(reader.ClubIndex()[0].record, 2);
  EXPECT_EQ(reader.ClubIndex()[1].code, "GALI ");
  EXPECT_EQ(reader.ClubIndex()[1].record, 5);
  // The first D0 that names a course decides it.
  EXPECT_EQ(reader.MeetCourse(), 2);
  EXPECT_EQ(reader.MeetCourseLetter(), 'S');

  sdif::TSDifReader notSdif;
  // The header comes second here, so the file is not taken as SDIF: no header, file code 0 and no
  // team index, although both records are present.
  notSdif.ReadText(Join({Meet(), Header()}), TTextEncoding::Auto);
  EXPECT_FALSE(notSdif.HasHeader());
  EXPECT_EQ(notSdif.FileCode(), 0);
  EXPECT_TRUE(notSdif.ClubIndex().empty());
}

// The same Windows-1251 text is read once from a .cl2 file and once as the only entry of a zip.
// Auto detection and the team name at column 18 must agree for both.
TEST(SdifReader, ReadsFilesAndTheFirstEntryOfAZip) {
  testing_support::ScratchDir dir;
  const std::string text = Join({Header(), Meet(), Team("ABCD", "\xC4\xE5\xEB\xFC\xF4\xE8\xED")}, "\n");
  const std::string zip = dir.File("results.zip");
  ASSERT_TRUE(lnx::WriteZipWithOneEntry(zip, "meet.sd3", text, nullptr));
  for (const std::string& file : {dir.Write("meet.cl2", text), zip}) {
    sdif::TSDifReader reader;
    ASSERT_TRUE(reader.Read(file, TTextEncoding::Auto)) << file;
    EXPECT_EQ(reader.File().Encoding(), TTextEncoding::Windows1251);
    EXPECT_EQ(reader.File().Record(2).Text(18, 30), "Дельфин") << file;
  }
  sdif::TSDifReader missing;
  EXPECT_FALSE(missing.Read(dir.File("none.cl2"), TTextEncoding::Auto));
  EXPECT_FALSE(missing.Error().empty());
  sdif::TSDifReader broken;
  // Text that begins like a zip but is no archive makes Read fail.
  EXPECT_FALSE(broken.Read(dir.Write("broken.zip", "PK no archive"), TTextEncoding::Auto));
}

TEST(SdifReader, RealFiles) {
  const auto files = testing_support::RealDataFiles("sdif", {".cl2", ".sd3", ".zip"});
  // Without real SDIF files under the test data, the test is skipped rather than passed.
  if (files.empty()) GTEST_SKIP() << "no real SDIF files";
  for (const auto& file : files) {
    sdif::TSDifReader reader;
    ASSERT_TRUE(reader.Read(file, TTextEncoding::Auto)) << file;
    EXPECT_TRUE(reader.HasHeader()) << file;
    EXPECT_FALSE(reader.ClubIndex().empty()) << file;
    EXPECT_NE(reader.MeetCourse(), 0) << file;
    for (int n = 0; n < reader.File().Count(); ++n)
      EXPECT_EQ(reader.File().Record(n).Raw(1, 160).size() >= 160, true) << file << " record " << n;
    // Extra checks run only for a real file whose path contains "fpto".
    if (file.find("fpto") != std::string::npos) {
      EXPECT_EQ(reader.MeetCourse(), 2) << file;  // seeded in long course, swum in short course
      EXPECT_EQ(reader.File().Encoding(), TTextEncoding::Windows1251) << file;
      EXPECT_EQ(reader.MeetName(), "День освобождения Калинина") << file;
      EXPECT_EQ(reader.MeetCity(), "Тверь") << file;
      EXPECT_EQ(reader.ClubIndex().size(), 12u) << file;
    }
  }
}
