/*
 * Drives the SDIF converter on texts built record by record and on real files, then walks the
 * object tree it fills (competition, periods, events, clubs, persons, relays, results, entries) to
 * check what each record became. Swim, Relay, RelaySwimmer and Splits place the fields of D0, E0,
 * F0 and G0 records at fixed columns, and Convert runs the converter on such a text. The last
 * tests compare each event list as the viewer copies it with the list copied from a LENEX file of
 * the same meet.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "base/qb_strings.h"
#include "import/framework/lnx_legacy_values.h"
#include "import/sdif/sdif_lines.h"
#include "import/sdif/vnt_lenex_converter_sdif.h"
#include "import/view/lnx_tree.h"
#include "lenex/qb_lenex.h"
#include "report/app_reports/copy_text.h"
#include "swim/qbsw_unicode.h"
#include "test_support.h"

using namespace legacy;
using namespace sdif_test;
using qb::TTextEncoding;

namespace {

// Failure is checked with EXPECT, not ASSERT, so the document is still returned and the calling
// test goes on.
std::unique_ptr<TLenex> Convert(const std::string& text, TTextEncoding encoding = TTextEncoding::Auto) {
  auto document = std::make_unique<TLenex>();
  sdif::TVntLenexConverterSDIF converter(*document, encoding);
  converter.ConvertText(text);
  EXPECT_FALSE(converter.Failed()) << converter.FailureMessage();
  return document;
}

// at(0) throws when there is no competition, so the refusal test counts Competitions() instead of
// calling this.
TLnxAbstractObject& Competition(const TLenex& document) { return *document.Competitions().at(0); }

std::vector<TLnxAbstractObject*> Clubs(const TLenex& document) { return MembersOf(&Competition(document), kClubs); }

// Every event of the competition, over its periods.
std::vector<TLnxAbstractObject*> Events(const TLenex& document) {
  std::vector<TLnxAbstractObject*> events;
  for (TLnxAbstractObject* period : MembersOf(&Competition(document), kPeriods))
    for (TLnxAbstractObject* event : MembersOf(period, kEvents)) events.push_back(event);
  return events;
}

TLnxAbstractObject* EventById(const TLenex& document, int id) {
  for (TLnxAbstractObject* event : Events(document))
    if (IdOf(event) == id) return event;
  return nullptr;
}

// An individual swim: name, sex, birth date, distance and stroke, event number, age code, the
// times of prelim, swim-off and final, and the places.
std::string Swim(const std::string& name, const std::string& sex, const std::string& birth, const std::string& style,
                 const std::string& event, const std::string& prelim, const std::string& final,
                 const std::string& heats = "", const std::string& places = "") {
  // Empty heats or places leave their columns blank. The seed time "   30.00Y" at column 89
  // becomes the "E00h00:30.00" time of entries, and the age code "1112" drives the age group.
  return Line({{1, "D0"},
               {12, name},
               {40, "REG1"},
               {56, birth},
               {66, sex},
               {68, style},
               {73, event},
               {77, "1112"},
               {81, "05202024"},
               {89, "   30.00Y"},
               {98, prelim},
               {116, final},
               {125, heats},
               {133, places}});
}

// The age code and total age default to "UNOV" and 0, which leave both birth-year bounds open.
std::string Relay(const std::string& letter, const std::string& sex, const std::string& style, const std::string& event,
                  const std::string& final, const std::string& ageCode = "UNOV", const std::string& totalAge = "  0") {
  return Line({{1, "E0"},
               {12, letter},
               {21, sex},
               {22, style},
               {27, event},
               {31, ageCode},
               {35, totalAge},
               {38, "05212024"},
               {46, " 2:00.00Y"},
               {73, final},
               {86, " 2 3"},
               {93, "  1"}});
}

// Column 77 names the legs. "000" names none, so the swimmers are given legs in record order.
std::string RelaySwimmer(const std::string& name, const std::string& legs) {
  return Line({{1, "F0"}, {23, name}, {66, "01012010"}, {76, "F"}, {77, legs}});
}

std::string Splits(const std::string& round, const std::string& distance, const std::string& kind,
                   std::initializer_list<std::string> times, const std::string& sequence = "1") {
  // The sequence at column 56 numbers follow-up split records of one swim, and column 63 holds the
  // kind: "C" for cumulative, "I" for interval times.
  std::string line = Line({{1, "G0"}, {56, sequence}, {59, distance}, {63, kind}, {144, round}});
  int column = 64;
  for (const auto& time : times) {
    // Column numbers are 1-based, hence column - 1. Times sit eight columns apart, so four times
    // fill columns 64, 72, 80 and 88.
    line.replace(static_cast<size_t>(column - 1), time.size(), time);
    column += 8;
  }
  return line;
}

// Pairs each split's distance with its time text. The list is empty when the result has no split
// collection.
std::vector<std::pair<std::string, std::string>> SplitsOf(const TLnxAbstractObject& result) {
  std::vector<std::pair<std::string, std::string>> splits;
  if (auto* collection = result.FindObject(kSplits))
    for (const auto& split : collection->Children())
      splits.emplace_back(split->GetAttribute(kAttrDis), static_cast<const TLnxDataElement&>(*split).Text());
  return splits;
}

}  // namespace

TEST(SdifConverter, BuildsTeamsSwimmersEventsAndRounds) {
  const auto document = Convert(Join({
      Header(),
      Meet(),
      Team("ABCD", "Aqua Bears", "X"),
      Swim("Smith, John*", "M", "03152012", "  501", "  1", "   31.00Y", "   30.50Y", " 1 4 2 5", "  3  1"),
      Line({{1, "D3"}, {3, "USA-12345"}}),
      Swim("Smith, John", "M", "03152012", " 1002", "  2", "", " 1:10.00Y"),
      Swim("Lee, Ann", "F", "", "  501", "  1", "", "      DQ"),
      Swim("Lee, Ann", "F", "", " 1002", "  3", "", ""),  // no time: an entry
      Team("EFGH", "Eagles"),
      Swim("Smith, John", "M", "03152012", " 1002", "  2", "", " 1:11.00Y"),
  }));
  ASSERT_EQ(document->Competitions().size(), 1u);
  TLnxAbstractObject& competition = Competition(*document);
  EXPECT_EQ(competition.GetData(kName), "Spring Open");
  EXPECT_EQ(competition.GetData(kPlace), "Fresno");
  EXPECT_EQ(GetCourse(competition), 3);  // yards, from the first swim
  EXPECT_EQ(document->Root()->GetData(kVersion), "V3");

  const auto clubs = Clubs(*document);
  ASSERT_EQ(clubs.size(), 2u);
  EXPECT_EQ(clubs[0]->GetData(kName), "Aqua Bears");
  // The code is "ABCD" joined with the "X" passed to Team.
  EXPECT_EQ(clubs[0]->GetData(kCode), "ABCDX");
  EXPECT_EQ(clubs[1]->GetData(kCode), "EFGH");
  // One person per swimmer and team; the name is cleaned and split.
  const auto persons = MembersOf(clubs[0], kPersons);
  ASSERT_EQ(persons.size(), 2u);
  EXPECT_EQ(persons[0]->GetData(kName), "Smith");
  EXPECT_EQ(persons[0]->GetData(kFName), "John");
  EXPECT_EQ(persons[0]->GetData(kBirthDate), "20120315");
  EXPECT_EQ(persons[0]->GetData(kYob), "2012");
  EXPECT_EQ(persons[0]->GetData(kLicense), "USA-12345");
  EXPECT_FALSE(persons[1]->HasChild(kYob));  // no birth date: no year of birth
  // The same name and birth date under a second team makes a second person.
  EXPECT_EQ(MembersOf(clubs[1], kPersons).size(), 1u);

  // Prelim and final: a PRE event and a FIN event linked to it; a final alone is a timed final.
  const auto results = MembersOf(persons[0], kResults);
  ASSERT_EQ(results.size(), 3u);
  TLnxAbstractObject* prelim = EventById(*document, results[0]->GetDataInt(kEid));
  TLnxAbstractObject* final = EventById(*document, results[1]->GetDataInt(kEid));
  TLnxAbstractObject* timed = EventById(*document, results[2]->GetDataInt(kEid));
  ASSERT_TRUE(prelim && final && timed);
  EXPECT_EQ(prelim->GetData(kType), "PRE");
  EXPECT_EQ(final->GetData(kType), "FIN");
  EXPECT_EQ(final->GetDataInt(kPeid), IdOf(prelim));
  EXPECT_EQ(timed->GetData(kType), "TIM");
  EXPECT_EQ(results[0]->GetData(kTime), "V00h00:31.00");
  EXPECT_EQ(results[0]->GetDataInt(kRank), 3);
  EXPECT_EQ(results[1]->GetDataInt(kRank), 1);
  // The timed final had no places, so its rank stays -1.
  EXPECT_EQ(results[2]->GetDataInt(kRank), -1);
  // Age group 11-12 of 2024: born 2012 .. 2013.
  const auto cats = MembersOf(prelim, kCats);
  ASSERT_EQ(cats.size(), 1u);
  EXPECT_EQ(cats[0]->GetDataInt(kMax), 2013);
  EXPECT_EQ(cats[0]->GetDataInt(kMin), 2012);
  EXPECT_EQ(results[0]->GetDataInt(kCid), IdOf(cats[0]));
  // Heat and lane of each round are kept on an entry of its event, with the seed time.
  const auto entries = MembersOf(persons[0], kEntries);
  // Only the first swim had heats and lanes, so only its two rounds make entries. The timed final
  // makes none.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->GetDataInt(kEid), IdOf(prelim));
  EXPECT_EQ(entries[0]->GetDataInt(kHeat), 1);
  EXPECT_EQ(entries[0]->GetDataInt(kLane), 4);
  EXPECT_EQ(entries[0]->GetData(kTime), "E00h00:30.00");
  EXPECT_EQ(entries[1]->GetDataInt(kHeat), 2);
  EXPECT_EQ(entries[1]->GetDataInt(kLane), 5);

  // A status word in a time field is a result with that code (not an entry without it).
  ASSERT_EQ(MembersOf(persons[1], kResults).size(), 1u);
  EXPECT_EQ(MembersOf(persons[1], kResults)[0]->GetData(kCode), "DQ");
  // The DQ result carries no time element at all.
  EXPECT_FALSE(MembersOf(persons[1], kResults)[0]->HasChild(kTime));
  // No time at all: an entry with the seed time.
  ASSERT_EQ(MembersOf(persons[1], kEntries).size(), 1u);
  EXPECT_EQ(MembersOf(persons[1], kEntries)[0]->GetData(kTime), "E00h00:30.00");
}

TEST(SdifConverter, RelaysWithTheirSwimmersAndSplits) {
  const auto document = Convert(Join({
      Header(),
      Meet(),
      Team("ABCD", "Aqua Bears"),
      Relay("A", "F", " 2007", "  5", " 2:01.00Y", "UNOV", "160"),
      RelaySwimmer("One, Ann", "  1"),
      Splits("F", "  50", "C", {"   30.00"}),
      RelaySwimmer("Two, Bea", "  2"),
      Splits("F", "  50", "C", {" 1:01.00"}),
      Relay("B", "F", " 2006", "  6", "      DQ"),
      Relay("C", "F", " 2506", "  7", ""),  // no time: an entry, its swimmers in order
      RelaySwimmer("One, Ann", "000"),
      RelaySwimmer("Two, Bea", "000"),
      Swim("Solo, Sue", "F", "01012010", " 2002", "  8", "", " 2:30.00Y"),
      Splits("F", "  50", "C", {"   35.00", " 1:12.00", " 1:50.00", " 2:30.00"}),
      Splits("F", "  50", "I", {"   35.00", "   37.00"}, "2"),
  }));
  const auto clubs = Clubs(*document);
  ASSERT_EQ(clubs.size(), 1u);
  const auto relays = MembersOf(clubs[0], kRelays);
  ASSERT_EQ(relays.size(), 3u);
  // Relay letter "B" becomes number 2.
  EXPECT_EQ(relays[1]->GetDataInt(kNum), 2);
  // The total age class 160-199 of 2024.
  ASSERT_TRUE(relays[0]->FindObject(kCat));
  // Total age 160-199 in 2024: 2024 - 160 = 1864 and 2024 - 199 = 1825.
  EXPECT_EQ(relays[0]->FindObject(kCat)->GetDataInt(kMax), 1864);
  EXPECT_EQ(relays[0]->FindObject(kCat)->GetDataInt(kMin), 1825);

  const auto medley = MembersOf(relays[0], kResults);
  ASSERT_EQ(medley.size(), 1u);
  TLnxAbstractObject* event = EventById(*document, medley[0]->GetDataInt(kEid));
  ASSERT_TRUE(event);
  // " 2007" is 4 x 50 medley (stroke 5), so the second leg's split lies at 100.
  EXPECT_EQ(GetSwimStyle(*event).GetRelayCount(), 4);
  EXPECT_EQ(GetSwimStyle(*event).GetStroke(), 5);
  const auto positions = MembersOf(medley[0], kPositions);
  ASSERT_EQ(positions.size(), 2u);
  EXPECT_EQ(positions[1]->GetDataInt(kNum), 2);
  EXPECT_EQ(positions[1]->GetDataInt(kPid), IdOf(MembersOf(clubs[0], kPersons)[1]));
  // A leg's split lies behind the legs before it.
  EXPECT_EQ(SplitsOf(*medley[0]),
            (std::vector<std::pair<std::string, std::string>>{{"50", "V00h00:30.00"}, {"100", "V00h01:01.00"}}));

  // A status in a relay's time field is a result with that code.
  const auto free = MembersOf(relays[1], kResults);
  ASSERT_EQ(free.size(), 1u);
  EXPECT_EQ(free[0]->GetData(kCode), "DQ");
  EXPECT_FALSE(free[0]->HasChild(kTime));

  // A relay entry of 5 x 50 whose swimmers name no legs: one leg each, in order.
  const auto entries = MembersOf(relays[2], kEntries);
  ASSERT_EQ(entries.size(), 1u);
  // " 2506" gives five legs, but only two swimmers follow, numbered 1 and 2.
  EXPECT_EQ(GetSwimStyle(*EventById(*document, entries[0]->GetDataInt(kEid))).GetRelayCount(), 5);
  const auto legs = MembersOf(entries[0], kPositions);
  ASSERT_EQ(legs.size(), 2u);
  EXPECT_EQ(legs[0]->GetDataInt(kNum), 1);
  EXPECT_EQ(legs[1]->GetDataInt(kNum), 2);

  // Cumulative splits, then a second record of interval splits that add up.
  const auto solo = MembersOf(MembersOf(clubs[0], kPersons)[2], kResults);
  ASSERT_EQ(solo.size(), 1u);
  const auto splits = SplitsOf(*solo[0]);
  // Four cumulative splits at 50 to 200, then the sequence-2 record starting at 550. Its interval
  // times add to the last cumulative one: 2:30.00 + 35.00 = 3:05.00, then + 37.00 = 3:42.00.
  ASSERT_EQ(splits.size(), 6u);
  EXPECT_EQ(splits[3], (std::pair<std::string, std::string>{"200", "V00h02:30.00"}));
  EXPECT_EQ(splits[4], (std::pair<std::string, std::string>{"550", "V00h03:05.00"}));
  EXPECT_EQ(splits[5], (std::pair<std::string, std::string>{"600", "V00h03:42.00"}));
}

TEST(SdifConverter, ASwimmerOfUnknownSexNeitherStopsTheFileNorChangesTheEvent) {
  const auto document = Convert(Join({
      Header(),
      Meet(),
      Team("ABCD", "Aqua Bears"),
      Swim("Smith, John", "M", "03152012", "  501", "  1", "", "   30.50Y"),
      Swim("Doe, Kim", "?", "03152012", "  501", "  1", "", "   31.50Y"),
      Swim("Doe, Kim", "?", "03152012", " 1002", "  9", "", " 1:20.00Y"),
      Swim("Lee, Ann", "F", "01012012", " 1002", "  4", "", " 1:10.00Y"),
  }));
  const auto events = Events(*document);
  // Event 1 keeps "M" although the "?" swimmer joins it. That swimmer's own event 9 has no sex,
  // and Lee's event 4 is "F".
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]->GetData(kSex), "M");
  EXPECT_FALSE(events[1]->HasChild(kSex));  // a new event of that swimmer is mixed
  EXPECT_EQ(events[2]->GetData(kSex), "F");
  EXPECT_EQ(MembersOf(Clubs(*document)[0], kPersons).size(), 3u);
}

// A missing A0 header, file code -3 or an empty text each leave one error and no competition. A
// header alone gives a competition.
TEST(SdifConverter, FilesThatAreNoResultFilesAreRefused) {
  struct Case {
    const char* name;
    std::string text;
    bool refused;
  } cases[] = {
      {"no A0 record", Join({Meet(), Team("ABCD", "Aqua")}), true},
      {"file code -3", Join({Header("-3"), Meet()}), true},
      {"empty", "", true},
      {"header alone", Join({Header()}), false},
  };
  for (const auto& c : cases) {
    const auto document = Convert(c.text);
    // A refusal shows as an error in the document. Convert's check that the converter did not fail
    // still holds for these cases.
    EXPECT_EQ(document->Errors().size(), c.refused ? 1u : 0u) << c.name;
    EXPECT_EQ(document->Competitions().size(), c.refused ? 0u : 1u) << c.name;
  }
}

TEST(SdifConverter, ChosenEncodingWinsOverTheGuess) {
  const std::string text = Join({Header(), Meet(), Team("ABCD", "\xC4\xE5\xEB\xFC\xF4\xE8\xED")});
  EXPECT_EQ(Clubs(*Convert(text))[0]->GetData(kName), "Дельфин");
  // With windows-1252 chosen, each byte becomes its Latin letter instead of the guessed Cyrillic
  // one.
  EXPECT_EQ(Clubs(*Convert(text, TTextEncoding::Windows1252))[0]->GetData(kName), "Äåëüôèí");
}

namespace {

// The rows of every event list as the viewer copies them, in their order: (last name in capitals,
// time), by event number.
using TRows = std::vector<std::pair<std::string, std::string>>;
std::map<int, TRows> EventRows(const lnx::IQbLenex& document) {
  std::map<int, TRows> rows;
  auto meet = document.GetMeets()->GetItem(0);
  auto events = meet->GetEvents(lnx::kEventsByNumber, 0);
  for (int i = 0; i < events->GetCount(); ++i) {
    auto event = events->GetItem(i);
    const auto lines = qb::Split(report::CopyEventText(*event, nullptr, {}), '\n');
    for (size_t n = 1; n < lines.size(); ++n) {
      const auto columns = qb::Split(qb::Trim(lines[n]), '\t');
      if (columns.size() < 3) continue;
      // Place, name, club, time; a swim without a time shows its status in place of the place.
      const std::string name = columns[1];
      // Without a comma, find gives npos and the whole name is kept. The time is column 3, or
      // column 0 when the row shows its status there.
      rows[event->GetNumber()].emplace_back(qbsw::UpperCase(name.substr(0, name.find(','))),
                                            columns.size() > 3 ? columns[3] : columns[0]);
    }
  }
  return rows;
}

}  // namespace

TEST(SdifConverter, RealFilesOpenWithEventsResultsRelaysHeatsAndSplits) {
  const auto files = testing_support::RealDataFiles("sdif", {".cl2", ".sd3", ".zip"});
  if (files.empty()) GTEST_SKIP() << "no real SDIF files";
  for (const auto& file : files) {
    // Each real file is opened twice: as the viewer's document through OpenSdif, and again through
    // the converter directly, whose tree is counted below.
    auto view = sdif::OpenSdif(file, TTextEncoding::Auto);
    ASSERT_TRUE(view->GetErrors().empty()) << file << ": " << view->GetErrors().front();
    EXPECT_EQ(view->GetFormatName(), "USA: SDIF");
    ASSERT_EQ(view->GetMeets()->GetCount(), 1) << file;
    EXPECT_GT(EventRows(*view).size(), 3u) << file;

    TLenex document;
    sdif::TVntLenexConverterSDIF converter(document, TTextEncoding::Auto);
    converter.Run(file);
    ASSERT_FALSE(converter.Failed()) << converter.FailureMessage();
    int results = 0, splits = 0, heats = 0, relayResults = 0, legs = 0;
    for (TLnxAbstractObject* club : Clubs(document)) {
      for (TLnxAbstractObject* person : MembersOf(club, kPersons)) {
        for (TLnxAbstractObject* result : MembersOf(person, kResults)) {
          ++results;
          splits += SplitsOf(*result).empty() ? 0 : 1;
        }
        for (TLnxAbstractObject* entry : MembersOf(person, kEntries)) heats += entry->HasChild(kHeat) ? 1 : 0;
      }
      for (TLnxAbstractObject* relay : MembersOf(club, kRelays))
        for (TLnxAbstractObject* result : MembersOf(relay, kResults)) {
          ++relayResults;
          legs += static_cast<int>(MembersOf(result, kPositions).size());
        }
    }
    const std::string name = qb::ExtractFileName(file);
    // Counted in the files: D0 swims with a time or status, G0 records, E0 relays and F0 legs.
    if (name == "aaa_league_championship.cl2") {
      EXPECT_EQ(relayResults, 28);
      EXPECT_EQ(legs, 112);
      EXPECT_GT(splits, 100);
    }
    if (name.find("fpto") == 0) {
      EXPECT_EQ(results, 108) << file;
      EXPECT_EQ(splits, 101) << file;
    }
    EXPECT_GT(results, 50) << file;
    EXPECT_GT(heats, 0) << file;
  }
}

// Two SDIF versions of a meet, a .sd3 and a zip, must list per event the same last names and
// times, in the same order, as the LENEX file of that meet.
TEST(SdifConverter, TverMeetListsTheSameSwimmersAndTimesAsItsLenexFile) {
  const std::string dir = testing_support::RealDataDir();
  if (dir.empty()) GTEST_SKIP() << "no real data";
  const auto lenex = lnx::ReadLenexDocument(dir + "/lenex3/fpto-kalinin_results.lxf");
  for (const char* file : {"/sdif/fpto_2025-12-13-Tver.sd3", "/sdif/fpto_results_sdif.zip"}) {
    const auto converted = sdif::OpenSdif(dir + file, TTextEncoding::Auto);
    ASSERT_TRUE(converted->GetErrors().empty()) << file;
    const auto expected = EventRows(*lenex);
    const auto actual = EventRows(*converted);
    size_t rows = 0;
    for (const auto& [number, list] : expected) rows += list.size();
    // The LENEX file has 108 rows over all its events, the same count as the fpto results above.
    EXPECT_EQ(rows, 108u);
    EXPECT_EQ(actual.size(), expected.size()) << file;
    for (const auto& [number, list] : expected) {
      ASSERT_TRUE(actual.count(number)) << file << " event " << number;
      EXPECT_EQ(actual.at(number), list) << file << " event " << number;
    }
  }
}
