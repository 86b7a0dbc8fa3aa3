// The page setup window driven through its handlers from the print dialog: live storing into
// the document, cancel bringing back the saved settings, OK keeping them for the next start, the
// default sets, the footer line count, the picture list, the template editor, and the print
// dialog's own controls kept under the engine's id.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>

#include "frame/ui/vnt_messages.h"
#include "report/ui/vnt_note_edit_dlg.h"
#include "report/ui/vnt_print_dlg.h"
#include "report/ui/vnt_print_setup_dlg.h"
#include "ui_test_support.h"

namespace {

// Searches the named child at any depth and adds a non-fatal failure naming it when none is found.
template <typename T>
T* Child(QObject& parent, const char* name) {
  T* child = parent.findChild<T*>(name);
  EXPECT_NE(child, nullptr) << name;
  return child;
}

}  // namespace

// SetRunSetup replaces the modal run: the callback edits the open setup window, and its return
// value stands for OK (true) or Cancel (false). Fields are in millimetres and the document in
// tenths, so 30 stores 300 and 25 stores 250.
TEST(PrintSetup, LiveEditsCancelReloadsOkKeepsThemForTheNextStart) {
  testing_support::FreshSettings settings(3);
  {
    report_ui::TVntPrintDlg dialog(nullptr);
    report::TVntDocument& document = dialog.Engine().Document();
    // 100 tenths is 10 mm.
    ASSERT_EQ(document.TopMargin, 100);
    document.LeftMargin = 125;  // not a whole millimetre: kept while its field is not touched

    dialog.SetRunSetup([&](report_ui::TvntPrintSetupDlg& setup) {
      Child<QSpinBox>(setup, "edtTop")->setValue(30);
      EXPECT_EQ(document.TopMargin, 300);  // stored at once
      EXPECT_EQ(document.LeftMargin, 125);
      // Empty lines are not counted: "@PAGE@", "second" and the blank lines give 2.
      Child<QPlainTextEdit>(setup, "edtCenterFoot")->setPlainText("@PAGE@\nsecond\n\n");
      EXPECT_EQ(Child<QLabel>(setup, "lblFootCount")->text(), "2 footer line(s)");
      Child<QPlainTextEdit>(setup, "edtCenterFoot")->clear();
      EXPECT_EQ(Child<QLabel>(setup, "lblFootCount")->text(), "No footer lines");
      // Choosing landscape stores orientation 1 at once, and the info label names it.
      Child<QRadioButton>(setup, "RBQuerformat")->setChecked(true);
      EXPECT_EQ(document.Orientation, 1);
      EXPECT_NE(Child<QLabel>(setup, "lblInfo")->text().indexOf("Landscape"), -1);
      return false;  // cancel
    });
    dialog.btnOptionsClick();
    // After cancel the document holds the settings saved before the window opened, not the live
    // edits.
    EXPECT_EQ(document.TopMargin, 100);
    EXPECT_EQ(document.Orientation, 0);

    dialog.SetRunSetup([&](report_ui::TvntPrintSetupDlg& setup) {
      Child<QSpinBox>(setup, "edtTop")->setValue(25);
      Child<QPlainTextEdit>(setup, "edtLeftFoot")->setPlainText("Left foot");
      return true;
    });
    dialog.btnOptionsClick();
  }
  // A new dialog reads the stored settings, so the top margin and the left footer confirmed with
  // OK outlive the first dialog.
  report_ui::TVntPrintDlg restarted(nullptr);
  EXPECT_EQ(restarted.Engine().Document().TopMargin, 250);
  EXPECT_EQ(restarted.Engine().Document().FooterLeft, std::vector<std::string>{"Left foot"});
}

TEST(PrintSetup, DefaultSetsAndEnablingFollowTheDocumentOptions) {
  testing_support::FreshSettings settings(3);
  QPrinter printer;
  report::TVntDocument document;
  report_ui::TvntPrintSetupDlg setup(nullptr, printer);
  setup.Init(document, true);
  EXPECT_FALSE(Child<QSpinBox>(setup, "edtColGap")->isEnabled());  // one column

  // The two-column set also switches to landscape and a 13 mm left margin, and the column gap
  // field turns on with the second column.
  setup.mnuStandard2Click();
  EXPECT_EQ(document.Columns, 2);
  EXPECT_EQ(document.Orientation, 1);
  EXPECT_EQ(Child<QSpinBox>(setup, "edtColCount")->value(), 2);
  EXPECT_TRUE(Child<QSpinBox>(setup, "edtColGap")->isEnabled());
  EXPECT_EQ(Child<QSpinBox>(setup, "edtLeft")->value(), 13);
  setup.mnuStandard1Click();
  EXPECT_EQ(document.Columns, 1);
  EXPECT_EQ(document.Orientation, 0);

  // A document of fixed margins and one column: only the top offset and no footer tab.
  report::TVntDocument letter;
  // Only the top-offset and address-position options are set, so the other margins, the column
  // count and tabs 1 and 3 stay off.
  letter.SetOptions(report::doCanSetTopOfs | report::doCanSetAddressPos);
  report_ui::TvntPrintSetupDlg letterSetup(nullptr, printer);
  letterSetup.Init(letter, false);
  EXPECT_TRUE(Child<QSpinBox>(letterSetup, "edtTop")->isEnabled());
  EXPECT_FALSE(Child<QSpinBox>(letterSetup, "edtLeft")->isEnabled());
  EXPECT_FALSE(Child<QTabWidget>(letterSetup, "NoteBook")->isTabEnabled(1));
  EXPECT_FALSE(Child<QTabWidget>(letterSetup, "NoteBook")->isTabEnabled(3));
  EXPECT_FALSE(Child<QSpinBox>(letterSetup, "edtColCount")->isEnabled());
}

// Entries are lines x;y;scale;alignment;file; the list shows x and y in mm and the scale in
// percent, with alignment 2 shown as Centred and 0 as Left.
TEST(PrintSetup, PictureListKeepsOnlyEntriesWithAFile) {
  testing_support::FreshSettings settings(3);
  QPrinter printer;
  report::TVntDocument document;
  document.Pictures = {";;;;", "20;10;50;2;/pics/logo.png"};  // the empty one is dropped
  report_ui::TvntPrintSetupDlg setup(nullptr, printer);
  setup.Init(document, true);
  auto* list = Child<QListWidget>(setup, "lbxImages");
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "20,10 mm  50%  Centred  logo.png");

  // A new entry starts at 5,5 mm, 100 % and Left, and the document gets it only once it has a file
  // name.
  setup.btnNewClick();
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(1)->text(), "5,5 mm  100%  Left  (no picture file)");
  EXPECT_EQ(document.Pictures.size(), 1u);  // still without a file
  Child<QComboBox>(setup, "cbxImgAlign")->setCurrentIndex(1);
  Child<QLineEdit>(setup, "edtImgFile")->setText("/pics/club.gif");
  // Alignment index 1 plus a file name store the entry as 5;5;100;1;/pics/club.gif after the kept
  // logo line.
  EXPECT_EQ(document.Pictures, (std::vector<std::string>{"20;10;50;2;/pics/logo.png", "5;5;100;1;/pics/club.gif"}));

  // Deleting every entry leaves one empty entry and no picture in the document.
  setup.btnDeleteClick();
  list->setCurrentRow(0);
  setup.btnDeleteClick();
  ASSERT_EQ(list->count(), 1);
  EXPECT_EQ(setup.PictureLines(), std::vector<std::string>{"5;5;100;0;"});
  EXPECT_TRUE(document.Pictures.empty());

  // Opening the pictures tab of an empty list adds an empty entry.
  report::TVntDocument plain;
  report_ui::TvntPrintSetupDlg plainSetup(nullptr, printer);
  plainSetup.Init(plain, true);
  // Init alone leaves the list empty; switching to the pictures tab (index 2) adds the blank
  // entry.
  EXPECT_EQ(Child<QListWidget>(plainSetup, "lbxImages")->count(), 0);
  Child<QTabWidget>(plainSetup, "NoteBook")->setCurrentIndex(2);
  EXPECT_EQ(Child<QListWidget>(plainSetup, "lbxImages")->count(), 1);
}

// MessageRecorder answers each message box with the given button and records its text, which is
// compared with language entries rather than fixed strings.
TEST(PrintSetup, TemplateEditorAsksBeforeCreatingAndReportsAFailedSave) {
  testing_support::FreshSettings settings(3);
  QPrinter printer;
  report::TVntDocument document;
  document.HtmlTemplate = settings.Folder().File("list.htt");
  report_ui::TvntPrintSetupDlg setup(nullptr, printer);
  setup.Init(document, true);
  {
    testing_support::MessageRecorder no(frame::ui::TMessageAnswer::No);
    setup.BEditHttClick();  // "No": nothing is created
    ASSERT_EQ(no.messages.size(), 1u);
    EXPECT_EQ(no.messages[0].text, frame::Language().GetText('G', 90));
  }
  EXPECT_FALSE(std::filesystem::exists(document.HtmlTemplate));
  {
    testing_support::MessageRecorder yes(frame::ui::TMessageAnswer::Yes);
    // The editor runs modally inside BEditHttClick, so a zero-delay timer fills it and presses OK
    // from within the editor's own event loop.
    QTimer::singleShot(0, [] {
      auto* editor = qobject_cast<report_ui::TvntNoteEditDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(editor, nullptr);
      editor->SetText("<html>%BODY%</html>");
      Child<QPushButton>(*editor, "BOk")->click();
    });
    setup.BEditHttClick();
  }
  EXPECT_EQ(testing_support::ReadFile(document.HtmlTemplate), "<html>%BODY%</html>");

  // A file in a folder that does not exist cannot be saved: BtnOkClick returns false and shows one
  // message.
  report_ui::TvntNoteEditDlg editor(nullptr);
  editor.LoadFile(QString::fromStdString(settings.Folder().File("no/such/folder/t.htt")));
  testing_support::MessageRecorder ok(frame::ui::TMessageAnswer::Ok);
  EXPECT_FALSE(editor.BtnOkClick());
  ASSERT_EQ(ok.messages.size(), 1u);
  EXPECT_EQ(ok.messages[0].text, frame::Language().GetText('G', 41));
}

// Controls are stored in the Hoch75 section under keys that begin with the engine's IniVarID, e.g.
// 7.edtCopies; a dialog under id 8 finds no value there and shows the default of 1 copy.
TEST(PrintSetup, PrintDialogKeepsItsControlsUnderTheEngineId) {
  testing_support::FreshSettings settings(3);
  {
    report_ui::TVntPrintDlg dialog(nullptr);
    dialog.Engine().IniVarID = 7;
    dialog.show();
    Child<QSpinBox>(dialog, "edtCopies")->setValue(3);
    dialog.SetAskFileName([](const QString&, const QString&, const QString&) { return QString(); });
    dialog.BPdfClick();  // saves the state, then the file dialog is cancelled
  }
  EXPECT_EQ(frame::UserStore().ReadString("Hoch75", "7.edtCopies", ""), "3");
  report_ui::TVntPrintDlg again(nullptr);
  again.Engine().IniVarID = 7;
  again.show();
  EXPECT_EQ(Child<QSpinBox>(again, "edtCopies")->value(), 3);
  report_ui::TVntPrintDlg otherId(nullptr);
  otherId.Engine().IniVarID = 8;
  otherId.show();
  EXPECT_EQ(Child<QSpinBox>(otherId, "edtCopies")->value(), 1);
}
