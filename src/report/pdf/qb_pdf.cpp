/*
 * Draws report pages into a TPdfDoc with a top-left origin in whole points. Each y is flipped
 * against the default page height because the PDF canvas counts from the bottom. NewPage must come
 * before drawing: its first call starts the document, and later drawing goes to the current page.
 * TextWidth also works before any page, through a second instance with its own document.
 */
#include "report/pdf/qb_pdf.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace pdf {

TQbPdf::TQbPdf(TPdfClock clock) : clock_(clock), doc_(std::move(clock)) {}

std::string TQbPdf::FontForStyle(int flags) {
  if ((flags & (kStyleBold | kStyleItalic)) == 0) return "Arial";
  std::string name = "Arial-";
  if (flags & kStyleBold) name += "Bold";
  if (flags & kStyleItalic) name += "Italic";
  return name;
}

void TQbPdf::SetFontSize(int points) {
  fontSize_ = points;
  // Worked: 10 points gives lround(9.05) = 9, the default; 12 points gives lround(10.86) = 11. The
  // text calls lower the text by this offset from y.
  baselineOffset_ = static_cast<int>(std::lround(points * 905 / 1000.0));
}

void TQbPdf::SelectCurrentFont() { doc_.GetCanvas().SelectFont(FontForStyle(style_), fontSize_); }

void TQbPdf::NewPage() {
  if (!doc_.HasDoc()) {
    doc_.SetCompressionMethod(1);
    doc_.StartDocument();
    // Image names start again at QbImage0 in each new document.
    imageCount_ = 0;
    TPdfInfo& info = doc_.GetInfo();
    info.SetCreationDate(doc_.Now());
    info.SetCreator(creator_);
    info.SetAuthor(author_);
    info.SetSubject("");
    doc_.AddPage();
    SelectCurrentFont();
    return;
  }
  doc_.AddPage();
}

void TQbPdf::TextOut(int x, int y, int alignment, const std::string& text) {
  // The font is selected on every call because the size or style may have changed since the last
  // call.
  SelectCurrentFont();
  TPdfCanvas& canvas = doc_.GetCanvas();
  double width = canvas.MeasureText(text);
  double left = x;
  if (alignment == kAlignRight) left -= width;
  if (alignment == kAlignCentre) left -= width / 2;
  canvas.SetFillColour(colour_);
  if (style_ & kStyleUnderline) {
    canvas.SetStrokeColour(colour_);
    // For 10 points the underline lies lround(11.17) = 11 points below y, below the baseline at y
    // + 9.
    double underlineY = y + std::lround(fontSize_ * 1117 / 1000.0);
    canvas.LineWidth(fontSize_ / 10);
    canvas.PathMove(left, PageHeight() - underlineY);
    canvas.PathLine(left + width, PageHeight() - underlineY);
    canvas.PathStroke();
  }
  canvas.TextBegin();
  canvas.TextPosition(left, PageHeight() - y - baselineOffset_);
  canvas.TextShow(text);
  canvas.TextEnd();
}

void TQbPdf::TextOutTurned(int x, int y, int alignment, double degrees, const std::string& text) {
  SelectCurrentFont();
  TPdfCanvas& canvas = doc_.GetCanvas();
  double width = canvas.MeasureText(text);
  // left is measured from the turned origin at (x, y). Right alignment ends the text there, and
  // centre alignment puts its middle there.
  double left = alignment == kAlignRight ? -width : alignment == kAlignCentre ? -width / 2 : 0;
  canvas.SetFillColour(colour_);
  const double rad = degrees * M_PI / 180;
  const double c = std::cos(rad), s = std::sin(rad);
  // The saved state keeps the rotation from reaching later drawing on the page.
  canvas.StateSave();
  // Worked: 90 degrees gives c = 0 and s = 1, so the text runs upward from (x, y).
  canvas.Transform(c, s, -s, c, x, PageHeight() - y);
  canvas.TextBegin();
  canvas.TextPosition(left, -baselineOffset_);
  canvas.TextShow(text);
  canvas.TextEnd();
  canvas.StateRestore();
}

int TQbPdf::TextWidth(const std::string& text) {
  if (!doc_.HasDoc()) {
    // The measurer is built once and reused. Its NewPage starts its own document, so its TextWidth
    // takes the measuring branch below and goes no deeper.
    if (measurer_ == nullptr) {
      measurer_ = std::make_unique<TQbPdf>(clock_);
      measurer_->NewPage();
    }
    measurer_->SetFontSize(fontSize_);
    measurer_->SetStyle(style_);
    return measurer_->TextWidth(text);
  }
  SelectCurrentFont();
  return static_cast<int>(std::lround(doc_.GetCanvas().MeasureText(text)));
}

void TQbPdf::Line(int x1, int y1, int width, int y2, int x2) {
  TPdfCanvas& canvas = doc_.GetCanvas();
  canvas.SetStrokeColour(0);
  canvas.LineWidth(width);
  canvas.PathMove(x1, PageHeight() - y1);
  canvas.PathLine(x2, PageHeight() - y2);
  canvas.PathStroke();
}

void TQbPdf::DrawPicture(int left, int top, int right, int bottom, const TPdfPicture& picture) {
  std::string name = "QbImage" + std::to_string(imageCount_++);
  doc_.AddImage(name, picture, picture.jpeg.empty() ? "Pdf-Bitmap" : "Pdf-Jpeg");
  // The image is placed by its bottom-left corner, flipped like text, and stretched to the
  // rectangle.
  doc_.GetCanvas().DrawXObject(name, left, PageHeight() - bottom, right - left, bottom - top);
}

std::string TQbPdf::SaveToString() {
  std::string data;
  doc_.SaveToStream(data);
  doc_.CloseDocument();
  return data;
}

void TQbPdf::Save(const std::string& fileName) {
  std::string data = SaveToString();
  std::FILE* f = std::fopen(fileName.c_str(), "wb");
  if (f == nullptr) throw std::system_error(errno, std::generic_category(), fileName);
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // errno is read before fclose can change it. When no error code was left, EIO is reported
  // instead.
  int err = errno;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) throw std::system_error(err != 0 ? err : EIO, std::generic_category(), fileName);
}

}  // namespace pdf
