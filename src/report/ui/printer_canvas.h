// TPrinterCanvas: report sheets printed on a QPrinter. The printer is chosen by name (or set up
// by the caller, e.g. for PDF output); the canvas sets the orientation and the job title on the
// first sheet, hands the copies to printers that make them themselves, and ends or aborts the job.
#pragma once

#include <QPrinter>
#include <QString>

#include "report/ui/painter_canvas.h"

namespace report_ui {

class TPrinterCanvas : public TPainterCanvas {
 public:
  TPrinterCanvas(QPrinter& printer, QString jobTitle);
  ~TPrinterCanvas() override;

  // Makes the named printer the printer's target; false when there is no such printer.
  static bool SelectPrinter(QPrinter& printer, const QString& name);
  // The paper code of the printer's page size (as the paper table knows them), -1 when none.
  static int PaperCode(const QPrinter& printer);

  void BeginSheet(const report::TSheetSize& sheet) override;
  void EndSheet() override {}
  void Finish(bool aborted) override;
  bool Failed() const override { return failed_; }

  int DpiX() const override;
  int DpiY() const override;
  int OffsetX() const override { return offset_.x(); }
  int OffsetY() const override { return offset_.y(); }
  bool TakeCopies(int copies) override;

 protected:
  QPaintDevice* MetricsDevice() override { return &printer_; }

 private:
  QPrinter& printer_;
  QString jobTitle_;
  QPoint offset_;
  bool started_ = false;
  bool failed_ = false;
};

}  // namespace report_ui
