/*
 * Draws the engine's texts, lines and pictures through the one QPainter this base owns. Subclasses
 * begin that painter on a page and end it, and the drawing calls do nothing while it is inactive.
 * Font metrics come from MetricsDevice, so TextWidth agrees with TextOut even while no page is
 * open.
 */
#include "report/ui/painter_canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPen>
#include <algorithm>

namespace report_ui {

QFont TPainterCanvas::FontOf(const report::TCanvasFont& font) {
  QFont qfont(QString::fromStdString(font.name));
  // Worked: a size of 100 gives 10.0 points; 0 or less is raised to 1, giving 0.1.
  qfont.setPointSizeF(std::max(1, font.size) / 10.0);
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  return qfont;
}

void TPainterCanvas::TextOut(int x, int y, report::TTextAlign align, const report::TCanvasFont& font,
                             const std::string& text) {
  if (!painter_.isActive() || text.empty()) return;
  const QFont qfont = FontOf(font);
  const QString qtext = QString::fromStdString(text);
  const QFontMetrics metrics(qfont, MetricsDevice());
  const int width = metrics.horizontalAdvance(qtext);
  int left = 0;  // along the text's direction, from x
  if (align == report::TTextAlign::Right) left = -width;
  if (align == report::TTextAlign::Centre) left = -width / 2;

  painter_.save();
  // Translating to (x, y) before rotating makes the alignment shift apply along the turned line.
  painter_.translate(x, y);
  // Worked: angle 900 rotates by -90 degrees, a quarter turn counter-clockwise on the y-down
  // device.
  if (font.angle != 0) painter_.rotate(-font.angle / 10.0);
  painter_.setFont(qfont);
  const QColor colour(static_cast<int>((font.colour >> 16) & 0xFF), static_cast<int>((font.colour >> 8) & 0xFF),
                      static_cast<int>(font.colour & 0xFF));
  painter_.setPen(colour);
  // Drawing at the ascent puts the top of the text at y, not its baseline.
  painter_.drawText(left, metrics.ascent(), qtext);
  if (font.underline) {
    // A line of a fifteenth of the text height just below the text.
    const int pen = std::max(1, metrics.height() / 15);
    painter_.setPen(QPen(colour, pen));
    // Worked: a text height of 15 gives a 1-dot pen at y + 15.
    const int underY = metrics.height() + pen / 2;
    painter_.drawLine(left, underY, left + width, underY);
  }
  painter_.restore();
}

int TPainterCanvas::TextWidth(const report::TCanvasFont& font, const std::string& text) {
  return QFontMetrics(FontOf(font), MetricsDevice()).horizontalAdvance(QString::fromStdString(text));
}

void TPainterCanvas::Line(int x1, int y1, int x2, int y2, int penWidth) {
  if (!painter_.isActive()) return;
  painter_.save();
  // Flat caps end the line exactly at its end points; a width below 1 is raised to 1.
  painter_.setPen(QPen(Qt::black, std::max(1, penWidth), Qt::SolidLine, Qt::FlatCap));
  painter_.drawLine(x1, y1, x2, y2);
  painter_.restore();
}

void TPainterCanvas::DrawPicture(int left, int top, int right, int bottom, const report::TReportPicture& picture) {
  if (!painter_.isActive() || !picture.IsValid() || right <= left || bottom <= top) return;
  // Rows are width * 3 bytes, three bytes per pixel with no padding; drawImage scales the image to
  // the rectangle.
  const QImage image(picture.rgb.data(), picture.width, picture.height, picture.width * 3, QImage::Format_RGB888);
  painter_.drawImage(QRect(left, top, right - left, bottom - top), image);
}

}  // namespace report_ui
