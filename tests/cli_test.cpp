// The headless program's answers for files that cannot be used.
#include <gtest/gtest.h>

#include "cli_run.h"
#include "test_support.h"

using testing_support::Cli;
using testing_support::CliRun;

TEST(CliInfo, ExitStatusAndMessagesForUnusableFiles) {
  testing_support::ScratchDir dir;
  // An empty file is no read error: it gives zero meets and status 4.
  dir.Write("empty.lef", "");
  dir.Write("notzip.lxf", "this is not an archive");
  // A file cut off inside a tag fails with status 1 and a message naming a line.
  dir.Write("truncated.lef", "<LENEX version=\"3.0\"><MEETS><MEET name=\"x\" city");
  // A meet with nothing but a name gives one meet line with an empty city and the course shown as
  // All.
  dir.Write("ok.lef", "<LENEX version=\"3.0\"><MEETS><MEET name=\"x\"/></MEETS></LENEX>");
  // A file of another results format gets status 3 for not supported.
  dir.Write("results.cl2", "A0...");
  dir.Write(
      "info.lef",
      "<LENEX version=\"3.0\"><MEETS><MEET name=\"x\" timing=\"AUTOMATIC\"><CONTACT name=\"SC\" zip=\"1\" "
      "city=\"Bern\" email=\"a@b.example\"/><POINTTABLE name=\"Points\" version=\"2024\"/></MEET></MEETS></LENEX>");
  // An .xml file holding LENEX opens as LENEX, while an .xml file with another root element gives
  // status 3.
  dir.Write("scm.xml",
            "<?xml version=\"1.0\"?>\n<LENEX version=\"3.0\"><MEETS><MEET name=\"x\" city=\"Bern\" "
            "course=\"SCM\"/></MEETS></LENEX>");
  dir.Write("other.xml", "<?xml version=\"1.0\"?>\n<uitslagen/>");
  struct Case {
    std::string args;
    int status;
    std::string text;
  } cases[] = {
      {"info '" + dir.File("ok.lef") + "'", 0, "meets: 1\nmeet 0: x,     ( All )\nerrors: 0\n"},
      // The competition information follows the meet's line, a line per value the meet holds.
      {"info '" + dir.File("info.lef") + "'", 0, "( All )\n  contact: SC, 1 Bern\n  email: a@b.example\n  timing: "},
      {"info '" + dir.File("info.lef") + "'", 0, "\n  point-table: Points 2024\nerrors: 0\n"},
      {"info '" + dir.File("missing.lef") + "'", 1, "Can not open file !"},
      {"info '" + dir.File("notzip.lxf") + "'", 1, "not a readable ZIP archive"},
      {"info '" + dir.File("truncated.lef") + "'", 1, "Line 3: Value expected !"},
      {"info '" + dir.File("empty.lef") + "'", 4, "meets: 0\nerrors: 0\n"},
      {"info '" + dir.File("results.cl2") + "'", 3, "not supported"},
      // The meet line is the competitions box's item, in the language asked for.
      {"info '" + dir.File("scm.xml") + "'", 0, "meet 0: x,  Bern   ( Short course (25m) )\n"},
      {"info '" + dir.File("scm.xml") + "' --lang de", 0, "meet 0: x,  Bern   ( Kurzbahn (25m) )\n"},
      {"info '" + dir.File("scm.xml") + "' --lang qq", 2, "unknown language code"},
      {"info '" + dir.File("other.xml") + "'", 3, "not supported"},
      {"info", 2, "usage"},
      {"frobnicate", 2, "unknown command"},
      {"--help", 0, "info FILE"},
  };
  // Status and text failures both print the arguments and the whole output, so a failing case
  // shows what the program wrote.
  for (const auto& c : cases) {
    CliRun r = Cli(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.text), std::string::npos) << c.args << "\n" << r.out;
  }
}
