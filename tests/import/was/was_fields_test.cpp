// The record texts of W.A.S. XML files: fields, the pull reader, hostile XML.
#include "import/was/was_fields.h"

#include <gtest/gtest.h>

#include "base/date_time.h"
#include "import/was/was_xml_records.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_swim_time.h"

using namespace was;

// Each field reader turns one record text into a value and gives a neutral result for text it
// cannot read: 0 for dates and times, kStrokeNone for strokes, a count of 1 with distance 0 for
// distances.
TEST(WasFields, TextsOfTheRecordFields) {
  EXPECT_EQ(WasDateOfText("14-03-2026"), qb::EncodeDate(2026, 3, 14));
  EXPECT_EQ(WasDateOfText("02.05.2026"), qb::EncodeDate(2026, 5, 2));  // read by position
  // The 31st of February does not exist, so the text is rejected and 0 comes back, the same value
  // as for any date that is not read.
  EXPECT_EQ(WasDateOfText("31-02-2026"), 0);
  // Year-first text fails because the fields are taken by position as day, month, year, so "2026"
  // lands where the day is expected.
  EXPECT_EQ(WasDateOfText("2026-03-14"), 0);

  struct TimeCase {
    const char* name;
    const char* text;
    std::int32_t ms;  // 0: no time
  } times[] = {
      {"minutes", "1:02,34", 62340},    {"dots", "1.02,34", 62340},
      {"seconds", "30,12", 30120},      {"marks dropped", "1:16,40*", 76400},
      {"leading A", "A1:15,00", 75000}, {"empty", "", 0},
      {"no number", "DNS", 0},
  };
  // For example, "1:02,34" is 1 minute plus 2.34 s, which gives 60000 + 2340 = 62340 ms; a leading
  // A and a trailing mark are dropped before the number is read.
  for (const auto& c : times) {
    // WasTimeOfText returns a legacy time value; only a non-zero one is converted with
    // LegacyToSwimTime, because 0 already means that the text held no time.
    std::int64_t legacy = WasTimeOfText(c.text);
    EXPECT_EQ(legacy == 0 ? 0 : qbsw::LegacyToSwimTime(legacy), c.ms) << c.name;
  }

  // Stroke words are matched ignoring case ("RU", "Vl"), and an unknown word gives kStrokeNone
  // rather than failing.
  EXPECT_EQ(WasStrokeOfWord("vr"), qbsw::kStrokeFree);
  EXPECT_EQ(WasStrokeOfWord("RU"), qbsw::kStrokeBack);
  EXPECT_EQ(WasStrokeOfWord("ss"), qbsw::kStrokeBreast);
  EXPECT_EQ(WasStrokeOfWord("Vl"), qbsw::kStrokeFly);
  EXPECT_EQ(WasStrokeOfWord("wi"), qbsw::kStrokeMedley);
  EXPECT_EQ(WasStrokeOfWord("xx"), qbsw::kStrokeNone);

  // "4x50" splits at the x into a relay count of 4 and a distance of 50; a bare count, a second x
  // or a number that is too large all fall back to count 1 and distance 0.
  struct DistanceCase {
    const char* text;
    int count, distance;
  } distances[] = {{"100", 1, 100}, {"4x50", 4, 50}, {"4X100", 4, 100}, {"0", 1, 0},
                   {"", 1, 0},      {"4x", 1, 0},    {"2x3x50", 1, 0},  {"1000x2000000000", 1, 0}};
  for (const auto& c : distances) {
    TWasDistance d = WasDistanceOfText(c.text);
    EXPECT_EQ(d.distance, c.distance) << c.text;
    EXPECT_EQ(d.relayCount, c.count) << c.text;
  }
  // The gender letter is matched ignoring case, and "m" does not count.
  EXPECT_TRUE(WasIsBoy("j"));
  EXPECT_TRUE(WasIsBoy("J"));
  EXPECT_FALSE(WasIsBoy("m"));
}

// Record elements are found ignoring case and at any depth, including inside a wrapper; each field
// is stored under its upper-case local name, so a namespace prefix such as x: is dropped.
TEST(WasXmlRecords, FieldsOfEachRecord) {
  TWasXmlRecords read = ReadWasXmlRecords(
      "<?xml version=\"1.0\"?>\n<uitslagen><UitslagXML><soort>Open</soort><dis/><eindplt>3</eindplt>"
      "<dis></dis><achtern> Jansen <![CDATA[&]]> Zn </achtern></UitslagXML>\n"
      "<uitslagxml/><wrapper><uitslagxml><x:slag xmlns:x=\"urn:x\">vr</x:slag></uitslagxml></wrapper></uitslagen>");
  ASSERT_TRUE(read.ok);
  ASSERT_EQ(read.records.size(), 3u);
  const TWasRecord& first = read.records[0];
  EXPECT_EQ(first.at("SOORT"), "Open");
  // An element without text has none: it does not take the text read before it.
  EXPECT_EQ(first.at("DIS"), "");
  // The text is trimmed only at its ends, so " Jansen " + CDATA "&" + " Zn " keeps its inner
  // spaces and the literal ampersand.
  EXPECT_EQ(first.at("ACHTERN"), "Jansen & Zn");
  // An empty record element still counts as a record, and it has no fields.
  EXPECT_TRUE(read.records[1].empty());
  EXPECT_EQ(read.records[2].at("SLAG"), "vr");
}

TEST(WasXmlRecords, BrokenAndHostileTexts) {
  struct Case {
    const char* name;
    std::string xml;
    int line;  // 0: readable
  } cases[] = {
      {"mismatched tag", "<a>\n<uitslagxml>\n<eindtijd>1</eindplt></uitslagxml></a>", 3},
      {"cut off", "<a>\n<uitslagxml><soort>x", 2},
      {"not XML", "PK\x03\x04 binary", 1},
      {"empty", "", 1},
  };
  for (const auto& c : cases) {
    // The cases include records before the break, such as the cut-off soort, to show that those
    // are dropped as well.
    TWasXmlRecords read = ReadWasXmlRecords(c.xml);
    EXPECT_FALSE(read.ok) << c.name;
    EXPECT_TRUE(read.records.empty()) << c.name;
    EXPECT_EQ(read.errorLine, c.line) << c.name;
  }

  // A declared encoding the bytes do not fit ends the read quietly: nothing reaches the error stream.
  testing::internal::CaptureStderr();
  TWasXmlRecords misdeclared = ReadWasXmlRecords(
      "<?xml version=\"1.0\" encoding=\"EUC-JP\"?>\n<a><uitslagxml><achtern>\x90\x9A\x91\xDF</achtern>"
      "</uitslagxml></a>");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(misdeclared.ok);

  // Entities are neither fetched from outside nor expanded without bound.
  TWasXmlRecords external = ReadWasXmlRecords(
      "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
      "<a><uitslagxml><soort>&x;</soort></uitslagxml></a>");
  // The external entity is not resolved: the record is still read, with an empty field in its
  // place.
  ASSERT_EQ(external.records.size(), 1u);
  EXPECT_EQ(external.records[0].at("SOORT"), "");
  // l0 has 20 characters and each l(i) holds ten references to l(i-1), so l9 would expand to 20 ×
  // 10^9 characters. The test only requires each field to stay under 1000, whether the read
  // succeeds or not.
  std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY l0 \"hahahahahahahahahaha\">";
  for (int i = 1; i < 10; ++i)
    laughs += "<!ENTITY l" + std::to_string(i) + " \"" + [&] {
      std::string ten;
      for (int k = 0; k < 10; ++k) ten += "&l" + std::to_string(i - 1) + ";";
      return ten;
    }() + "\">";
  laughs += "]><a><uitslagxml><soort>&l9;</soort></uitslagxml></a>";
  TWasXmlRecords bomb = ReadWasXmlRecords(laughs);
  for (const auto& record : bomb.records) EXPECT_LT(record.at("SOORT").size(), 1000u);

  // 8-bit text without a declaration is Windows-1252; a declared encoding is decoded.
  TWasXmlRecords cp1252 = ReadWasXmlRecords("<a><uitslagxml><achtern>M\xFCller</achtern></uitslagxml></a>");
  ASSERT_TRUE(cp1252.ok);
  EXPECT_EQ(cp1252.records[0].at("ACHTERN"), "M\xC3\xBCller");
}
