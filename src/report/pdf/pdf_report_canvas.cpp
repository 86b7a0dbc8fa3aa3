/*
 * Maps the report engine's canvas calls onto a TQbPdf document. Each sheet opens a page of the
 * sheet's size in points. Every text call loads the font into TQbPdf before it draws or measures.
 * Pictures go in either as JPEG bytes or as a bitmap built from RGB. Finish saves to the
 * configured file or discards the document, and a save error is recorded for Failed instead of
 * being thrown.
 */
#include "report/pdf/pdf_report_canvas.h"

#include <cmath>

namespace pdf {

TPdfReportCanvas::TPdfReportCanvas(report::TPdfCanvasSettings settings, TPdfClock clock)
    : settings_(std::move(settings)), pdf_(std::move(clock)) {
  pdf_.SetCreator(settings_.creator);
  pdf_.SetAuthor(settings_.author);
}

// Paper in 0.1 mm to whole points.
static int ToPoints(int tenthMillimetres) { return static_cast<int>(std::lround(tenthMillimetres * 72 / 254.0)); }

void TPdfReportCanvas::BeginSheet(const report::TSheetSize& sheet) {
  // A 2100 by 2970 sheet in tenths of a millimetre becomes 595 by 842 points, from 595.3 and 841.9
  // rounded.
  pdf_.SetPageWidth(ToPoints(sheet.width));
  pdf_.SetPageHeight(ToPoints(sheet.height));
  pdf_.NewPage();
}

void TPdfReportCanvas::Finish(bool aborted) {
  // An aborted run, or one without a document, writes no file.
  if (aborted || !pdf_.HasDocument()) {
    pdf_.Discard();
    return;
  }
  try {
    pdf_.Save(settings_.fileName);
  } catch (const std::exception&) {
    // Only std::exception and its subclasses are caught.
    failed_ = true;
  }
}

void TPdfReportCanvas::UseFont(const report::TCanvasFont& font) {
  pdf_.SetFontName(font.name);
  pdf_.SetFontSize(font.size / 10);  // tenths of a point to whole points: 8.5 pt prints as 8
  pdf_.SetStyle((font.bold ? kStyleBold : 0) | (font.italic ? kStyleItalic : 0) |
                (font.underline ? kStyleUnderline : 0));
  pdf_.SetColour(font.colour);
}

void TPdfReportCanvas::TextOut(int x, int y, report::TTextAlign align, const report::TCanvasFont& font,
                               const std::string& text) {
  UseFont(font);
  // Any alignment other than Right or Centre draws left-aligned.
  int alignment = align == report::TTextAlign::Right    ? kAlignRight
                  : align == report::TTextAlign::Centre ? kAlignCentre
                                                        : kAlignLeft;
  // The angle is in tenths of a degree, so 900 turns the text by 90.0.
  if (font.angle != 0)
    pdf_.TextOutTurned(x, y, alignment, font.angle / 10.0, text);
  else
    pdf_.TextOut(x, y, alignment, text);
}

int TPdfReportCanvas::TextWidth(const report::TCanvasFont& font, const std::string& text) {
  UseFont(font);
  return pdf_.TextWidth(text);
}

void TPdfReportCanvas::Line(int x1, int y1, int x2, int y2, int penWidth) { pdf_.Line(x1, y1, penWidth, y2, x2); }

void TPdfReportCanvas::DrawPicture(int left, int top, int right, int bottom, const report::TReportPicture& picture) {
  // The JPEG case is checked before IsValid, so JPEG bytes are passed on without that test.
  if (!picture.jpeg.empty()) {
    TPdfPicture jpeg;
    jpeg.width = picture.width;
    jpeg.height = picture.height;
    jpeg.jpeg = picture.jpeg;
    pdf_.DrawPicture(left, top, right, bottom, jpeg);
    return;
  }
  if (!picture.IsValid()) return;
  // PictureFromRgb chooses 8-bit indexed or 24-bit according to the colour count.
  pdf_.DrawPicture(left, top, right, bottom, PictureFromRgb(picture.width, picture.height, picture.rgb));
}

std::unique_ptr<report::TReportCanvas> MakePdfReportCanvas(const report::TPdfCanvasSettings& settings) {
  return std::make_unique<TPdfReportCanvas>(settings);
}

}  // namespace pdf
