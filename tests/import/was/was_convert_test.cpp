// W.A.S. XML files as the viewer and lapscope-cli show them.
#include <gtest/gtest.h>

#include <atomic>
#include <clocale>
#include <locale>
#include <thread>

#include "cli_run.h"
#include "frame/language/language_manager.h"
#include "import/fixture_sweep.h"
#include "import/was/vnt_lenex_converter_was_xml.h"
#include "swim/qbsw_date_text.h"
#include "test_support.h"

using testing_support::Cli;
using testing_support::DataPath;

namespace {

std::string Quoted(const std::string& file) { return testing_support::QuotedData("was/" + file); }

}  // namespace

using testing_support::Has;

TEST(WasConvert, EventsPersonsAndResultsOfTheMeet) {
  const std::string file = Quoted("kring_utrecht_25m.xml");
  std::string events = Cli("events " + file).out;
  // Two days; one event for each number, gender and style; records without a time, a known
  // stroke word or a distance make none.
  EXPECT_EQ(events,
            "1 - 14 March 2026\n"
            "  1. 100m Freestyle, Men\t[eventid=1]\n"
            "  1. 100m Freestyle, Women\t[eventid=2]\n"
            "  2. 200m Medley, Men\t[eventid=3]\n"
            "  3. 50m Butterfly, Women\t[eventid=4]\n"
            "  4. 400m Breaststroke, Men\t[eventid=5]\n"
            "  5. 800m Freestyle, Women\t[eventid=6]\n"
            "  6. 4 x 50m Medley, Men\t[eventid=7]\n"
            "2 - 15 March 2026\n"
            "  7. 100m Backstroke, Women\t[eventid=8]\n"
            "  8. 4 x 100m Freestyle, Women\t[eventid=9]\n");

  struct Case {
    const char* name;
    const char* args;
    std::vector<std::string> parts;
  } cases[] = {
      {"ranks, a split at 50, the disqualified swimmer without place",
       "--event 1 --splits",
       {"\t1.\tJANSEN, Pieter\tZV De Dolfijn\t1:02.34\r\n\t50m:\t29.80\t(29.80)\t100m:\t1:02.34",
        "\t2.\tVAN DEN BERG, Daan\tZV De Dolfijn\t1:05.10\r\n", "\t\tVISSER, Tom\tZPC Amersfoort\tDQ"}},
      {"200 m: splits at 50, 100 and the finish",
       "--event 3 --splits",
       {"50m:\t31.00\t(31.00)", "100m:\t1:08.00\t(37.00)", "200m:\t2:20.50\t(1:12.50)"}},
      {"50 m: no splits", "--event 4 --splits", {"\t1.\tBAKKER, Dani\xC3\xABlle\tPSV Zwemmen\t30.12\r\n\t2.\tKOK"}},
      {"400 m: four splits",
       "--event 5 --splits",
       {"50m:\t38.00", "100m:\t1:20.00", "200m:\t2:50.00", "300m:\t4:15.00", "400m:\t5:40.00"}},
      {"800 m: splits at 100, 200, 400",
       "--event 6 --splits",
       {"100m:\t1:08.00", "200m:\t2:20.00", "400m:\t4:45.00", "800m:\t9:30.00\t(4:45.00)"}},
      {"relay: one swimmer at leg 1, splits at every change",
       "--event 7 --splits",
       {"\t1.\t1. team\tZV De Dolfijn\t2:05.00\r\n\tJANSEN, Pieter, 1 Jan 2005\r\n",
        "150m:\t1:35.00\t(30.00)\r\n\t\t\t200m:\t2:05.00\t(30.00)"}},
      {"a leading A and marks in times",
       "--event 8",
       {"\t1.\tBAKKER, Dani\xC3\xABlle\tPSV Zwemmen\t1:15.00\r\n", "\t2.\tMULDER, Eva\tZPC Amersfoort\t1:16.40\r\n",
        "\t3.\tKOK, Lisa\tPSV Zwemmen\t1:20.00"}},
  };
  for (const auto& c : cases) {
    std::string out = Cli("list " + file + " " + c.args).out;
    for (const auto& part : c.parts) EXPECT_TRUE(Has(out, part)) << c.name << "\n" << out;
  }

  // TUSTIJD3 of the 200 m would stand at the finish.
  EXPECT_FALSE(Has(Cli("list " + file + " --event 3 --splits").out, "1:50.00"));

  std::string participants = Cli("participants " + file).out;
  // Start numbers: the same one twice in a club is one swimmer, the first two digits the year of
  // birth in the latest century not after the meet; without one, the name tells.
  EXPECT_TRUE(Has(participants, "    JANSEN, Pieter, 1 Jan 2005\t[athleteid=1]\n"));
  EXPECT_TRUE(Has(participants, "    VAN DEN BERG, Daan, 1 Jan 1995\t[athleteid=2]\n"));
  EXPECT_TRUE(Has(participants, "    KOK, Lisa\t[athleteid=8]\n"));
  EXPECT_TRUE(Has(participants, "  PSV Zwemmen\n    # Athletes\t3\n    # Individual starts\t6\n"));
  // Club names are matched ignoring case: one "ZV De Dolfijn".
  EXPECT_EQ(participants.find("olfijn"), participants.rfind("olfijn"));
}

TEST(WasConvert, EncodingsAndArchives) {
  EXPECT_TRUE(Has(Cli("participants " + Quoted("limburg_cp1252_50m.xml")).out, "M\xC3\x9CLLER, J\xC3\xBCrgen"));
  EXPECT_TRUE(Has(Cli("participants " + Quoted("zomer_latin1_declared.xml")).out,
                  "Club Fran\xC3\xA7"
                  "ais"));
  EXPECT_TRUE(Has(Cli("info " + Quoted("limburg_cp1252_50m.xml")).out, "Long course (50m)"));

  // In a ZIP archive the first XML entry by name is read.
  testing_support::ScratchDir dir;
  std::string archive = dir.File("results.zip");
  std::string command = "cd '" + DataPath("was") + "' && zip -q -j '" + archive + "' zomer_latin1_declared.xml " +
                        "limburg_cp1252_50m.xml";
  ASSERT_EQ(std::system(command.c_str()), 0);
  testing_support::CliRun run = Cli("info '" + archive + "'");
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_TRUE(Has(run.out, "format: NED: W.A.S XML\n")) << run.out;
  EXPECT_TRUE(Has(run.out, "meet 0: Open Limburgse")) << run.out;
}

// Every fixture opens (and lists events), every "bad" one gives its message.
TEST(WasConvert, FixturesOpenOrSayWhy) {
  testing_support::ExpectFixturesOpenOrSayWhy({
      {"was/kring_utrecht_25m.xml", 0, "meet 0: Kringkampioenschappen Utrecht,  Zeist   ( Short course (25m) )"},
      {"was/limburg_cp1252_50m.xml", 0, "meet 0: Open Limburgse,  Sittard"},
      {"was/zomer_latin1_declared.xml", 0, "meet 0: Zomerwedstrijd,  Gent"},
      {"was/bad_not_wellformed.xml", 1, "  Line 5: The XML file could not be read.\n"},
      {"was/bad_truncated.xml", 1, "  Line 72: The XML file could not be read.\n"},
      {"was/bad_no_records.xml", 1, "  The XML file holds no W.A.S. result records.\n"},
  });
}

// The dates of the records are read by position: converting changes neither the locale nor the
// date texts another thread is making meanwhile.
TEST(WasConvert, ChangesNoStateOfTheProcess) {
  frame::Language();  // the language service is made once, before the threads
  const std::string localeBefore = std::setlocale(LC_ALL, nullptr);
  const std::string globalBefore = std::locale().name();
  const qb::TDateTime date = qb::EncodeDate(2026, 3, 14);
  const std::string expected = qbsw::DateText(date, false);
  std::atomic<bool> converting{true};
  std::atomic<int> formatted{0}, wrong{0};
  std::thread formatter([&] {
    while (converting) {
      if (qbsw::DateText(date, false) != expected ||
          qbsw::FormatDate(date, "dd.mm.yyyy", qbsw::TQbSwDateNames{}) != "14.03.2026")
        ++wrong;
      ++formatted;
    }
  });
  while (formatted.load() == 0) std::this_thread::yield();  // on a busy machine the thread starts late
  for (int i = 0; i < 20; ++i) {
    lnx::TQbLenexPtr document = was::OpenWas(DataPath("was/kring_utrecht_25m.xml"));
    EXPECT_TRUE(document->GetErrors().empty());
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), localeBefore);
  }
  converting = false;
  formatter.join();
  EXPECT_GT(formatted.load(), 0);
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_EQ(std::locale().name(), globalBefore);
}
