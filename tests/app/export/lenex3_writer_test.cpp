// The LENEX 3 writer: ids and references a source cannot give as they are, where the file goes,
// a reader outside the program, and `lapscope-cli convert`.
#include "app/export/lenex3_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/browse/relay_places.h"
#include "app/export/lenex3_ids.h"
#include "cli_run.h"
#include "import/registry/open_result_file.h"
#include "lenex/model/qb_lenex_meet_intf.h"
#include "meet_builder.h"
#include "test_support.h"

namespace {

using namespace meet_builder;
using testing_support::Cli;
using testing_support::DataPath;
using testing_support::ScratchDir;

std::shared_ptr<lnx::TQbLenex> Reread(const std::string& text) { return ReadDocument(text); }

// Event ids 0 and 5 twice, athlete ids 7 twice and 0, result ids 3 twice and none; a ranking and
// a relay position that name the first 7 and the first 3.
const char kIdTroubles[] =
    "<SESSIONS><SESSION number=\"1\" date=\"2024-06-01\"><EVENTS>"
    "<EVENT eventid=\"0\" number=\"1\" gender=\"M\"><SWIMSTYLE distance=\"50\" stroke=\"FREE\" "
    "relaycount=\"1\"/></EVENT>"
    "<EVENT eventid=\"5\" number=\"2\" gender=\"M\"><SWIMSTYLE distance=\"100\" stroke=\"FREE\" relaycount=\"1\"/>"
    "<AGEGROUPS><AGEGROUP agegroupid=\"1\" agemin=\"-1\" agemax=\"-1\"><RANKINGS>"
    "<RANKING place=\"1\" resultid=\"3\"/></RANKINGS></AGEGROUP></AGEGROUPS></EVENT>"
    "<EVENT eventid=\"5\" number=\"3\" gender=\"M\"><SWIMSTYLE distance=\"100\" stroke=\"FREE\" "
    "relaycount=\"4\"/></EVENT>"
    "</EVENTS></SESSION></SESSIONS>"
    "<CLUBS><CLUB name=\"SC Alpha\" code=\"ALP\" nation=\"GER\"><ATHLETES>"
    "<ATHLETE athleteid=\"7\" lastname=\"Early\" firstname=\"Anna\" gender=\"M\"><RESULTS>"
    "<RESULT resultid=\"3\" eventid=\"5\" swimtime=\"00:01:01.00\" heat=\"2\" lane=\"4\"/></RESULTS></ATHLETE>"
    "<ATHLETE athleteid=\"7\" lastname=\"Late\" firstname=\"Bert\" gender=\"M\"><RESULTS>"
    "<RESULT eventid=\"0\" swimtime=\"00:00:30.00\" heat=\"2\" lane=\"5\"/></RESULTS></ATHLETE>"
    "<ATHLETE athleteid=\"0\" lastname=\"Zero\" firstname=\"Carl\" gender=\"M\"><RESULTS>"
    "<RESULT resultid=\"3\" eventid=\"0\" swimtime=\"00:00:31.00\" status=\"DSQ\" comment=\"Start\"/></RESULTS>"
    "</ATHLETE></ATHLETES><RELAYS><RELAY number=\"1\" gender=\"M\"><RESULTS>"
    "<RESULT resultid=\"9\" eventid=\"5\" swimtime=\"00:04:00.00\"><RELAYPOSITIONS>"
    "<RELAYPOSITION number=\"1\" athleteid=\"7\"/><RELAYPOSITION number=\"2\" athleteid=\"99\"/>"
    "</RELAYPOSITIONS></RESULT></RESULTS></RELAY></RELAYS></CLUB></CLUBS>";

TEST(Lenex3Writer, IdsBecomeUniqueAndReferencesKeepTheirTarget) {
  testing_support::UseEnglishTexts();
  auto source = ReadMeetDocument("name=\"Ids\" course=\"SCM\"", kIdTroubles);
  auto written = Reread(app::Lenex3Text(*source));
  EXPECT_TRUE(written->GetErrors().empty());
  EXPECT_TRUE(written->GetWarnings().empty()) << written->GetWarnings().front();  // the id check passes
  auto meet = FirstMeet(written);

  // Ids above 0 stay with their first holder; the others get fresh ones above the largest.
  auto athletes = meet->GetClubs(0)->GetItem(0)->GetAthletes(0);
  ASSERT_EQ(athletes->GetCount(), 3);
  EXPECT_EQ(athletes->GetItem(0)->GetId(), 7);
  EXPECT_EQ(athletes->GetItem(1)->GetId(), 8);
  EXPECT_EQ(athletes->GetItem(2)->GetId(), 9);
  auto events = meet->GetEvents(-1, 0);
  ASSERT_EQ(events->GetCount(), 3);
  EXPECT_EQ(events->GetItem(0)->GetId(), 6);
  EXPECT_EQ(events->GetItem(1)->GetId(), 5);
  EXPECT_EQ(events->GetItem(2)->GetId(), 7);

  // Results follow their events; the ranking still places the first result with id 3.
  EXPECT_EQ(meet->FindEvent(6)->GetResults()->GetCount(), 2);
  auto ranked = meet->FindEvent(5)->GetAgeGroups()->GetItem(0)->GetResults();
  ASSERT_EQ(ranked->GetCount(), 1);
  EXPECT_EQ(ranked->GetItem(0)->GetName(false), "EARLY, Anna");
  EXPECT_EQ(ranked->GetItem(0)->GetPlaceText(), "1.");
  EXPECT_EQ(ranked->GetItem(0)->GetHeat()->GetNumber(), 2);  // a heat known by number gets a HEAT
  EXPECT_EQ(ranked->GetItem(0)->GetLane(), 4);
  auto zero = athletes->GetItem(2)->GetResults(0, 0)->GetItem(0);
  EXPECT_EQ(zero->GetPlaceText(), "DSQ");
  EXPECT_EQ(zero->GetComment(), "Start");

  // The relay's swimmer is the first athlete 7; a position naming no athlete is left out.
  auto relayResult = meet->GetClubs(0)->GetItem(0)->GetRelays()->GetItem(0)->GetResults(0, 0)->GetItem(0);
  auto positions = relayResult->GetRelayPositions();
  ASSERT_EQ(positions->GetCount(), 1);
  EXPECT_EQ(positions->GetItem(0)->GetAthlete()->GetLastName(), "Early");
}

// Results that share a source id are told apart by their swimmer: two relays' results alike in
// everything else get ids of their own, and each is found again by its own.
TEST(Lenex3Writer, ResultsSharingAnIdAreToldApartByTheirRelay) {
  auto source = ReadMeetDocument(
      "name=\"Relays\" course=\"SCM\"",
      "<SESSIONS><SESSION number=\"1\" date=\"2024-06-01\"><EVENTS><EVENT eventid=\"1\" number=\"1\" "
      "gender=\"M\"><SWIMSTYLE distance=\"50\" stroke=\"FREE\" relaycount=\"4\"/></EVENT></EVENTS></SESSION>"
      "</SESSIONS><CLUBS><CLUB name=\"SC Alpha\"><RELAYS>"
      "<RELAY number=\"1\" gender=\"M\"><RESULTS><RESULT resultid=\"4\" eventid=\"1\" swimtime=\"00:02:00.00\"/>"
      "</RESULTS></RELAY><RELAY number=\"2\" gender=\"M\"><RESULTS><RESULT resultid=\"4\" eventid=\"1\" "
      "swimtime=\"00:02:00.00\"/></RESULTS></RELAY></RELAYS></CLUB></CLUBS>");
  auto meet = FirstMeet(source);
  auto relays = meet->GetClubs(0)->GetItem(0)->GetRelays();
  auto first = relays->GetItem(0)->GetResults(0, 0)->GetItem(0),
       second = relays->GetItem(1)->GetResults(0, 0)->GetItem(0);
  app::TRelayPlaces places(*meet);
  app::lenex3::TResultIds ids(places);
  ids.Add(ids.KeyOf(*first));
  ids.Add(ids.KeyOf(*second));
  ids.Finish();
  EXPECT_EQ(ids.Find(*first), ids.IdAt(0));
  EXPECT_EQ(ids.Find(*second), ids.IdAt(1));
  EXPECT_NE(ids.IdAt(0), ids.IdAt(1));
}

TEST(Lenex3Writer, WritesPlainOrZippedAndNeverOverTheSource) {
  ScratchDir dir;
  const std::string source = dir.Write("meet.lef", ReadMeetDocument("name=\"M\"", kIdTroubles)->SaveAsText(false));
  auto doc = imp::OpenResultDocument(source).document;
  ASSERT_TRUE(doc);
  for (const std::string& same :
       {source, dir.Path() + "/./meet.lef",
        dir.Path() + "/../" + std::filesystem::path(dir.Path()).filename().string() + "/meet.lef"})
    EXPECT_EQ(app::WriteLenex3(*doc, source, same), app::TLenex3Outcome::SameFile) << same;
  const std::string before = testing_support::ReadFile(source);

  ASSERT_EQ(app::WriteLenex3(*doc, source, dir.File("out.lef")), app::TLenex3Outcome::Written);
  EXPECT_EQ(testing_support::ReadFile(dir.File("out.lef"))
                .rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LENEX version=\"3.0\">", 0),
            0u);
  ASSERT_EQ(app::WriteLenex3(*doc, source, dir.File("out.lxf")), app::TLenex3Outcome::Written);
  EXPECT_EQ(testing_support::ReadFile(dir.File("out.lxf")).rfind("PK", 0), 0u);
  // Readable by others, as files saved by other programs are (the temporary file was not).
  EXPECT_NE(std::filesystem::status(dir.File("out.lxf")).permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::none);
  auto zipped = imp::OpenResultDocument(dir.File("out.lxf"));
  EXPECT_EQ(zipped.kind, imp::TOpenOutcome::Kind::Loaded);

  EXPECT_EQ(app::WriteLenex3(*doc, source, dir.File("two.lef"), 1), app::TLenex3Outcome::NoMeet);
  EXPECT_EQ(app::WriteLenex3(*doc, source, dir.File("missing/out.lef")), app::TLenex3Outcome::WriteFailed);
  EXPECT_EQ(testing_support::ReadFile(source), before);
  EXPECT_FALSE(std::filesystem::exists(dir.File("two.lef")));
  // Nothing but the two written files (no temporary file left behind).
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
  EXPECT_EQ(files, 3);
}

// The file and the text come from one assembly: the same bytes, also with more than one meet
// (each meet's clubs follow its sessions) and for one meet of several.
TEST(Lenex3Writer, FileHoldsTheText) {
  ScratchDir dir;
  auto doc = ReadDocument("<LENEX version=\"3.0\"><MEETS><MEET name=\"A\">" + std::string(kIdTroubles) +
                          "</MEET><MEET name=\"B\" city=\"X &amp; Y\">" + kIdTroubles + "</MEET></MEETS></LENEX>");
  const std::string text = app::Lenex3Text(*doc);
  ASSERT_EQ(app::WriteLenex3(*doc, "", dir.File("both.lef")), app::TLenex3Outcome::Written);
  EXPECT_EQ(testing_support::ReadFile(dir.File("both.lef")), text);
  const size_t second = text.find("<MEET name=\"B\"");
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(text.find("</CLUBS>"), second);
  EXPECT_NE(text.find("</CLUBS>", second), std::string::npos);
  ASSERT_EQ(app::WriteLenex3(*doc, "", dir.File("second.lef"), 1), app::TLenex3Outcome::Written);
  EXPECT_EQ(testing_support::ReadFile(dir.File("second.lef")), app::Lenex3Text(*doc, 1));
  auto written = Reread(text);
  EXPECT_TRUE(written->GetErrors().empty());
  EXPECT_TRUE(written->GetWarnings().empty()) << written->GetWarnings().front();
  EXPECT_EQ(written->GetMeets()->GetCount(), 2);
}

// A reader outside the program finds the meets, events, athletes and results of a converted file.
TEST(Lenex3Writer, PythonReadsTheWrittenFile) {
  ScratchDir dir;
  auto opened = imp::OpenResultDocument(DataPath("legacy_lenex/club_meet.lef"));
  ASSERT_EQ(opened.kind, imp::TOpenOutcome::Kind::Loaded);
  ASSERT_EQ(app::WriteLenex3(*opened.document, "", dir.File("club_meet.lef")), app::TLenex3Outcome::Written);
  int events = 0, athletes = 0, results = 0;
  auto meets = opened.document->GetMeets();
  for (const auto& meet : *meets) {
    events += meet->GetEvents(-1, 0)->GetCount();
    auto clubs = meet->GetClubs(0);
    for (const auto& club : *clubs) {
      auto clubAthletes = club->GetAthletes(0);
      for (const auto& athlete : *clubAthletes) {
        ++athletes;
        results += athlete->GetResults(0, 0)->GetCount();
      }
      auto relays = club->GetRelays();
      for (const auto& relay : *relays) results += relay->GetResults(0, 0)->GetCount();
    }
  }
  ASSERT_GT(results, 0);
  const std::string script =
      "import sys, xml.etree.ElementTree as T\n"
      "r = T.parse(sys.argv[1]).getroot()\n"
      "assert r.tag == 'LENEX' and r.get('version') == '3.0'\n"
      "ids = [a.get('athleteid') for a in r.iter('ATHLETE')]\n"
      "assert len(ids) == len(set(ids))\n"
      "print(len(r.findall('MEETS/MEET')), len(list(r.iter('EVENT'))), len(ids), len(list(r.iter('RESULT'))))\n";
  dir.Write("count.py", script);
  auto run = testing_support::RunCommand("python3 " + dir.File("count.py") + " " + dir.File("club_meet.lef") + " 2>&1");
  if (run.status == 127) GTEST_SKIP() << "python3 missing";
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out, std::to_string(meets->GetCount()) + " " + std::to_string(events) + " " + std::to_string(athletes) +
                         " " + std::to_string(results) + "\n");
}

TEST(CliConvert, WritesTheFileAndRefusesTheSource) {
  ScratchDir dir;
  const std::string source = DataPath("legacy_lenex/club_meet.lef");
  auto run = Cli("convert '" + source + "' -o '" + dir.File("out.lxf") + "'");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(Cli("events '" + dir.File("out.lxf") + "'", false).out, Cli("events '" + source + "'", false).out);
  EXPECT_EQ(Cli("convert '" + source + "' --meet 3 -o '" + dir.File("x.lef") + "'").status, 4);
  EXPECT_EQ(Cli("convert '" + source + "'").status, 2);
  const std::string copy = dir.Write("copy.lef", testing_support::ReadFile(source));
  run = Cli("convert '" + copy + "' -o '" + copy + "'");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.out.find("will not write over"), std::string::npos) << run.out;
  EXPECT_EQ(Cli("convert '" + source + "' -o '" + dir.File("no/such/dir.lef") + "'").status, 1);
}

}  // namespace
