// The main window over real and made-up files, with the message boxes replaced by a recorder.
#include "app/ui/frm_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QWidgetAction>
#include <filesystem>

#include "app/ui/frm_view.h"
#include "app/ui/list_page.h"
#include "app/ui/vantor_screen.h"
#include "app/ui/vnt_combo_box.h"
#include "app/ui/vnt_paint_box.h"
#include "app/viewer_texts.h"
#include "frame/ui/vnt_messages.h"
#include "import/registry/open_result_file.h"
#include "lenex/qb_lenex.h"
#include "ui_test_support.h"

namespace {

using frame::ui::TMessageAnswer;
using frame::ui::TMessageKind;
using lapscope::ui::TfrmView;

using testing_support::MessageRecorder;
using Message = MessageRecorder::Message;

// Looks the text up in the current language, so expected values follow SetScreenLanguage just as
// the window's texts do.
std::string Text(char letter, int number) { return frame::Language().GetText(letter, number); }

// The state of a window without a document: an empty competitions box, Close and File info
// disabled, a caption of the application title alone, and no busy cursor left behind.
void ExpectEmpty(TfrmView& view) {
  EXPECT_EQ(view.Competitions()->count(), 0);
  EXPECT_FALSE(view.Action("ActClose")->isEnabled());
  EXPECT_FALSE(view.Action("ActFileInfo")->isEnabled());
  EXPECT_EQ(view.windowTitle().toStdString(), app::CaptionText(frame::ui::ApplicationTitle().toStdString()));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // the busy cursor is gone again
}

// Runs over every real .lxf file in "lenex3" and is skipped when there are none. Each file is
// first classified by OpenResultDocument on its own, then opened in the window.
TEST(MainWindow, OpensARealFileIntoTheCompetitionsBox) {
  auto files = testing_support::RealDataFiles("lenex3", {".lxf"});
  if (files.empty()) GTEST_SKIP() << "no real data";
  testing_support::FreshSettings settings(1);
  MessageRecorder recorder;
  TfrmView view({});
  ExpectEmpty(view);
  std::string lastShown;
  int withoutMeets = 0;
  for (const std::string& file : files) {
    if (imp::OpenResultDocument(file).kind == imp::TOpenOutcome::Kind::NoMeets) {
      // Record lists hold no meet: they are reported, and the meet shown before stays.
      const auto before = view.Document();
      EXPECT_FALSE(view.OpenResultFile(QString::fromStdString(file), true)) << file;
      ASSERT_EQ(recorder.messages.size(), 1u) << file;
      EXPECT_EQ(recorder.messages[0].text, Text('V', 4));
      recorder.messages.clear();
      EXPECT_EQ(view.Document(), before);
      ++withoutMeets;
      continue;
    }
    ASSERT_TRUE(view.OpenResultFile(QString::fromStdString(file), true)) << file;
    lastShown = file;
    auto meets = view.Document()->GetMeets();
    ASSERT_EQ(view.Competitions()->count(), meets->GetCount()) << file;
    auto meet = meets->GetItem(0);
    EXPECT_EQ(view.Competitions()->itemText(0).toStdString(),
              app::CompetitionItemText(meet->GetName(), meet->GetCity(), meet->GetCourseName()));
    EXPECT_EQ(view.Competitions()->currentIndex(), 0);
    ASSERT_NE(view.CurrentMeet(), nullptr);
    EXPECT_EQ(view.CurrentMeet()->GetName(), meet->GetName());
    // The box is read-only with one meet and editable from two meets up; the two-meet file in the
    // next test expects editable.
    EXPECT_EQ(view.Competitions()->IsReadOnly(), meets->GetCount() < 2);
    EXPECT_TRUE(view.Action("ActClose")->isEnabled());
    EXPECT_TRUE(view.Action("ActFileInfo")->isEnabled());
    EXPECT_FALSE(view.Action("ActOpenInEditor")->isEnabled());
    EXPECT_TRUE(view.Action("actSearch")->isEnabled());
    EXPECT_TRUE(view.Action("ActCompetitionInfo")->isEnabled());
    EXPECT_EQ(view.windowTitle().toStdString(),
              app::CaptionText(frame::ui::ApplicationTitle().toStdString(), app::FullFileName(file)));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  EXPECT_TRUE(recorder.messages.empty());
  // Fewer than half the files may be meetless, so most of the loop checks the loaded path.
  EXPECT_LT(withoutMeets, static_cast<int>(files.size()) / 2);
  // A successful open moves the file's full name to the front of the recent list, even after later
  // meetless files failed.
  EXPECT_EQ(view.RecentFiles().Files().front(), app::FullFileName(lastShown));

  // Reopens the last file that loaded so File info reports that document.
  ASSERT_TRUE(view.OpenResultFile(QString::fromStdString(lastShown), true));
  view.Action("ActFileInfo")->trigger();
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].kind, TMessageKind::Plain);
  // File info shows one plain message: the constructor name and version joined by a space.
  EXPECT_EQ(recorder.messages[0].text,
            view.Document()->GetConstructorName() + " " + view.Document()->GetConstructorVersion());

  view.CloseDocument();
  ExpectEmpty(view);
}

// Each unreadable file must give one warning and leave everything as it was: the same document,
// meet "C", caption, actions, and an empty recent list.
TEST(MainWindow, UnreadableFilesAreReportedAndKeepTheMeetShown) {
  testing_support::FreshSettings settings(3);
  testing_support::ScratchDir dir;
  std::string good = dir.Write("two.lef",
                               "<LENEX version=\"3.0\"><MEETS><MEET name=\"A\" city=\"B\" course=\"SCM\"/>"
                               "<MEET name=\"C\" city=\"D\" course=\"LCM\"/></MEETS></LENEX>");
  MessageRecorder recorder;
  TfrmView view({});
  // Opening with false leaves the name out of the caption and the file out of the recent list, as
  // for a downloaded file.
  ASSERT_TRUE(view.OpenResultFile(QString::fromStdString(good), false));
  EXPECT_EQ(view.Competitions()->count(), 2);
  EXPECT_FALSE(view.Competitions()->IsReadOnly());
  // Without the name in the caption (a downloaded file).
  const std::string caption = app::CaptionText(frame::ui::ApplicationTitle().toStdString());
  EXPECT_EQ(view.windowTitle().toStdString(), caption);
  EXPECT_TRUE(view.RecentFiles().Files().empty());
  view.Competitions()->setCurrentIndex(1);
  // Called directly after setCurrentIndex so the current meet becomes "C" before the failing
  // opens.
  view.CbxCompetitionsChange();
  const auto document = view.Document();

  std::string broken =
      dir.Write("broken.lef", "<LENEX version=\"3.0\"><MEETS><MEET name=\"x\"></CLUB></MEETS></LENEX>");
  std::string noList = dir.Write("x.dsv", "no list at all");
  // The expected message is the document's error list under heading V.9. These two files must
  // therefore still give a document with errors from OpenResultDocument.
  auto errorsOf = [](const std::string& file) {
    return app::ErrorListMessage(Text('V', 9), imp::OpenResultDocument(file).document->GetErrors());
  };
  struct Case {
    std::string name, content, message;
  } cases[] = {
      {"broken.lef", "", errorsOf(broken)},
      {"x.dsv", "", errorsOf(noList)},
      {"x.pdf", "%PDF", Text('V', 32)},
      {"empty.zip", "", Text('V', 32)},
      {"none.lef", "<LENEX version=\"3.0\"><MEETS/></LENEX>", Text('V', 4)},
  };
  for (const Case& c : cases) {
    recorder.messages.clear();
    // broken.lef and x.dsv were already written for errorsOf and are reused; the others are
    // written now.
    std::string file = c.name == "broken.lef" ? broken : c.name == "x.dsv" ? noList : dir.Write(c.name, c.content);
    EXPECT_FALSE(view.OpenResultFile(QString::fromStdString(file), true));
    ASSERT_EQ(recorder.messages.size(), 1u) << c.name;
    EXPECT_EQ(recorder.messages[0].text, c.message) << c.name;
    EXPECT_EQ(recorder.messages[0].kind, TMessageKind::Warning);
    // Nothing was closed: the same document, meet, caption and actions.
    EXPECT_EQ(view.Document(), document) << c.name;
    EXPECT_EQ(view.Competitions()->count(), 2);
    EXPECT_EQ(view.CurrentMeet()->GetName(), "C");
    EXPECT_EQ(view.windowTitle().toStdString(), caption);
    EXPECT_TRUE(view.Action("ActClose")->isEnabled());
    EXPECT_TRUE(view.RecentFiles().Files().empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  view.CloseDocument();
  ExpectEmpty(view);
}

// Needs the real file whose name holds "br-38319" and is skipped without it. It checks that a
// failed open keeps the selected event, its tree and its picture.
TEST(MainWindow, AnUnreadableFileLeavesARealMeetAndItsListShown) {
  auto files = testing_support::RealDataFiles("lenex3", {".lxf"});
  std::string real;
  for (const std::string& f : files)
    if (f.find("br-38319") != std::string::npos) real = f;
  if (real.empty()) GTEST_SKIP() << "no real data";
  testing_support::FreshSettings settings(3);
  testing_support::ScratchDir dir;
  MessageRecorder recorder;
  TfrmView view({});
  ASSERT_TRUE(view.OpenResultFile(QString::fromStdString(real), true));
  QTreeWidget* tree = view.EventsPage()->Tree();
  // Takes the first child of the first top-level node, one level deeper if it has children.
  // RunEvents(150) then lets the page load the event before CurrentEvent is checked.
  QTreeWidgetItem* event = tree->topLevelItem(0)->child(0);
  if (event->childCount() > 0) event = event->child(0);
  tree->setCurrentItem(event);
  testing_support::RunEvents(150);
  ASSERT_NE(view.CurrentEvent(), nullptr);
  const int nodes = tree->topLevelItemCount();
  const QString title = view.windowTitle();

  // A file the program cannot read: a container that is no ZIP archive.
  std::string unreadable = dir.Write("results.lxf", "this is no archive");
  EXPECT_FALSE(view.OpenResultFile(QString::fromStdString(unreadable), true));
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].kind, TMessageKind::Warning);
  EXPECT_EQ(view.windowTitle(), title);
  EXPECT_EQ(tree->topLevelItemCount(), nodes);
  EXPECT_EQ(tree->currentItem(), event);
  EXPECT_NE(view.CurrentEvent(), nullptr);
  EXPECT_TRUE(view.EventsPage()->PaintBox()->HasPicture());
  // The failed open must not push itself onto the recent list.
  EXPECT_EQ(view.RecentFiles().Files().front(), app::FullFileName(real));
}

// The first FormShow asks question V.7 and, answered Yes, follows with V.8. It writes the desktop
// and MIME files under the settings folder. A second window on the same settings asks nothing, so
// the answer is stored.
TEST(MainWindow, AsksToRegisterTheFileTypesOnlyOnce) {
  testing_support::FreshSettings settings(3);
  {
    MessageRecorder recorder(TMessageAnswer::Yes);
    TfrmView view({});
    view.FormShow();
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[0].kind, TMessageKind::Question);
    EXPECT_EQ(recorder.messages[0].text, Text('V', 7));
    EXPECT_EQ(recorder.messages[1].text, Text('V', 8));
    EXPECT_TRUE(std::filesystem::exists(settings.Folder().File("share/applications/lapscope.desktop")));
    EXPECT_TRUE(std::filesystem::exists(settings.Folder().File("share/mime/packages/lapscope.xml")));
  }
  MessageRecorder recorder(TMessageAnswer::Yes);
  TfrmView view({});
  view.FormShow();
  EXPECT_TRUE(recorder.messages.empty());
}

TEST(MainWindow, OpensTheFileOfTheCommandLineWhenShown) {
  testing_support::FreshSettings settings(3);
  // Turns the registration question off so the recorder sees no message at FormShow.
  frame::ProgramIni().WriteBool("Files", "AskRegExtension", false);
  testing_support::ScratchDir dir;
  std::string file =
      dir.Write("one.lef", "<LENEX version=\"3.0\"><MEETS><MEET name=\"A\" city=\"B\"/></MEETS></LENEX>");
  MessageRecorder recorder;
  // The command-line file is loaded at FormShow, not in the constructor. With one meet the box is
  // read-only.
  TfrmView view({QString::fromStdString(file)});
  view.FormShow();
  EXPECT_EQ(view.Competitions()->count(), 1);
  EXPECT_TRUE(view.Competitions()->IsReadOnly());
  EXPECT_TRUE(recorder.messages.empty());

  // A "$" argument names the translators' folder: nothing is loaded.
  TfrmView exporting({"$" + QString::fromStdString(dir.Path())});
  exporting.FormShow();
  EXPECT_EQ(exporting.Competitions()->count(), 0);
}

// Starts in language 1, whose Open caption is "&Öffnen...", then switches to 3 while the window
// lives. It also checks that the page, check box and header width reach the ini on destruction and
// come back.
TEST(MainWindow, KeepsItsLayoutAndFollowsTheLanguage) {
  testing_support::FreshSettings settings(1);
  MessageRecorder recorder;
  {
    TfrmView view({});
    EXPECT_EQ(view.Pages()->currentIndex(), 0);  // the stored default is the help page
    EXPECT_FALSE(view.Pages()->isTabVisible(2));
    EXPECT_EQ(view.Action("ActLoadFile")->text(), QString::fromUtf8("&Öffnen..."));
    auto* model = view.EventsPage()->Header()->model();
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString().toStdString(), Text('V', 29));
    EXPECT_TRUE(view.HelpText()->toPlainText().contains("Lapscope"));
    // Fixed positions in the flag map: "SUI_SKBE" at 56 is the last of the 57 images.
    EXPECT_EQ(view.FlagMap().IndexOf("SUI"), 15);
    EXPECT_EQ(view.FlagMap().IndexOf("SUI_SKBE"), 56);
    EXPECT_EQ(view.Images().size(), 57u);

    // The switch updates the open window in place: action captions, both headers, tab text and
    // help text.
    frame::Language().SetScreenLanguage(3, true);
    EXPECT_EQ(view.Action("ActLoadFile")->text(), "&Open...");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString().toStdString(), Text('V', 29));
    EXPECT_EQ(Text('V', 29), "Name, first name, YOB");
    EXPECT_EQ(view.ParticipantsPage()->Header()->model()->headerData(4, Qt::Horizontal).toString().toStdString(),
              Text('V', 28));
    EXPECT_EQ(view.Pages()->tabText(1), "&Participants");
    EXPECT_TRUE(view.HelpText()->toPlainText().contains("Opening a file"));

    // Page 1 is chosen again after ActShowHelp moved to page 2, so page 1 is the one stored.
    view.Pages()->setCurrentIndex(1);
    view.findChild<QCheckBox*>("chkTnOnlyValids")->setChecked(true);
    view.EventsPage()->Header()->resizeSection(2, 99);
    view.Action("ActShowHelp")->trigger();
    EXPECT_EQ(view.Pages()->currentIndex(), 2);
    view.Pages()->setCurrentIndex(1);
  }
  frame::TVntIniFile& ini = frame::ProgramIni();
  EXPECT_EQ(ini.ReadInteger("main", "pgcMain", -1), 1);
  EXPECT_TRUE(ini.ReadBool("main", "tnOnlyValids", false));
  EXPECT_EQ(ini.ReadInteger("main", "hcEvents2", 0), 99);
  TfrmView again({});
  EXPECT_EQ(again.Pages()->currentIndex(), 1);
  EXPECT_TRUE(again.findChild<QCheckBox*>("chkTnOnlyValids")->isChecked());
  // Only the participants check box was set; the events one stays off, so the two are stored
  // separately.
  EXPECT_FALSE(again.findChild<QCheckBox*>("chkEvOnlyValids")->isChecked());
  EXPECT_EQ(again.EventsPage()->Header()->sectionSize(2), 99);
}

}  // namespace

namespace {

// Each size is set once and closed. Two restarts must then each come back at that size, because a
// loss at every start would show up on the second. The sizes are a small window and the full
// available screen.
TEST(MainWindow, ComesBackWithTheSizeItWasClosedWith) {
  testing_support::FreshSettings settings(3);
  MessageRecorder recorder;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // A window as large as the screen was given back 10 pixels smaller at every start.
  for (const QSize size : {QSize(700, 480), screen.size()}) {
    {
      TfrmView view({});
      view.show();
      view.setGeometry(QRect(screen.topLeft(), size));
      view.close();
    }
    // Each restart closes again, so it also stores the size the next restart reads.
    for (int restart = 0; restart < 2; ++restart) {
      TfrmView view({});
      view.show();
      EXPECT_EQ(view.geometry().size(), size) << "restart " << restart;
      view.close();
    }
  }
}

}  // namespace

namespace {

// Checks every visible toolbar button except separators and widget actions: each needs a status
// tip from the language file, and its tooltip must equal that hint. Eight such buttons are
// expected.
TEST(MainWindow, ToolBarButtonsShowTheirHintsAndTheAboutBoxHasAnOkButton) {
  testing_support::FreshSettings settings(3);
  MessageRecorder recorder;
  TfrmView view({});
  auto* toolBar = view.findChild<QToolBar*>("ToolBar1");
  ASSERT_NE(toolBar, nullptr);
  int buttons = 0;
  for (QAction* action : toolBar->actions()) {
    if (action->isSeparator() || !action->isVisible() || qobject_cast<QWidgetAction*>(action)) continue;
    QWidget* button = toolBar->widgetForAction(action);
    ASSERT_NE(button, nullptr) << action->objectName().toStdString();
    // The hint of the language file, not the caption.
    EXPECT_FALSE(action->statusTip().isEmpty()) << action->objectName().toStdString();
    EXPECT_EQ(button->toolTip(), action->statusTip()) << action->objectName().toStdString();
    ++buttons;
  }
  EXPECT_EQ(buttons, 8);  // open, download, information, properties, check, print, find, copy
  EXPECT_EQ(view.Action("ActLoadFile")->toolTip(), "Open a result file");

  // The about box's OK button must accept the dialog and hide it.
  lapscope::ui::TVntFVantorScreen about(&view, lapscope::ui::TVntFVantorScreen::Mode::About);
  auto* ok = about.findChild<QPushButton*>("BOk");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "OK");
  about.show();
  ok->click();
  EXPECT_EQ(about.result(), QDialog::Accepted);
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
