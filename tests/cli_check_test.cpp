/*
 * Runs the check command of the headless program on two small LENEX files written to a scratch
 * folder. The first has a second split that is faster than the one before it, which gives one
 * error line and exit 7. The second has no findings, so the program prints only the count line and
 * exits 0.
 */
#include <gtest/gtest.h>

#include "cli_run.h"
#include "test_support.h"

namespace {

using testing_support::Cli;
using testing_support::CliRun;

// One finding per line (kind, severity, where, message), a count line, and exit 7 on errors.
TEST(CliCheck, FindingLinesCountsAndExitStatus) {
  testing_support::ScratchDir dir;
  // A 75 m split of 30.00 after a 50 m split of 40.00 is the only fault in this file.
  const std::string faulty = dir.Write(
      "faulty.lef",
      "<LENEX version=\"3.0\"><MEETS><MEET name=\"M\"><SESSIONS><SESSION number=\"1\" date=\"2024-06-01\"><EVENTS>"
      "<EVENT eventid=\"1\" number=\"1\" gender=\"M\"><SWIMSTYLE distance=\"100\" stroke=\"FREE\" "
      "relaycount=\"1\"/></EVENT>"
      "</EVENTS></SESSION></SESSIONS><CLUBS><CLUB name=\"C\"><ATHLETES>"
      "<ATHLETE athleteid=\"7\" lastname=\"A\" firstname=\"B\" gender=\"M\"><RESULTS>"
      "<RESULT resultid=\"1\" eventid=\"1\" swimtime=\"00:01:00.00\" place=\"1\"><SPLITS>"
      "<SPLIT distance=\"50\" swimtime=\"00:00:40.00\"/><SPLIT distance=\"75\" swimtime=\"00:00:30.00\"/>"
      "</SPLITS></RESULT></RESULTS></ATHLETE></ATHLETES></CLUB></CLUBS></MEET></MEETS></LENEX>");
  CliRun run = Cli("check '" + faulty + "'");
  EXPECT_EQ(run.status, 7);
  EXPECT_EQ(run.out,
            "split-order\terror\t[eventid=1] [athleteid=7]\tSplit 75m: 30.00 is not later than the split 50m: 40.00 "
            "before it\n1 errors, 0 warnings, 0 notes\n");
  CliRun german = Cli("check '" + faulty + "' --lang de");
  EXPECT_NE(german.out.find("Zwischenzeit 75m: 30.00"), std::string::npos) << german.out;

  // The clean file holds an event but no results.
  const std::string clean = dir.Write(
      "clean.lef",
      "<LENEX version=\"3.0\"><MEETS><MEET name=\"M\"><SESSIONS><SESSION number=\"1\" date=\"2024-06-01\"><EVENTS>"
      "<EVENT eventid=\"1\" number=\"1\"><SWIMSTYLE distance=\"100\" stroke=\"FREE\" relaycount=\"1\"/></EVENT>"
      "</EVENTS></SESSION></SESSIONS></MEET></MEETS></LENEX>");
  run = Cli("check '" + clean + "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "0 errors, 0 warnings, 0 notes\n");
}

}  // namespace
