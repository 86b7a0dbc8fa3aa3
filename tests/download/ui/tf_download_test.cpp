// The download dialog against the local HTTP server: servers, meets, the nation filter, loading
// by button and double click, failures as messages, and a slow transfer that is cancelled while
// the window keeps handling events.
#include "download/ui/tf_download.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "download/application_info.h"
#include "download/fixture_server.h"
#include "frame/ui/vnt_messages.h"
#include "import/registry/open_result_file.h"
#include "ui_test_support.h"

namespace fs = std::filesystem;
using frame::ui::TMessageAnswer;
using frame::ui::TMessageKind;
using testing_support::RunEvents;

namespace {

class DownloadDialog : public testing::Test {
 protected:
  void SetUp() override {
    dl::ResetApplicationInfo();
    // When the python server gave no port in time, port_ stays 0 and Running() is false, so each
    // test is skipped instead of failing on connection errors.
    if (!server_.Running()) GTEST_SKIP() << "python3 could not serve the fixture";
    server_.WriteStandardSite();
    // Message boxes are replaced by a recorder that answers Ok at once, so failures become entries
    // in messages_ instead of modal windows; the function it replaces is kept for TearDown.
    previous_ = frame::ui::SetMessageFunction([this](QWidget*, TMessageKind, const QString& text) {
      messages_.push_back(text.toStdString());
      return TMessageAnswer::Ok;
    });
  }
  void TearDown() override {
    // previous_ stays empty when SetUp skipped before installing the recorder, so nothing is
    // restored then.
    if (previous_) frame::ui::SetMessageFunction(previous_);
    dl::ResetApplicationInfo();
  }

  // Shows the dialog without blocking and waits until its first server's list is there.
  void Open(dl::ui::TFDownload& dialog) {
    dialog.show();
    // Runs at most 100 rounds of RunEvents(20) and stops early once servers are listed and nothing
    // is busy, or once the dialog is no longer visible.
    for (int i = 0; i < 100 && (dialog.Servers()->count() == 0 || dialog.Busy()) && dialog.isVisible(); ++i)
      RunEvents(20);
  }
  QTreeWidgetItem* ItemNamed(dl::ui::TFDownload& dialog, const QString& name) {
    // Column 1 holds the meet name; an exact match is required, and an absent meet gives null so
    // callers can assert on it.
    auto found = dialog.Meets()->findItems(name, Qt::MatchExactly, 1);
    return found.isEmpty() ? nullptr : found.first();
  }
  int VisibleMeets(dl::ui::TFDownload& dialog) {
    // The nation filter hides rows instead of removing them, so the visible count is taken row by
    // row while topLevelItemCount stays the same.
    int visible = 0;
    for (int row = 0; row < dialog.Meets()->topLevelItemCount(); ++row)
      visible += !dialog.Meets()->topLevelItem(row)->isHidden();
    return visible;
  }

  testing_support::FreshSettings settings_;
  testing_support::FixtureServer server_;
  testing_support::ScratchDir work_;
  std::vector<std::string> messages_;
  frame::ui::TMessageFunction previous_;
};

TEST_F(DownloadDialog, ListsServersMeetsAndNations) {
  // The first server is meets.txt, whose eight data rows all become meets, including the short
  // line that has no nation or address; the header row is not counted.
  dl::ui::TFDownload dialog(nullptr, server_.Settings(work_.Path()));
  Open(dialog);
  ASSERT_EQ(dialog.Servers()->count(), 4);
  EXPECT_EQ(dialog.Servers()->itemText(0).toStdString(), "Local results");
  EXPECT_EQ(dialog.Meets()->topLevelItemCount(), 8);
  EXPECT_EQ(dialog.Meets()->headerItem()->text(0).toStdString(), "Date");
  QStringList nations;
  for (int i = 0; i < dialog.Nations()->count(); ++i) nations << dialog.Nations()->itemText(i);
  // AUS comes from four rows, 'ger' and 'GER' merge into one entry spelled 'ger', the short line
  // adds no nation, and 'All' leads the list.
  EXPECT_EQ(nations, (QStringList{"All", "AUS", "ger", "SUI"}));

  QTreeWidgetItem* melbourne = ItemNamed(dialog, "Melbourne Open");
  ASSERT_TRUE(melbourne);
  // 20090312 and 20090314 fall in one month, giving '12. - 14.3.2009'; an empty end date gives
  // 'from 1.1.2024'.
  EXPECT_EQ(melbourne->text(0).toStdString(), "12. - 14.3.2009");
  EXPECT_EQ(ItemNamed(dialog, "Missing file")->text(0).toStdString(), "from 1.1.2024");

  // Sorted by the date column, latest first: the last day decides, then the first day.
  dialog.Meets()->sortByColumn(0, Qt::AscendingOrder);
  // Slow ends on 20240502, the latest last day of all rows, so this sort puts it in the bottom
  // row.
  EXPECT_EQ(dialog.Meets()->topLevelItem(dialog.Meets()->topLevelItemCount() - 1)->text(1).toStdString(), "Slow");

  // Index 3 is SUI, carried only by Swiss Masters; the handler is called directly after each index
  // change.
  dialog.Nations()->setCurrentIndex(3);
  dialog.CBNationClick();
  EXPECT_EQ(VisibleMeets(dialog), 1);
  // Index 2 is 'ger', which matches both Missing file and Cut off whatever their case.
  dialog.Nations()->setCurrentIndex(2);
  dialog.CBNationClick();
  EXPECT_EQ(VisibleMeets(dialog), 2) << "\"ger\" and \"GER\"";
  dialog.Nations()->setCurrentIndex(0);
  dialog.CBNationClick();
  EXPECT_EQ(VisibleMeets(dialog), 8);

  // Server 2 returns an HTML page: the meets are cleared and only 'All' remains, without any
  // message.
  dialog.Servers()->setCurrentIndex(1);
  dialog.CBResultServerClick();
  EXPECT_EQ(dialog.Meets()->topLevelItemCount(), 0) << "an error page holds no meets";
  EXPECT_EQ(dialog.Nations()->count(), 1);
  EXPECT_TRUE(messages_.empty());
  dialog.reject();
}

TEST_F(DownloadDialog, DoubleClickLoadsAndFailuresAreMessages) {
  if (testing_support::RealDataDir().empty()) GTEST_SKIP() << "no real data";
  dl::ui::TFDownload dialog(nullptr, server_.Settings(work_.Path()));
  Open(dialog);
  ASSERT_EQ(dialog.Meets()->topLevelItemCount(), 8);

  // nothing.lxf is not on the site, so the server answers 404, which reaches the recorder as the
  // text below while the dialog stays open.
  dialog.Meets()->setCurrentItem(ItemNamed(dialog, "Missing file"));
  dialog.BLoadClick();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "The result file could not be downloaded.\n(HTTP 404)");
  EXPECT_TRUE(dialog.isVisible()) << "the dialog stays";
  dialog.Meets()->setCurrentItem(ItemNamed(dialog, "Cut off"));
  dialog.BLoadClick();
  EXPECT_EQ(messages_.size(), 2u);

  QTreeWidgetItem* item = ItemNamed(dialog, "Swiss Masters");
  dialog.Meets()->setCurrentItem(item);
  // The double-click signal loads like the button; success accepts the dialog and names a file in
  // the work folder whose name ends in the served file name.
  emit dialog.Meets()->itemDoubleClicked(item, 1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.DownloadedFile(), work_.Path() + "/$$$Vantor_Lapscope_DataResults-Result.lxf");
  // The download is checked by opening it as a result document.
  EXPECT_EQ(imp::OpenResultDocument(dialog.DownloadedFile()).kind, imp::TOpenOutcome::Kind::Loaded);
}

TEST_F(DownloadDialog, SlowTransferIsCancelledWhileTheWindowResponds) {
  if (testing_support::RealDataDir().empty()) GTEST_SKIP() << "no real data";
  dl::ui::TFDownload dialog(nullptr, server_.Settings(work_.Path()));
  Open(dialog);
  dialog.Meets()->setCurrentItem(ItemNamed(dialog, "Slow"));
  // The timer fires every 30 ms only if events are handled during BLoadClick, so ten ticks show
  // the window kept responding; the tenth tick clicks BCancel.
  int ticks = 0;
  bool busySeen = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    busySeen = busySeen || dialog.Busy();
    if (ticks == 10) dialog.findChild<QPushButton*>("BCancel")->click();
  });
  timer.start(30);
  dialog.BLoadClick();
  timer.stop();
  EXPECT_TRUE(busySeen);
  EXPECT_GE(ticks, 10) << "timers ran during the transfer";
  // A cancelled transfer leaves no file name, no message, no partial file, and the Load button
  // enabled again.
  EXPECT_TRUE(dialog.DownloadedFile().empty());
  EXPECT_TRUE(messages_.empty()) << "a cancelled transfer is no failure";
  EXPECT_FALSE(fs::exists(work_.Path() + "/$$$Vantor_Lapscope_DataMELBOURNE.lef"));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.LoadButton()->isEnabled());
  dialog.reject();
}

TEST_F(DownloadDialog, NoServersShowsMessageAndCloses) {
  // Without the application-information file the dialog has no servers.
  fs::remove(server_.Site().File("applicationInfo.php"));
  dl::ui::TFDownload dialog(nullptr, server_.Settings(work_.Path()));
  QTimer::singleShot(5000, &dialog, [&] { dialog.done(QDialog::Accepted); });  // a guard, never reached
  // ShowDownloadDialog returns false after showing exactly one message, language text G 120.
  EXPECT_FALSE(dialog.ShowDownloadDialog());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], frame::Language().GetText('G', 120));
}

}  // namespace
