// PCE 3 archives as the viewer and lapscope-cli show them.
#include <gtest/gtest.h>

#include "cli_run.h"
#include "import/fixture_sweep.h"
#include "import/pce3/qb_lenex_reader_pce3.h"
#include "lenex/model/qb_lenex_meet_intf.h"
#include "test_support.h"

using testing_support::Cli;
using testing_support::DataPath;

namespace {

// Builds the quoted path of a fixture under the pce3 data folder, ready for the command lines
// passed to Cli.
std::string Quoted(const std::string& file) { return testing_support::QuotedData("pce3/" + file); }

}  // namespace

using testing_support::Has;

// Runs the command-line tool on the 25 m fixture archive. It reads the programme with "events" and
// then each event with "list", and checks substrings of the output with Has rather than whole
// listings.
TEST(Pce3Reader, MeetProgrammeRoundsAndPlaces) {
  const std::string file = Quoted("meeting_montpellier_25m.zip");
  std::string events = Cli("events " + file).out;
  // The final follows the programme event, which becomes the heats; an event code without a
  // style makes no event; a swim the programme lacks gets an event in a session of its own.
  EXPECT_TRUE(Has(events,
                  "1 - 21 June 2026\n"
                  "  1. 100m Freestyle, Women, Heats\t[eventid=1]\n"
                  "    Benjamins\t[agegroupid=1]\n    Minimes\t[agegroupid=2]\n    Seniors\t[agegroupid=3]\n"
                  "  1. 100m Freestyle, Women, Final\t[eventid=5]\n"
                  "    Benjamins\t[agegroupid=1]\n    Minimes\t[agegroupid=2]\n    Seniors\t[agegroupid=3]\n"
                  "  2. 100m Backstroke, Men\t[eventid=2]\n"
                  "2 - 22 June 2026\n"
                  "  3. 4 x 100m Medley, Mixed\t[eventid=3]\n"
                  "  4. 800m Freestyle, Men\t[eventid=4]\n"))
      << events;
  // The ids show the order in which events are made: 1 to 4 are programme events, 5 is the final
  // and 6 is the event made for the swim the programme lacks.
  EXPECT_TRUE(Has(events, "  6. 50m Butterfly, Men\t[eventid=6]\n")) << events;

  // Each case is one list command and the substrings its output must hold. Where a part contains
  // "\r\n", the two rows it joins must stand next to each other in the output.
  struct Case {
    const char* name;
    const char* args;
    std::vector<std::string> parts;
  } cases[] = {
      {"heats: places by age group, ties share",
       "--event 1 --agegroup 2",
       {"\t1.\tDURAND, Chlo\xC3\xA9\tCN Paris\t1:04.00\r\n", "\t1.\tROUX, Emma\tASPTT Lyon\t1:04.00"}},
      {"heats: the age group by age",
       "--event 1 --agegroup 1",
       {"\t1.\tMARTIN, L\xC3\xA9"
        "a\tCN Paris\t1:05.12\r\n",
        "\t2.\tMOREAU, Jade\tASPTT Lyon\t1:06.00"}},
      {"final: a tie, the next after both, the B-final from place 9",
       "--event 5",
       {"\t1.\tDURAND", "\t2.\tMARTIN", "\t2.\tROUX", "\t4.\tMOREAU", "\t9.\tLEROY", "\t10.\tGIRARD"}},
      {"non-finishers and other meets left out; unknown names",
       "--event 2",
       {"\t1.\tPETIT, Lucas\tASPTT Lyon\t1:09.00\r\n\t2.\tBERNARD, Hugo\tASPTT Lyon\t1:10.00\r\n"
        "\t3.\tSCHMIDT, Jonas\tGER 030000999 ???\t1:12.00\r\n\t4.\tDUPONT, Paul\tEquipe de France\t1:15.00\r\n"
        "\t5.\tFRA 010000123100099 ???\tCN Paris\t1:18.00"}},
      {"relay: swimmers from relais.txt, splits every 50 m",
       "--event 3 --splits",
       {"\t1.\t1. team, Mixed\tASPTT Lyon\t4:50.00\r\n\tBERNARD, Hugo", "ROUX, Emma", "PETIT, Lucas", "MOREAU, Jade",
        "50m:\t34.00", "350m:\t4:15.00", "400m:\t4:50.00", "\t2.\t1. team, Mixed\tCN Paris\t5:10.00"}},
      {"800 m: the splits that are there",
       "--event 4 --splits",
       {"100m:\t1:05.00", "400m:\t4:30.00", "800m:\t9:00.00"}},
  };
  for (const auto& c : cases) {
    std::string out = Cli("list " + file + " " + c.args).out;
    for (const auto& part : c.parts) EXPECT_TRUE(Has(out, part)) << c.name << "\n" << out;
  }
  // This complements the 800 m case: a split the archive does not hold must not be printed, so no
  // "200m:" line may appear.
  EXPECT_FALSE(Has(Cli("list " + file + " --event 4 --splits").out, "200m:"));
}

// Opens the archive through the reader itself, not the tool, and walks the LENEX tree it builds:
// format and constructor names, course, clubs keyed by name, athletes and relays.
TEST(Pce3Reader, ClubsAthletesAndCleanUp) {
  lnx::TQbLenexPtr document = pce3::OpenPce3(DataPath("pce3/meeting_montpellier_25m.zip"));
  ASSERT_TRUE(document->GetErrors().empty());
  EXPECT_EQ(document->GetFormatName(), "FRA: PCE 3");
  EXPECT_EQ(document->GetConstructorName(), "Natation Export 3.2");
  EXPECT_EQ(document->GetVersion(), 0);
  lnx::TQbXmlElementPtr meet = document->GetRoot()->GetOrCreateChild("MEETS")->GetChild(0);
  EXPECT_EQ(meet->GetAttribute("course"), "SCM");
  std::map<std::string, lnx::TQbXmlElementPtr> clubs;
  for (const auto& club : meet->GetOrCreateChild("CLUBS")->Children()) clubs[club->GetAttribute("name")] = club;
  // The map keeps one entry per name, so this counts distinct club names, not CLUB elements.
  ASSERT_EQ(clubs.size(), 5u);
  // The club number and region kept here reappear in its athletes' licences below: "
  // 010000123100001" holds region "01", then "0000123", then the rest.
  EXPECT_EQ(clubs["CN Paris"]->GetAttribute("code"), "0000123");
  EXPECT_EQ(clubs["CN Paris"]->GetAttribute("region"), "01");
  EXPECT_EQ(clubs["Equipe de France"]->GetAttribute("type"), "NATIONALTEAM");
  // Outside the nations that number their clubs, region and number are dropped.
  EXPECT_EQ(clubs["GER 030000999 ???"]->GetAttribute("code"), "");
  EXPECT_EQ(clubs["GER 030000999 ???"]->GetAttribute("region"), "");
  // Returns nullptr when the club has no athlete with that last name. Last names are stored as
  // "Martin", so the capitals in the list output above come from the display.
  auto athleteNamed = [&](const std::string& club, const std::string& last) -> lnx::TQbXmlElementPtr {
    for (const auto& a : clubs[club]->GetOrCreateChild("ATHLETES")->Children())
      if (a->GetAttribute("lastname") == last) return a;
    return nullptr;
  };
  // French licences lose the club's nation, others their licence.
  EXPECT_EQ(athleteNamed("CN Paris", "Martin")->GetAttribute("license"), " 010000123100001");
  EXPECT_EQ(athleteNamed("CN Paris", "Martin")->GetAttribute("gender"), "F");
  EXPECT_EQ(athleteNamed("CN Paris", "Martin")->GetAttribute("birthdate"), "2011-03-12");
  EXPECT_FALSE(athleteNamed("GER 030000999 ???", "Schmidt")->HasAttribute("license"));
  // Athletes without entries keep no empty ENTRIES; relays no licence.
  EXPECT_FALSE(athleteNamed("CN Paris", "Durand")->HasChild("ENTRIES"));
  // The relay's gender "X" matches the "4 x 100m Medley, Mixed" event listed by the CLI test.
  lnx::TQbXmlElementPtr relay = clubs["ASPTT Lyon"]->GetOrCreateChild("RELAYS")->GetChild(0);
  EXPECT_FALSE(relay->HasAttribute("license"));
  EXPECT_EQ(relay->GetAttribute("gender"), "X");
  EXPECT_TRUE(relay->HasChild("ENTRIES"));
}

// Every archive opens (and lists events), every "bad" one gives its message.
TEST(Pce3Reader, FixturesOpenOrSayWhy) {
  // Each row is a fixture, 0 for an archive that opens or 1 for a "bad" one, and a text the output
  // must contain. The variant appears twice so that two of its messages are checked. The
  // broken-table message is matched only up to its colon, so the reason that follows is not
  // pinned.
  testing_support::ExpectFixturesOpenOrSayWhy({
      {"pce3/meeting_montpellier_25m.zip", 0, "meet 0: Meeting r\xC3\xA9gional d'\xC3\xA9t\xC3\xA9,  Montpellier"},
      {"pce3/noel_variant_50m.zip", 0, "constructor: unknown origine ?\n"},
      {"pce3/noel_variant_50m.zip", 0, "meet 0: Meeting de No\xC3\xABl,  Nantes   ( Long course (50m) )"},
      {"pce3/two_meets_50m.zip", 0, "warnings: 1\n  2 meets in file! (Only first meet read)\n"},
      {"pce3/bad_lanes.zip", 1, "  The number of lanes in rcomp.txt is not a number: \"xx\"\n"},
      {"pce3/bad_no_meet.zip", 1, "  The PCE 3 archive names no meet (rcomp.txt is missing or empty).\n"},
      {"pce3/bad_broken_table.zip", 1, "  The table prres.txt of the PCE 3 archive could not be read: "},
  });
  // The variant's tables lie in a folder of the archive, named in capitals.
  EXPECT_TRUE(Has(Cli("list " + Quoted("noel_variant_50m.zip") + " --event 1 --splits").out,
                  "\t1.\tDURAND, Chlo\xC3\xA9\tFRA 010000123 ???\t2:10.00"));
}
