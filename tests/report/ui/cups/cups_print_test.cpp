// The real print path: the print dialog sends a two-page report through QPrinter to a private
// CUPS scheduler, whose file-backed queue receives the job; pdfinfo and pdftotext check what the
// printer would have got. A program of its own, because libcups reads CUPS_SERVER once per
// process. Skipped (with the reason) where no scheduler can run.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "report/pdf/pdf_test_support.h"
#include "report/ui/cups/private_cups.h"
#include "report/ui/vnt_print_dlg.h"
#include "ui_test_support.h"

TEST(CupsPrintPath, PrintDialogSendsTwoPagesThroughThePrivateScheduler) {
  if (!pdf_test::HasTool("pdfinfo") || !pdf_test::HasTool("pdftotext")) GTEST_SKIP() << "poppler-utils missing";
  cups_test::TPrivateCups cups;
  if (!cups.Start(10000)) GTEST_SKIP() << "no private print scheduler here: " << cups.Error();
  setenv("CUPS_SERVER", cups.Socket().c_str(), 1);
  testing_support::FreshSettings settings(3);

  report_ui::TVntPrintDlg dialog(nullptr);
  dialog.setWindowTitle("Print path test");
  report::TVntReport& engine = dialog.Engine();
  engine.OnOneExemplar = [](report::TVntReport& e) {
    e.PrintLine({"First page of the print path test"}, 0);
    e.NewPage();
    e.PrintLine({"Second page of the print path test"}, 0);
  };
  ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(cups_test::TPrivateCups::kQueue));
  // The scheduler's default printer is chosen, so print and preview are on.
  EXPECT_EQ(dialog.findChild<QComboBox*>("CBPrinters")->currentText(), cups_test::TPrivateCups::kQueue);
  ASSERT_TRUE(dialog.findChild<QPushButton*>("btnPrint")->isEnabled());
  EXPECT_TRUE(dialog.findChild<QPushButton*>("btnPreview")->isEnabled());
  dialog.btnPrintClick();

  if (!cups.WaitForJob(1, 30000) && !cups.FilterProblem().empty())
    GTEST_SKIP() << "the private scheduler cannot run its filter here: " << cups.FilterProblem();
  ASSERT_TRUE(cups.WaitForJob(1, 0)) << cups.ErrorLog();
  int status = 0;
  const std::string info = pdf_test::Run("pdfinfo '" + cups.OutputFile() + "'", status);
  ASSERT_EQ(status, 0) << info;
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  const std::string first = pdf_test::Run("pdftotext -f 1 -l 1 '" + cups.OutputFile() + "' -", status);
  const std::string second = pdf_test::Run("pdftotext -f 2 -l 2 '" + cups.OutputFile() + "' -", status);
  EXPECT_NE(first.find("First page of the print path test"), std::string::npos) << first;
  EXPECT_NE(second.find("Second page of the print path test"), std::string::npos) << second;
  // The printer was remembered for the next time.
  EXPECT_EQ(frame::UserStore().ReadString("VNT_Printer", "Current", ""), cups_test::TPrivateCups::kQueue);

  // With test pages allowed the HTML button prints the first sheet only, and the dialog stays.
  report_ui::TVntPrintDlg testDialog(nullptr);
  testDialog.Engine().OnOneExemplar = dialog.Engine().OnOneExemplar;
  testDialog.Engine().SetOptions(report::pdCanPreview | report::pdCanTestPage);
  bool shownAfterTestPage = false;
  QTimer::singleShot(0, &testDialog, [&] {
    EXPECT_EQ(testDialog.findChild<QPushButton*>("btnHtml")->text(), "Test page");
    testDialog.btnHtmlClick();
    // Still modal: the dialog's loop goes on after the run.
    QTimer::singleShot(0, &testDialog, [&] {
      shownAfterTestPage = testDialog.isVisible();
      testDialog.reject();
    });
  });
  EXPECT_EQ(testDialog.exec(), QDialog::Rejected);
  EXPECT_TRUE(shownAfterTestPage);
  ASSERT_TRUE(cups.WaitForJob(2, 30000)) << cups.ErrorLog();
  const std::string testInfo = pdf_test::Run("pdfinfo '" + cups.OutputFile() + "'", status);
  EXPECT_NE(testInfo.find("Pages:           1"), std::string::npos) << testInfo;
  unsetenv("CUPS_SERVER");
}
