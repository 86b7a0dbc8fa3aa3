/*
 * Prints report sheets on a QPrinter owned by the caller, through the shared painter. The first
 * BeginSheet sets the job up and begins painting, and each later call starts a new page. Any
 * failure is kept in failed_, so later sheets are skipped. Finish ends the job or aborts it.
 */
#include "report/ui/printer_canvas.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

namespace report_ui {

TPrinterCanvas::TPrinterCanvas(QPrinter& printer, QString jobTitle)
    : printer_(printer), jobTitle_(std::move(jobTitle)) {}

TPrinterCanvas::~TPrinterCanvas() {
  if (Painter().isActive()) Painter().end();
}

bool TPrinterCanvas::SelectPrinter(QPrinter& printer, const QString& name) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  if (info.isNull()) return false;
  printer.setOutputFormat(QPrinter::NativeFormat);
  printer.setPrinterName(info.printerName());
  return true;
}

int TPrinterCanvas::PaperCode(const QPrinter& printer) {
  const int code = printer.pageLayout().pageSize().windowsId();
  // A Windows id of zero or less becomes -1.
  return code > 0 ? code : -1;
}

void TPrinterCanvas::BeginSheet(const report::TSheetSize& sheet) {
  if (failed_) return;
  if (!started_) {
    // Orientation and title are set only before painting begins, so later sheets keep the first
    // sheet's orientation.
    printer_.setPageOrientation(sheet.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer_.setDocName(jobTitle_);
    started_ = true;
    if (!Painter().begin(&printer_)) {
      failed_ = true;
      return;
    }
    // Where the printable area starts on the paper, in device dots.
    const QRect paper = printer_.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer_.pageRect(QPrinter::DevicePixel).toRect();
    // Unless fullPage is set, the printer draws from the corner of the printable area; offset_
    // gives the distance from the paper's corner to that corner.
    offset_ = printer_.fullPage() ? QPoint() : page.topLeft() - paper.topLeft();
  } else if (!printer_.newPage()) {
    failed_ = true;
  }
}

void TPrinterCanvas::Finish(bool aborted) {
  if (!Painter().isActive()) return;
  // abort is tried only when aborted is true, and its result decides below whether the output file
  // is removed.
  const bool jobAborted = aborted && printer_.abort();
  Painter().end();
  // Printing into a file cannot be aborted (Qt's PDF output ignores it): the file goes instead.
  if (aborted && !jobAborted && !printer_.outputFileName().isEmpty()) QFile::remove(printer_.outputFileName());
}

int TPrinterCanvas::DpiX() const { return printer_.logicalDpiX(); }

int TPrinterCanvas::DpiY() const { return printer_.logicalDpiY(); }

bool TPrinterCanvas::TakeCopies(int copies) {
  if (!printer_.supportsMultipleCopies()) return false;
  printer_.setCopyCount(copies);
  return true;
}

}  // namespace report_ui
