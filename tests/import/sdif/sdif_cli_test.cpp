/*
 * Runs the command-line tool on SDIF files, some written record by record with the sdif_test
 * helpers and some real. The written file is shown through info, participants and list, with the
 * text encoding guessed or chosen by --encoding. An unknown encoding, and a file whose header is
 * not its first record, are refused with their own messages and exit statuses. The real-file test
 * runs only when the real data folder holds SDIF files.
 */
#include <gtest/gtest.h>

#include "cli_run.h"
#include "import/sdif/sdif_lines.h"
#include "test_support.h"

using testing_support::Cli;
using namespace sdif_test;

TEST(SdifCli, ReadsSdifFilesWithTheEncodingGivenOrGuessed) {
  testing_support::ScratchDir dir;
  // Header, meet, team and a single D0 swim, each field placed at its column by Line. The team and
  // swimmer names are single-byte text whose encoding the file does not declare.
  const std::string file = dir.Write("meet.cl2", Join({Header(), Meet(), Team("ABCD", "\xC4\xE5\xEB\xFC\xF4\xE8\xED"),
                                                       Line({{1, "D0"},
                                                             {12, "\xCA\xF0\xE0\xE2\xF6\xEE\xE2\xE0, \xDF\xED\xE0"},
                                                             {56, "05302014"},
                                                             {66, "F"},
                                                             {68, "  501"},
                                                             {73, "  3"},
                                                             {77, "1111"},
                                                             {81, "05202024"},
                                                             {116, "   37.80"},
                                                             {124, "S"},
                                                             {136, "  1"}})},
                                                      "\n"));
  auto info = Cli("info '" + file + "'");
  EXPECT_EQ(info.status, 0) << info.out;
  EXPECT_NE(info.out.find("format: USA: SDIF"), std::string::npos) << info.out;

  auto guessed = Cli("participants '" + file + "'");
  EXPECT_EQ(guessed.status, 0) << guessed.out;
  // Without --encoding the reader guesses the encoding, and the team bytes come out as the
  // Cyrillic name expected here.
  EXPECT_NE(guessed.out.find("Дельфин"), std::string::npos) << guessed.out;
  // Ids count persons, events and age groups in the order they are made: the event is 2.
  auto list = Cli("list '" + file + "' --event 2");
  EXPECT_EQ(list.status, 0) << list.out;
  EXPECT_NE(list.out.find("КРАВЦОВА, Яна\tДельфин\t37.80"), std::string::npos) << list.out;

  auto western = Cli("participants '" + file + "' --encoding windows-1252");
  EXPECT_EQ(western.status, 0) << western.out;
  // Forcing windows-1252 turns the same bytes into Latin letters, so the given encoding overrides
  // the guess.
  EXPECT_NE(western.out.find("Äåëüôèí"), std::string::npos) << western.out;

  auto unknown = Cli("info '" + file + "' --encoding EBCDIC");
  // A bad option ends with status 2, apart from the status 1 of a file that is refused.
  EXPECT_EQ(unknown.status, 2) << unknown.out;
  EXPECT_NE(unknown.out.find("--encoding needs one of"), std::string::npos) << unknown.out;

  // The meet record comes before the header, and the file is refused as not SDIF.
  auto notSdif = Cli("info '" + dir.Write("other.sd3", Join({Meet(), Header()})) + "'");
  EXPECT_EQ(notSdif.status, 1) << notSdif.out;
  EXPECT_NE(notSdif.out.find("The file is not an SDIF file."), std::string::npos) << notSdif.out;
}

TEST(SdifCli, EveryRealSdifFileOpens) {
  const auto files = testing_support::RealDataFiles("sdif", {".cl2", ".sd3", ".zip"});
  if (files.empty()) GTEST_SKIP() << "no real SDIF files";
  for (const auto& file : files) {
    // Each real file must list at least one event id with status 0.
    auto events = Cli("events '" + file + "'");
    EXPECT_EQ(events.status, 0) << file << "\n" << events.out;
    EXPECT_NE(events.out.find("[eventid="), std::string::npos) << file;
  }
}
