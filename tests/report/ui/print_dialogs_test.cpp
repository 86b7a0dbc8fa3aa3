// The print dialog's buttons without a printer, the PDF button writing through the engine, and
// the preview window over the pages of a real event list: paging, zoom steps and the stored zoom.
// LAPSCOPE_SHOT_DIR, when set, receives pictures of both windows.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <filesystem>

#include "lenex/qb_lenex.h"
#include "report/app_reports/lapscope_drucken.h"
#include "report/app_reports/report_outputs.h"
#include "report/ui/preview_canvas.h"
#include "report/ui/vnt_preview_dlg.h"
#include "report/ui/vnt_print_dlg.h"
#include "ui_test_support.h"

namespace {

// Saves a PNG of the widget's current rendering only when LAPSCOPE_SHOT_DIR is set; otherwise the
// call does nothing.
void Shot(QWidget& widget, const char* name) {
  const char* dir = std::getenv("LAPSCOPE_SHOT_DIR");
  if (dir) widget.grab().save(QString(dir) + "/" + name);
}

// Returns null when the real-data file is absent, so each test using it skips instead of failing.
lnx::TQbLenexPtr RealMeet() {
  const std::string file = testing_support::RealDataDir() + "/lenex3/br-38319.lxf";
  if (!std::filesystem::exists(file)) return nullptr;
  return lnx::ReadLenexDocument(file);
}

}  // namespace

// Print and preview must be enabled exactly when Qt sees at least one printer, while PDF and HTML
// stay enabled regardless; the list is then written through the PDF button.
TEST(PrintDialogs, PdfButtonWritesTheListAndNoPrinterLeavesPrintAndPreviewOff) {
  testing_support::FreshSettings settings(3);  // English
  report::UseFileOutputs();
  auto doc = RealMeet();
  if (!doc) GTEST_SKIP() << "no real data here";
  auto meet = doc->GetMeets()->GetItem(0);
  report_ui::TVntPrintDlg dialog(nullptr);
  report::TLapscopeDrucken writer(dialog.Engine(), meet);
  writer.SetSelection({meet->FindEvent(1064), nullptr, nullptr, {}});
  // The expectation follows the machine: with printers both buttons must be on, without any both
  // off.
  const bool printers = !QPrinterInfo::availablePrinterNames().isEmpty();
  EXPECT_EQ(dialog.findChild<QPushButton*>("btnPrint")->isEnabled(), printers);
  EXPECT_EQ(dialog.findChild<QPushButton*>("btnPreview")->isEnabled(), printers);
  EXPECT_TRUE(dialog.findChild<QPushButton*>("BPdf")->isEnabled());
  EXPECT_TRUE(dialog.findChild<QPushButton*>("btnHtml")->isEnabled());
  dialog.show();
  Shot(dialog, "reports-print-dialog-offscreen.png");

  // A name without extension gets ".pdf".
  const std::string base = settings.Folder().Path() + "/list";
  // The file dialog is replaced by a lambda that returns the bare path, so the dialog itself must
  // add the extension.
  dialog.SetAskFileName([&](const QString&, const QString&, const QString&) { return QString::fromStdString(base); });
  dialog.BPdfClick();
  ASSERT_TRUE(std::filesystem::exists(base + ".pdf"));
  QFile pdf(QString::fromStdString(base + ".pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

// At least two pages are needed for paging; the block ends by returning to natural size, which is
// what the stored zoom is checked against afterwards.
TEST(PrintDialogs, PreviewPagesAndZoom) {
  testing_support::FreshSettings settings(3);
  auto doc = RealMeet();
  if (!doc) GTEST_SKIP() << "no real data here";
  auto meet = doc->GetMeets()->GetItem(0);
  report::TVntReport engine;
  report::TLapscopeDrucken writer(engine, meet);
  writer.SetSelection({meet->FindEvent(1064), nullptr, nullptr, {.splits = true}});
  report_ui::TPreviewCanvas canvas;
  report::TSilentReportStatus status;
  ASSERT_TRUE(engine.Preview(canvas, status));
  ASSERT_GE(canvas.Pages().size(), 2u);

  frame::UserStore().WriteInteger("VNT_Printer", "PreviewProzent", 0);  // counts as 100 %
  {
    report_ui::TvntPreviewDlg preview(nullptr);
    preview.resize(900, 760);
    preview.SetPages(&canvas.Pages());
    preview.show();
    // With the stored 0 read as 100 %, this gives the natural size that later steps compare
    // against.
    preview.ApplyStoredZoom();
    const QSize natural = preview.DisplaySize();
    preview.btnNextClick();
    EXPECT_EQ(preview.PageIndex(), 1);
    preview.btnLastClick();
    EXPECT_EQ(preview.PageIndex(), static_cast<int>(canvas.Pages().size()) - 1);
    EXPECT_FALSE(preview.findChild<QPushButton*>("btnNext")->isEnabled());
    preview.btnFirstClick();
    // One zoom step multiplies the width by about the square root of two: a natural width of 600
    // becomes qRound(848.5), which is 849.
    preview.btnZoomInClick();
    EXPECT_EQ(preview.DisplaySize().width(), qRound(natural.width() * 1.41421));
    preview.btnZoom100Click();
    EXPECT_EQ(preview.DisplaySize(), natural);
    // Zoom in stops once the page exceeds 23000 dots.
    preview.SetDisplaySize(23001, 30000);
    EXPECT_FALSE(preview.findChild<QPushButton*>("btnZoomIn")->isEnabled());
    // Calling the handler directly while the button is off still leaves the width at 23001.
    preview.btnZoomInClick();
    EXPECT_EQ(preview.DisplaySize().width(), 23001);
    preview.btnFullPageClick();
    Shot(preview, "reports-preview-br-38319.png");
    // A window without a stored place: four fifths of the screen high, the whole page in it.
    preview.FitWholePage();
    const QRect screen = preview.screen()->geometry();
    EXPECT_EQ(preview.height(), std::min(screen.height() * 4 / 5, preview.screen()->availableGeometry().height()));
    EXPECT_LE(preview.DisplaySize().height() + 20, preview.findChild<QScrollArea*>()->viewport()->height());
    // One pixel of rounding is allowed for the centre.
    EXPECT_NEAR(preview.geometry().center().y(), preview.screen()->availableGeometry().center().y(), 1);
    preview.btnZoom100Click();
  }
  // By the end of the block the preview has stored its zoom, so 100 replaces the 0 written before
  // it.
  EXPECT_EQ(frame::UserStore().ReadInteger("VNT_Printer", "PreviewProzent", 0), 100);
}
