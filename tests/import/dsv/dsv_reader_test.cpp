// Reading DSV files (ZIP archives, 8-bit text), preparing the text into keyword lines, and the
// fields of a line.
#include "import/dsv/dsv_reader.h"

#include <gtest/gtest.h>

#include "import/dsv/dsv_fields.h"
#include "import/dsv/dsv_source.h"
#include "test_support.h"

using namespace dsv;

namespace {

// Returns the prepared lines. When out is given, the reader is also copied there so a test can
// check its list kind and version.
std::vector<std::string> Prepared(std::string_view text, TVntDsvReader* out = nullptr) {
  TVntDsvReader reader;
  reader.Prepare(text);
  if (out) *out = reader;
  return reader.Lines();
}

}  // namespace

// Fields count from 1 and are trimmed, and a field past the end gives "". FieldRange joins the
// fields with ';' and stops at the last one. A trailing ';' adds an empty field, so "1;x ;" has
// three. ReadAmount takes a decimal comma and gives -1 for text that is not a number.
TEST(DsvFields, CountFromOneAndTrim) {
  EXPECT_EQ(Field(" a ; b;;d", 1), "a");
  EXPECT_EQ(Field(" a ; b;;d", 3), "");
  EXPECT_EQ(Field(" a ; b;;d", 4), "d");
  EXPECT_EQ(Field(" a ; b;;d", 5), "");
  EXPECT_EQ(FieldRange("a;b;c;d", 2, 3), "b;c");
  EXPECT_EQ(FieldRange("a;b", 2, 5), "b");
  EXPECT_EQ(SplitFields("1;x ;").size(), 3u);
  EXPECT_EQ(FieldInt("1;x", 2, -1), -1);
  EXPECT_DOUBLE_EQ(ReadAmount("4,50"), 4.5);
  EXPECT_DOUBLE_EQ(ReadAmount("8"), 8);
  EXPECT_DOUBLE_EQ(ReadAmount("acht"), -1);
}

// Comments are removed before the text is split at keywords, so a keyword inside "(* *)"
// disappears. An unclosed comment drops everything after it.
TEST(DsvReader, CommentsGoBeforeKeywordsAreSplit) {
  EXPECT_EQ(RemoveComments("A(* one\nVEREIN: two *)B(*x*)C"), "ABC");
  EXPECT_EQ(RemoveComments("A(* never closed\nVEREIN:X;"), "A");
  EXPECT_EQ(Prepared("VEREINSMELDELISTE: (* VEREIN:Hidden; *) VEREIN:Shown;\nFORMAT:4; (* open\nVEREIN:Lost;"),
            (std::vector<std::string>{"VEREINSMELDELISTE:", "VEREIN:Shown;", "FORMAT:4;"}));
}

// In free-form lists each keyword starts a new line, and a continuation joins its line with a
// space. Quotes are dropped, and the PFLICHTZEIT keyword is removed, leaving its value. Only
// upper-case VEREINSBEZEICHNUNG becomes VEREIN. The DSBEM text spanning a line break ends at its
// first ';', and "mehr;" becomes a line of its own.
TEST(DsvReader, FreeTextBecomesKeywordLines) {
  TVntDsvReader reader;
  const auto lines = Prepared(
      "VEREINSERGEBNISLISTE:\nFORMAT:5; VERANSTALTUNG:Cup \"A\";\n  Bonn;25;\nWERTUNG:1;AK 20;PFLICHTZEIT:1:10,00;"
      "VEREINSBEZEICHNUNG:SV;verein:Klein;\nDSBEM:Wende\nfalsch;mehr;\nWK:1;",
      &reader);
  EXPECT_EQ(lines, (std::vector<std::string>{"VEREINSERGEBNISLISTE:", "FORMAT:5;", "VERANSTALTUNG:Cup A; Bonn;25;",
                                             "WERTUNG:1;AK 20;1:10,00;", "VEREIN:SV;", "verein:Klein;",
                                             "DSBEM:Wende falsch;", "mehr;", "WK:1;"}));
  EXPECT_EQ(reader.ListKind(), kClubResultList);
  EXPECT_EQ(reader.FormatVersion(), "5");
  EXPECT_FALSE(reader.IsLineFormat());
}

TEST(DsvReader, EventResultListKeepsItsResultLines) {
  const auto lines = Prepared(
      "WETTKAMPFERGEBNISLISTE:\nFORMAT:4;\nVERANSTALTUNG:Cup;\nBonn;\nWK:1;E;\n1;A, B;1;W;90;\n2;C, D;2;W;91;");
  // The place after VERANSTALTUNG is joined onto its line, but each result row without a keyword
  // stays a line of its own.
  EXPECT_EQ(lines, (std::vector<std::string>{"WETTKAMPFERGEBNISLISTE:", "FORMAT:4;", "VERANSTALTUNG:Cup; Bonn;",
                                             "WK:1;E;", "1;A, B;1;W;90;", "2;C, D;2;W;91;"}));
}

// Only the first line decides the list kind, without regard to case. A heading after FORMAT gives
// kNoList.
TEST(DsvReader, ListKindComesFromTheFirstLine) {
  const std::pair<const char*, int> cases[] = {
      {"VEREINSMELDELISTE:\nFORMAT:4;", kClubEntryList},
      {"VEREINSERGEBNISLISTE:\nFORMAT:4;", kClubResultList},
      {"WETTKAMPFERGEBNISLISTE:\nFORMAT:4;", kEventResultList},
      {"wettkampfdefinitionsliste:\nFORMAT:4;", kEventDefinitionList},
      {"FORMAT:4;\nVEREINSMELDELISTE:", kNoList},
      {"", kNoList},
  };
  for (const auto& [text, kind] : cases) {
    TVntDsvReader reader;
    reader.Prepare(text);
    EXPECT_EQ(reader.ListKind(), kind) << text;
  }
}

TEST(DsvReader, FormatSixAndSevenKeepTheirLines) {
  TVntDsvReader reader;
  // Line format: the byte order mark, CR-LF endings, empty lines and comments are removed. Each
  // line is otherwise kept as written, so "WK:" inside the VEREIN line is not split off. The kind
  // and version come from the fields of the FORMAT line.
  reader.Prepare(
      "\xEF\xBB\xBF(* maker *)\r\nFORMAT:Wettkampfergebnisliste;7;\r\nVEREIN:\"Sharks\" WK:1;0;0;RUS;\r\n\r\n"
      "PNERGEBNIS: 1;E;1;1;;A, B;0;1;W;2017;;C;0;00:00:44,60; (* note *)\r\n");
  EXPECT_TRUE(reader.IsLineFormat());
  EXPECT_EQ(reader.ListKind(), kEventResultList);
  EXPECT_EQ(reader.FormatVersion(), "7");
  EXPECT_EQ(reader.Lines(),
            (std::vector<std::string>{"FORMAT:Wettkampfergebnisliste;7;", "VEREIN:\"Sharks\" WK:1;0;0;RUS;",
                                      "PNERGEBNIS: 1;E;1;1;;A, B;0;1;W;2017;;C;0;00:00:44,60;"}));
}

TEST(DsvReader, FindNextAndBack) {
  TVntDsvReader reader;
  reader.Prepare("VEREINSMELDELISTE:\nFORMAT:4;\nVEREIN: SV Nord ; 12;\nLSV:3;\nVEREIN:SC Süd;");
  // With 0 as its last argument, Find returns all of the found line's fields with the leading
  // space trimmed; with 1 it returns just the first field. Current gives the index of the found
  // line. The keyword matches without regard to case, and a keyword that is absent gives an empty
  // result.
  EXPECT_EQ(reader.Find("VEREIN", 0, 0), "SV Nord ; 12;");
  EXPECT_EQ(reader.Current(), 2);
  EXPECT_EQ(reader.Find("verein", 3, 1), "SC Süd");
  EXPECT_FALSE(reader.Find("STARTS", 0, 0));
  reader.Find("VEREIN", 0, 0);
  std::string keyword, fields;
  // Next reads the line after the current one and splits it into keyword and fields. Back steps
  // one line back, so the same line is read again, and Next gives false past the end.
  ASSERT_TRUE(reader.Next(keyword, fields));
  EXPECT_EQ(keyword, "LSV");
  EXPECT_EQ(fields, "3;");
  reader.Back();
  ASSERT_TRUE(reader.Next(keyword, fields));
  EXPECT_EQ(keyword, "LSV");
  ASSERT_TRUE(reader.Next(keyword, fields));
  EXPECT_FALSE(reader.Next(keyword, fields));
}

TEST(DsvSource, EightBitTextBecomesUtf8) {
  // Without an encoding name, text that is already UTF-8 is kept, and the single byte 0xFC comes
  // out as "ü", the same as with Windows-1252.
  EXPECT_EQ(DsvTextToUtf8("SC S\xFC"
                          "d",
                          ""),
            "SC Süd");
  EXPECT_EQ(DsvTextToUtf8("SC Süd", ""), "SC Süd");
  EXPECT_EQ(DsvTextToUtf8("SC Süd", "utf-8"), "SC Süd");
  EXPECT_EQ(DsvTextToUtf8("\xD2\xE2\xE5\xF0\xFC", "Windows-1251"), "Тверь");
  EXPECT_EQ(DsvTextToUtf8("S\xFC"
                          "d",
                          "Windows-1252"),
            "Süd");
}

TEST(DsvSource, ZipArchiveGivesItsDsvEntry) {
  testing_support::ScratchDir dir;
  const std::string plain = dir.Write("list.dsv7", "FORMAT:Wettkampfergebnisliste;7;\n");
  // A plain file comes back byte for byte, and a missing file gives an empty result.
  EXPECT_EQ(ReadDsvBytes(plain), "FORMAT:Wettkampfergebnisliste;7;\n");
  EXPECT_FALSE(ReadDsvBytes(dir.File("missing.dsv")));
  // The archive part runs only when a real data folder is set.
  if (testing_support::RealDataDir().empty()) return;
  const auto bytes = ReadDsvBytes(testing_support::RealDataDir() + "/dsv/fpto_results_dsv.zip");
  ASSERT_TRUE(bytes);
  EXPECT_NE(bytes->rfind("PK", 0), 0u);  // the entry, not the archive
  EXPECT_NE(bytes->find("FORMAT:Wettkampfergebnisliste;7;"), std::string::npos);
}
