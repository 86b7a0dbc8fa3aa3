// The download path: text table, meet list, dates, plain names, and the transfers against a local
// HTTP server (application information, meet lists, result files, broken answers, the CLI).
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_run.h"
#include "download/application_info.h"
#include "download/fixture_server.h"
#include "download/meets_factory.h"
#include "download/vnt_text_table.h"
#include "import/registry/open_result_file.h"

namespace fs = std::filesystem;
using testing_support::Cli;
using testing_support::FixtureServer;
using testing_support::ScratchDir;

namespace {

// The first line names the columns. Names are found regardless of case and column order, fields
// are trimmed, and lines may end with CR LF, LF or a lone CR, so the text holds three rows.
TEST(TextTable, ReadsColumnsByNameInAnyOrderAndCase) {
  dl::TVntTextTable table;
  // sizeof text counts the terminating zero, so one is taken off; building the string from the
  // pointer alone would stop at the embedded zero.
  const char text[] = "b\tA\tc\r\n 1 \t2\t3\n4\r5\t6\0x\t7";  // a NUL inside the last row
  table.LoadFromText(std::string(text, sizeof text - 1));
  EXPECT_EQ(table.ColumnCount(), 3);
  EXPECT_EQ(table.RowCount(), 3);
  EXPECT_EQ(table.Row(), -1);
  table.First();
  EXPECT_EQ(table.Field("B"), "1");
  EXPECT_EQ(table.Field("a"), "2");
  table.Next();
  EXPECT_EQ(table.Field("b"), "4");
  EXPECT_EQ(table.Field("a"), "") << "a line with fewer fields gives empty values";
  table.Next();
  EXPECT_EQ(table.Field("A"), "6 x") << "zero bytes read as blanks";
  EXPECT_EQ(table.Field("nope"), "");
  // Past the last row every field is empty, and further Next calls keep Eof true.
  table.Next();
  EXPECT_TRUE(table.Eof());
  EXPECT_EQ(table.Field("b"), "");
  table.Next();
  EXPECT_TRUE(table.Eof());

  // The text is read without a header line, so its first line is the first row and columns are
  // named by their index as text; a negative or non-numeric name finds no column.
  table.LoadFromText("x;y\nz;w", false, ';');
  table.First();
  EXPECT_EQ(table.Field("1"), "y");
  EXPECT_EQ(table.Field("0"), "x");
  EXPECT_EQ(table.ColumnIndex("-1"), -1);
  EXPECT_EQ(table.ColumnIndex("one"), -1);
}

// Dates come as yyyymmdd. The range text shares the month and year when both ends have them,
// writes both years when they differ, and gives one date for a single day. It uses the words
// passed in when one end is missing, and it is empty when neither end can be read.
TEST(MeetList, DatesAndDateRangeTexts) {
  struct Case {
    const char* from;
    const char* until;
    const char* text;
  } cases[] = {
      {"20090312", "20090314", "12. - 14.3.2009"},
      {"20090430", "20090502", "30.4. - 2.5.2009"},
      {"20081230", "20090102", "30.12.2008 - 2.1.2009"},
      {"20090312", "20090312", "12.3.2009"},
      {"20090312", "", "from 12.3.2009"},
      {"", "20090314", "until 14.3.2009"},
      {"2009031", "20090230", ""},  // 7 digits, no such day
      {"2009031x", "200903141", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    qb::TDateTime first = dl::ParseListDate(c.from), last = dl::ParseListDate(c.until);
    EXPECT_EQ(dl::MeetDateRangeText(first, last, "from", "until"), c.text) << c.from << " " << c.until;
  }
  EXPECT_EQ(dl::MeetDateRangeText(73050, 73050, "from", "until"), "") << "day 73050 and later count as unset";
  // Sorting is by last day first, then first day. early and late both end on 14.3.2009 and early
  // starts sooner, while later starts in 2008 yet ends on 15.3.2009 and so comes last.
  auto meet = [](const char* from, const char* until) {
    dl::TNodeDownloadMeet m;
    m.first = dl::ParseListDate(from);
    m.last = dl::ParseListDate(until);
    return m;
  };
  dl::TNodeDownloadMeet early = meet("20090101", "20090314"), late = meet("20090310", "20090314"),
                        later = meet("20080101", "20090315");
  EXPECT_LT(dl::MeetDateSortKey(early), dl::MeetDateSortKey(late));
  EXPECT_LT(dl::MeetDateSortKey(late), dl::MeetDateSortKey(later));
}

// The name is the last path segment after percent escapes are decoded, so encoded slashes and
// backslashes cannot climb out. Query and fragment are dropped and control characters removed, an
// empty or dot-dot segment becomes result, and a stray percent sign stays as written.
TEST(MeetList, PlainFileNamesStayInTheFolder) {
  struct Case {
    const char* url;
    const char* name;
  } cases[] = {
      {"http://h/results/MELBOURNE.lef", "MELBOURNE.lef"},
      {"http://h/get.php?file=../../x.lxf#frag", "get.php"},
      {"http://h/a/../../etc/passwd", "passwd"},
      {"http://h/..%2F..%2Fevil.lxf", "evil.lxf"},
      {"http://h/%2e%2e%2f%2E%2E%2Fevil.lxf", "evil.lxf"},
      {"http://h/..%5C..%5Cevil.lxf", "evil.lxf"},
      {"http://h/My%20Meet%0A.lxf", "My Meet.lxf"},
      {"http://h/..", "result"},
      {"http://h/%2e%2e", "result"},
      {"http://h/dir/", "result"},
      {"", "result"},
      {"http://h/100%", "100%"},
  };
  for (const Case& c : cases) EXPECT_EQ(dl::PlainFileName(c.url), c.name) << c.url;
  // A name of 304 characters is cut to 200 while keeping its extension.
  std::string longName = dl::PlainFileName("http://h/" + std::string(300, 'a') + ".lxf");
  EXPECT_EQ(longName.size(), 200u);
  EXPECT_TRUE(longName.ends_with(".lxf"));
}

TEST(MeetList, LocalhostRewrite) {
  EXPECT_EQ(dl::RewriteForLocalhost("https://results.example.org/list.txt"),
            "https://localhost/results.example.org/list.txt");
  EXPECT_EQ(dl::RewriteForLocalhost("list.txt"), "list.txt");
}

TEST(MeetList, ApplicationInfoAddress) {
  EXPECT_EQ(dl::ApplicationInfoAddress("http://x/applicationInfo.php"),
            "http://x/applicationInfo.php?mode=new&id=41&app=Lapscope&ver=" LAPSCOPE_VERSION);
}

// Each test starts with the process-wide cached server list cleared and the standard site written;
// without a running server the test is skipped.
class DownloadServer : public testing::Test {
 protected:
  void SetUp() override {
    dl::ResetApplicationInfo();
    if (!server_.Running()) GTEST_SKIP() << "python3 could not serve the fixture";
    server_.WriteStandardSite();
  }
  // The cache is cleared again so one test's cached list cannot answer for the next.
  void TearDown() override { dl::ResetApplicationInfo(); }

  bool HaveRealData() const { return !testing_support::RealDataDir().empty(); }
  // Files of a folder besides the ones named.
  static std::vector<std::string> Files(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  FixtureServer server_;
  ScratchDir work_;
};

// The server list is cached for the process, so a second factory gets it even with the site's file
// gone. After a reset, the missing file gives an empty list, and the same factory asks again once
// the file is back.
TEST_F(DownloadServer, ServerListIsFetchedOncePerProcess) {
  dl::TMeetsFactory factory(server_.Settings(work_.Path()));
  std::map<int, std::string> expected{{1, "Local results"}, {2, "Error page"}, {3, "Gone"}, {4, "Cut off"}};
  EXPECT_EQ(factory.GetServerList(), expected);
  fs::remove(server_.Site().File("applicationInfo.php"));
  dl::TMeetsFactory again(server_.Settings(work_.Path()));
  EXPECT_EQ(again.GetServerList(), expected) << "a second dialog does not ask again";

  dl::ResetApplicationInfo();
  dl::TMeetsFactory missing(server_.Settings(work_.Path()));
  EXPECT_TRUE(missing.GetServerList().empty());
  server_.WriteStandardSite();
  EXPECT_EQ(missing.GetServerList(), expected) << "a failed request is tried again";
}

// The first server lists eight meets, one of them without an address. Each nation is listed once,
// and matching a nation ignores case, so GER finds the meets written ger and GER.
TEST_F(DownloadServer, MeetListWithNationsAndBrokenLists) {
  dl::TMeetsFactory factory(server_.Settings(work_.Path()));
  ASSERT_FALSE(factory.GetServerList().empty());
  EXPECT_TRUE(factory.LoadMeetList(1));
  const auto& list = factory.MeetList();
  ASSERT_EQ(list.meets.size(), 8u);
  EXPECT_EQ(list.meets[0].name, "Melbourne Open");
  EXPECT_EQ(list.meets[1].city, "Zürich");
  EXPECT_EQ(list.meets[6].name, "Short line");
  EXPECT_EQ(list.meets[6].url, "");
  EXPECT_EQ(list.nations, (std::vector<std::string>{"AUS", "ger", "SUI"}));
  int german = 0;
  for (const auto& m : list.meets) german += dl::MeetMatchesNation(m, "GER");
  EXPECT_EQ(german, 2) << "\"ger\" and \"GER\" are one nation";

  // Loading the server already shown returns false and keeps the list, even though the file behind
  // it changed.
  server_.Site().Write("meets.txt", "MEETNAME\tURL\nOther\thttp://x/y.lef\n");
  EXPECT_FALSE(factory.LoadMeetList(1)) << "the shown server's list is not fetched again";
  EXPECT_EQ(factory.MeetList().meets.size(), 8u);

  // An error page, a missing list and a cut-off list each load as an empty list; the error text
  // checked after the loop comes from the cut-off list.
  for (int broken : {2, 3, 4}) {
    EXPECT_TRUE(factory.LoadMeetList(broken));
    EXPECT_TRUE(factory.MeetList().meets.empty()) << "server " << broken;
    EXPECT_TRUE(factory.MeetList().nations.empty());
  }
  EXPECT_FALSE(factory.MeetListError().empty()) << "the truncated list is an error";
  // An unknown server number loads as an empty list too.
  EXPECT_TRUE(factory.LoadMeetList(99));
  EXPECT_TRUE(factory.MeetList().meets.empty());
}

TEST_F(DownloadServer, DownloadedResultFilesOpen) {
  if (!HaveRealData()) GTEST_SKIP() << "no real data";
  dl::TMeetsFactory factory(server_.Settings(work_.Path()));
  ASSERT_FALSE(factory.GetServerList().empty());
  factory.LoadMeetList(1);
  std::int64_t lastDone = 0, lastTotal = 0;
  // The callback keeps the last progress it was told and returns true to let the transfer go on.
  auto progress = [&](std::int64_t done, std::int64_t total) {
    lastDone = done;
    lastTotal = total;
    return true;
  };
  for (int index : {0, 1}) {
    dl::TDownloadOutcome outcome = factory.DownloadResult(factory.MeetList().meets[index], {}, progress);
    ASSERT_TRUE(outcome.get.ok) << outcome.get.error;
    EXPECT_EQ(fs::path(outcome.file).parent_path(), fs::path(work_.Path()));
    imp::TOpenOutcome opened = imp::OpenResultDocument(outcome.file);
    EXPECT_EQ(opened.kind, imp::TOpenOutcome::Kind::Loaded) << outcome.file;
    // The last report counts every byte of the saved file, and the total equals it.
    EXPECT_EQ(lastDone, static_cast<std::int64_t>(fs::file_size(outcome.file)));
    EXPECT_EQ(lastTotal, lastDone);
  }
  // Besides the two downloads, the work folder holds two further files that the factory leaves
  // there.
  EXPECT_EQ(
      Files(work_.Path()),
      (std::vector<std::string>{"$$$Vantor_Lapscope_DataMELBOURNE.lef", "$$$Vantor_Lapscope_DataResults-Result.lxf",
                                "$$$Vantor_Meet_Result_List.txt", "vantor_www_settings.$$$"}));
  EXPECT_EQ(factory.Http().TransferText(), "Download $$$Vantor_Lapscope_DataResults-Result.lxf");
}

TEST_F(DownloadServer, FailedDownloadsLeaveNoFile) {
  if (!HaveRealData()) GTEST_SKIP() << "no real data";
  dl::TMeetsFactory factory(server_.Settings(work_.Path()));
  ASSERT_FALSE(factory.GetServerList().empty());
  factory.LoadMeetList(1);
  std::vector<std::string> before = Files(work_.Path());
  const auto& meets = factory.MeetList().meets;
  struct Case {
    int index;
    const char* error;
  } cases[] = {{2, "HTTP 404"}, {3, ""}, {6, "no address"}};
  // An empty expected error only checks that some error text is given, because the cut-off
  // transfer's text is not fixed.
  for (const Case& c : cases) {
    dl::TDownloadOutcome outcome = factory.DownloadResult(meets[c.index]);
    EXPECT_FALSE(outcome.get.ok) << meets[c.index].name;
    EXPECT_TRUE(outcome.file.empty());
    EXPECT_FALSE(outcome.get.error.empty());
    if (*c.error) {
      EXPECT_EQ(outcome.get.error, c.error);
    }
  }
  // A cancelled transfer stops with its own mark.
  dl::TDownloadOutcome cancelled =
      factory.DownloadResult(meets[0], {}, [](std::int64_t, std::int64_t) { return false; });
  // A progress callback that returns false cancels the transfer.
  EXPECT_TRUE(cancelled.get.cancelled);
  EXPECT_TRUE(cancelled.file.empty());
  EXPECT_EQ(Files(work_.Path()), before) << "no partial file is left";

  // An existing file of the same name survives a failed transfer.
  std::string target = factory.ResultFileName(meets[3].url);
  work_.Write(fs::path(target).filename().string(), "old");
  EXPECT_FALSE(factory.DownloadResult(meets[3]).get.ok);
  EXPECT_EQ(testing_support::ReadFile(target), "old");
}

TEST_F(DownloadServer, AddressesThatClimbStayPlainNames) {
  dl::TMeetsFactory factory(server_.Settings(work_.Path()));
  ASSERT_FALSE(factory.GetServerList().empty());
  factory.LoadMeetList(1);
  ScratchDir outer;
  std::string folder = outer.Path() + "/a/b";
  fs::create_directories(folder);
  // Meets 4 and 5 have addresses that try to climb out of the folder. Both land on the same plain
  // name inside it, and nothing appears above it.
  for (int index : {4, 5}) {
    dl::TDownloadOutcome outcome = factory.DownloadResult(factory.MeetList().meets[index], folder);
    ASSERT_TRUE(outcome.get.ok) << outcome.get.error;
    EXPECT_EQ(outcome.file, folder + "/$$$Vantor_Lapscope_Dataevil.lxf");
  }
  EXPECT_EQ(Files(folder), std::vector<std::string>{"$$$Vantor_Lapscope_Dataevil.lxf"});
  EXPECT_EQ(Files(outer.Path()), std::vector<std::string>{"a"});
  EXPECT_EQ(Files(outer.Path() + "/a"), std::vector<std::string>{"b"});
}

class DownloadCli : public DownloadServer {
 protected:
  // A skip in the base SetUp only leaves that function, so the skip is checked here before the
  // server is used.
  void SetUp() override {
    DownloadServer::SetUp();
    if (IsSkipped()) return;
    // The program reads its settings from this folder, whose ini points it at the local server's
    // application information.
    config_.Write("lapscope.ini", "[Special]\nAppInfoURL=" + server_.Url("applicationInfo.php") + "\n");
  }
  // The program with the site's settings and the test's temporary folder.
  testing_support::CliRun Run(const std::string& args, bool withErrors = true) {
    // The command is given the config folder and TMPDIR as shell assignments, so each run uses
    // this test's site and work folder.
    return Cli(args, withErrors, "LAPSCOPE_CONFIG_DIR='" + config_.Path() + "' TMPDIR='" + work_.Path() + "'");
  }
  // Trailing line ends are cut before taking the text after the last one. Without a line end,
  // rfind gives npos and npos + 1 is 0, so the whole text is returned; for a\nb\n\n the result is
  // b.
  static std::string LastLine(const std::string& text) {
    std::string t = text.substr(0, text.find_last_not_of('\n') + 1);
    return t.substr(t.rfind('\n') + 1);
  }
  ScratchDir config_;
};

TEST_F(DownloadCli, ServersAndMeets) {
  auto servers = Run("servers");
  EXPECT_EQ(servers.status, 0);
  EXPECT_EQ(servers.out, "1\tLocal results\n2\tError page\n3\tGone\n4\tCut off\n");

  // Each meet line holds its index in the whole list, the date text, name, city and nation as
  // written; --nation keeps both spellings of GER.
  auto meets = Run("meets 1 --nation GER", false);
  EXPECT_EQ(meets.status, 0);
  EXPECT_EQ(meets.out, "2\tfrom 1.1.2024\tMissing file\tNowhere\tger\n3\tuntil 1.3.2024\tCut off\tSomewhere\tGER\n");
  auto all = Run("meets 1 --lang de", false);
  EXPECT_EQ(all.out.substr(0, all.out.find('\n')), "0\t12. - 14.3.2009\tMelbourne Open\tMelbourne\tAUS");
  EXPECT_NE(all.out.find("\n2\tab 1.1.2024\t"), std::string::npos) << all.out;

  // Broken lists print nothing and still exit 0.
  for (const char* broken : {"meets 2", "meets 3", "meets 4"}) {
    auto r = Run(broken, false);
    EXPECT_EQ(r.status, 0) << broken;
    EXPECT_EQ(r.out, "") << broken;
  }
  // An unknown server gives 5, and a non-numeric or missing server number gives 2.
  EXPECT_EQ(Run("meets 9").status, 5);
  EXPECT_EQ(Run("meets x").status, 2);
  EXPECT_EQ(Run("meets").status, 2);
}

TEST_F(DownloadCli, DownloadPrintsTheFileThatOpens) {
  if (!HaveRealData()) GTEST_SKIP() << "no real data";
  ScratchDir out;
  // The last output line is the saved path: in the -o folder when one is given, else in TMPDIR.
  auto lef = Run("download 1 0 -o '" + out.Path() + "'", false);
  ASSERT_EQ(lef.status, 0) << lef.out;
  EXPECT_EQ(LastLine(lef.out), out.Path() + "/$$$Vantor_Lapscope_DataMELBOURNE.lef");
  auto lxf = Run("download 1 1", false);
  ASSERT_EQ(lxf.status, 0);
  EXPECT_EQ(LastLine(lxf.out), work_.Path() + "/$$$Vantor_Lapscope_DataResults-Result.lxf") << "default: TMPDIR";
  for (const std::string& file : {LastLine(lef.out), LastLine(lxf.out)}) {
    auto info = Cli("info '" + file + "'");
    EXPECT_EQ(info.status, 0) << file << "\n" << info.out;
    EXPECT_NE(info.out.find("format: LENEX"), std::string::npos);
  }
}

TEST_F(DownloadCli, FailuresAreMessages) {
  ScratchDir out;
  auto missing = Run("download 1 2 -o '" + out.Path() + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "The result file could not be downloaded. (HTTP 404)\n");
  auto cut = Run("download 1 3 -o '" + out.Path() + "'");
  EXPECT_EQ(cut.status, 1);
  EXPECT_TRUE(cut.out.starts_with("The result file could not be downloaded. (")) << cut.out;
  // Neither failure leaves anything in the output folder.
  EXPECT_TRUE(fs::is_empty(out.Path()));
  // Meet index 8 lies past the eight meets of server 1.
  EXPECT_EQ(Run("download 1 8").status, 5);
  EXPECT_EQ(Run("download 2 0").status, 5) << "an error page holds no meets";

  // Each run is a new process, so the cached list does not help, and the missing file makes the
  // servers command fail with status 1.
  fs::remove(server_.Site().File("applicationInfo.php"));
  auto none = Run("servers");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "The list of result servers could not be loaded. Please check your internet connection.\n");
}

}  // namespace
