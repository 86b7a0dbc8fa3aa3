// TPainterCanvas: the drawing half of the Qt report canvases. It draws the engine's texts, lines
// and pictures with a QPainter on a paint device (a printer page or a preview picture); the
// printer and preview canvases add the sheets.
#pragma once

#include <QFont>
#include <QPainter>

#include "report/engine/report_canvas.h"

class QPaintDevice;

namespace report_ui {

class TPainterCanvas : public report::TReportCanvas {
 public:
  void TextOut(int x, int y, report::TTextAlign align, const report::TCanvasFont& font,
               const std::string& text) override;
  int TextWidth(const report::TCanvasFont& font, const std::string& text) override;
  void Line(int x1, int y1, int x2, int y2, int penWidth) override;
  void DrawPicture(int left, int top, int right, int bottom, const report::TReportPicture& picture) override;

 protected:
  // The device whose metrics size the fonts (also while no page is being painted).
  virtual QPaintDevice* MetricsDevice() = 0;
  QPainter& Painter() { return painter_; }

 private:
  QFont FontOf(const report::TCanvasFont& font);

  QPainter painter_;
};

}  // namespace report_ui
