// The report engine's canvas for PDF files: 72 dpi, so the engine's dots are points, drawn
// through TQbPdf; the file is written when the run finishes without being aborted.
#pragma once

#include <memory>

#include "report/engine/report_canvas.h"
#include "report/pdf/qb_pdf.h"

namespace pdf {

class TPdfReportCanvas : public report::TReportCanvas {
 public:
  explicit TPdfReportCanvas(report::TPdfCanvasSettings settings, TPdfClock clock = &qb::Now);

  void BeginSheet(const report::TSheetSize& sheet) override;
  void EndSheet() override {}
  void Finish(bool aborted) override;
  bool Failed() const override { return failed_; }
  int DpiX() const override { return 72; }
  int DpiY() const override { return 72; }

  void TextOut(int x, int y, report::TTextAlign align, const report::TCanvasFont& font,
               const std::string& text) override;
  int TextWidth(const report::TCanvasFont& font, const std::string& text) override;
  void Line(int x1, int y1, int x2, int y2, int penWidth) override;
  void DrawPicture(int left, int top, int right, int bottom, const report::TReportPicture& picture) override;

 private:
  void UseFont(const report::TCanvasFont& font);

  report::TPdfCanvasSettings settings_;
  TQbPdf pdf_;
  bool failed_ = false;
};

// The factory the report engine is given for SavePdf.
std::unique_ptr<report::TReportCanvas> MakePdfReportCanvas(const report::TPdfCanvasSettings& settings);

}  // namespace pdf
