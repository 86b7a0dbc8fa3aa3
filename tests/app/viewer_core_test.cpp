// The viewer's core: the texts of the main window, the recent files, the file association and
// the crash report.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/crash_handler.h"
#include "app/file_association.h"
#include "app/flag_map.h"
#include "app/recent_files.h"
#include "app/viewer_texts.h"
#include "frame/settings/vnt_ini_file.h"
#include "test_support.h"

namespace {

// These are pure text helpers of the main window: the caption adds the file after a dash only when
// one is given, and FullFileName resolves "..".
TEST(ViewerTexts, CaptionComboItemAndErrorMessage) {
  EXPECT_EQ(app::CaptionText("lapscope"), "VANTOR lapscope");
  EXPECT_EQ(app::CaptionText("lapscope", "/home/a/x.lxf"), "VANTOR lapscope - /home/a/x.lxf");
  EXPECT_EQ(app::ApplicationTitle("/usr/bin/lapscope"), "lapscope");
  EXPECT_EQ(app::FullFileName("/a/b/../c.lef"), "/a/c.lef");
  // The item puts two blanks before the city and three before the course, which sits in
  // parentheses with blanks inside.
  EXPECT_EQ(app::CompetitionItemText("Winter Cup", "Bern", "Kurzbahn (25m)"), "Winter Cup,  Bern   ( Kurzbahn (25m) )");
  // Error lines are joined to the heading with CR LF, one line each, with none after the last.
  EXPECT_EQ(app::ErrorListMessage("Cannot read:", {"Line 3: a", "Line 9: b"}),
            "Cannot read:\r\nLine 3: a\r\nLine 9: b");
  EXPECT_EQ(app::HelpCodeForScreenIndex(0), "de");
  EXPECT_EQ(app::HelpCodeForScreenIndex(1), "de");
  EXPECT_EQ(app::HelpCodeForScreenIndex(3), "us");
  EXPECT_EQ(app::HelpCodeForScreenIndex(15), "us");  // German Austria reads the English help

  testing_support::ScratchDir dir;
  // The check looks only for the editor's file in the folder; an empty file is enough.
  EXPECT_FALSE(app::CompanionEditorExists(dir.Path()));
  dir.Write("scribra.exe", "");
  EXPECT_TRUE(app::CompanionEditorExists(dir.Path()));
}

// Adding moves a name to the front and drops its repeat; past eight entries the oldest fall off.
// Ten adds leave 9 down to 2, and re-adding 5 lifts it to the front without growing the list.
TEST(RecentFiles, NewestFirstWithoutDoublesAndAtMostEight) {
  testing_support::ScratchDir dir;
  app::TRecentFiles recent;
  for (int i = 0; i < 10; ++i) recent.Add("/m/" + std::to_string(i) + ".lxf");
  recent.Add("/m/5.lxf");
  ASSERT_EQ(recent.Files().size(), 8u);
  EXPECT_EQ(recent.Files()[0], "/m/5.lxf");
  EXPECT_EQ(recent.Files()[1], "/m/9.lxf");
  EXPECT_EQ(recent.Files()[7], "/m/2.lxf");  // 0 and 1 fell off

  frame::TVntIniFile ini(dir.File("lapscope.ini"));
  // Entries are stored in section main as recent0, recent1 and so on, newest first.
  recent.Save(ini);
  EXPECT_EQ(ini.ReadString("main", "recent0", ""), "/m/5.lxf");
  app::TRecentFiles reread;
  reread.Load(ini);
  EXPECT_EQ(reread.Files(), recent.Files());
  // After the removal only seven names remain, so saving must also clear the key of the eighth
  // slot written before.
  reread.Remove("/m/5.lxf");
  reread.Save(ini);
  EXPECT_FALSE(ini.ValueExists("main", "recent7"));
}

TEST(FileAssociation, WritesTheDesktopEntryAndTheMimePackage) {
  testing_support::ScratchDir dir;
  // The desktop entry and the MIME package go below the given data folder; an executable path with
  // a blank is quoted in the Exec line.
  ASSERT_TRUE(app::WriteFileAssociation(dir.Path(), "/opt/my apps/lapscope"));
  std::string desktop = testing_support::ReadFile(dir.File("applications/lapscope.desktop"));
  EXPECT_NE(desktop.find("Exec=\"/opt/my apps/lapscope\" %f\n"), std::string::npos) << desktop;
  EXPECT_NE(desktop.find("MimeType=application/x-lenex;application/x-lenex-compressed;"), std::string::npos);
  std::string mime = testing_support::ReadFile(dir.File("mime/packages/lapscope.xml"));
  EXPECT_NE(mime.find("<glob pattern=\"*.lef\"/>"), std::string::npos);
  EXPECT_NE(mime.find("<glob pattern=\"*.lxf\"/>"), std::string::npos);
  // A path with characters the desktop entry format reserves stays one argument.
  EXPECT_NE(app::DesktopEntryText("/x/$a\"b").find("Exec=\"/x/\\\\$a\\\\\"b\" %f"), std::string::npos);
  // A folder below which nothing can be written makes the call report failure.
  EXPECT_FALSE(app::WriteFileAssociation("/proc/no-such-place", "/usr/bin/lapscope"));
  // The package installed for all users is the same.
  EXPECT_EQ(testing_support::ReadFile(std::string(LAPSCOPE_SOURCE_DIR) + "/dist/lapscope-mime.xml"), mime);
}

// The flag codes are a fixed list in written order. The map keeps its entries as code=index text
// in the order they were added and finds an index only by the exact code, so a prefix gives -1.
TEST(FlagMap, KeepsTheWrittenOrderAndFindsCodes) {
  const auto& codes = app::FlagCodes();
  ASSERT_EQ(codes.size(), 42u);
  EXPECT_EQ(codes.front(), "SUI");
  EXPECT_EQ(codes[34], "YUG");
  EXPECT_EQ(codes.back(), "SUI_SKBE");
  app::TFlagMap map;
  map.Add("SUI", 15);
  map.Add("SUI_LN", 51);
  EXPECT_EQ(map.Entries()[1], "SUI_LN=51");
  EXPECT_EQ(map.IndexOf("SUI"), 15);
  EXPECT_EQ(map.IndexOf("SUI_LN"), 51);
  EXPECT_EQ(map.IndexOf("SU"), -1);
}

TEST(CrashHandlerDeathTest, WritesTheReportBeforeTheProgramEnds) {
  testing_support::ScratchDir dir;
  // The report's folder follows XDG_STATE_HOME, pointed here at the scratch folder so the child's
  // report can be read afterwards.
  setenv("XDG_STATE_HOME", dir.Path().c_str(), 1);
  EXPECT_EQ(app::CrashReportFile(), dir.Path() + "/lapscope/lapscope.err");
  // The report is written by the forked child into this test's folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  // The empty pattern accepts any error output; only the death itself and the report file are
  // checked.
  EXPECT_DEATH(
      {
        app::InstallCrashHandler("9.9");
        std::raise(SIGSEGV);
      },
      "");
  std::string report = testing_support::ReadFile(dir.Path() + "/lapscope/lapscope.err");
  EXPECT_NE(report.find("Lapscope 9.9 stopped unexpectedly."), std::string::npos) << report;
  EXPECT_NE(report.find("SIGSEGV"), std::string::npos);
  EXPECT_NE(report.find("Backtrace:"), std::string::npos);

  // The terminate path reports the exception in flight with its what() text, even when it was
  // caught before std::terminate was called.
  EXPECT_DEATH(
      {
        app::InstallCrashHandler("9.9");
        try {
          throw std::runtime_error("lost lane");
        } catch (...) {
          std::terminate();
        }
      },
      "");
  report = testing_support::ReadFile(dir.Path() + "/lapscope/lapscope.err");
  EXPECT_NE(report.find("unhandled exception"), std::string::npos) << report;
  EXPECT_NE(report.find("lost lane"), std::string::npos) << report;
  // The variable is unset again so later tests in this process find reports in the usual place.
  unsetenv("XDG_STATE_HOME");
}

}  // namespace
