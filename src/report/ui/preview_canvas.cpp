/*
 * Records each report sheet as a QPicture at the screen's logical dpi and keeps the pictures in
 * pages_. BeginSheet ends the previous sheet, so at most the last picture is being painted.
 */
#include "report/ui/preview_canvas.h"

#include <QPen>
#include <QRect>
#include <cmath>

namespace report_ui {

namespace {
constexpr int kShadow = 3;
}

TPreviewCanvas::TPreviewCanvas() : dpi_(QPicture().logicalDpiX()) {}

TPreviewCanvas::~TPreviewCanvas() { EndSheet(); }

void TPreviewCanvas::Clear() {
  EndSheet();
  pages_.clear();
}

void TPreviewCanvas::BeginSheet(const report::TSheetSize& sheet) {
  // Ending first means the painter is never on a picture when pages_ grows.
  EndSheet();
  // The page and 2 dots more, for the shadow that overlaps the outline's right and bottom lines.
  const int pageWidth = static_cast<int>(std::lround(sheet.width * dpi_ / 254.0));
  const int pageHeight = static_cast<int>(std::lround(sheet.height * dpi_ / 254.0));
  pages_.emplace_back();
  QPicture& page = pages_.back();
  page.setBoundingRect(QRect(0, 0, pageWidth + 2, pageHeight + 2));
  // If the painter cannot begin, the sheet stays an empty picture and the drawing calls skip it.
  if (!Painter().begin(&page)) return;
  QPainter& painter = Painter();
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawRect(0, 0, pageWidth - 1, pageHeight - 1);
  painter.setBrush(Qt::NoBrush);
  painter.fillRect(pageWidth - 1, kShadow, kShadow, pageHeight - 1, Qt::darkGray);
  painter.fillRect(kShadow, pageHeight - 1, pageWidth - 1, kShadow, Qt::darkGray);
}

void TPreviewCanvas::EndSheet() {
  if (Painter().isActive()) Painter().end();
}

}  // namespace report_ui
