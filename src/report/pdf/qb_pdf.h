// The page adapter over TPdfDoc: the drawing calls of a printer canvas, in whole points from the
// top-left corner of the page. Text uses the Helvetica family, chosen by the style flags.
#pragma once

#include <memory>
#include <string>

#include "base/date_time.h"
#include "report/pdf/pdf_doc.h"

namespace pdf {

enum TQbPdfStyle : int { kStyleBold = 1, kStyleItalic = 2, kStyleUnderline = 4 };
enum TQbPdfAlign : int { kAlignLeft = 0, kAlignRight = 1, kAlignCentre = 2 };

class TQbPdf {
 public:
  explicit TQbPdf(TPdfClock clock = &qb::Now);

  void SetPageWidth(int points) { doc_.SetDefaultPageWidth(static_cast<std::uint16_t>(points)); }
  void SetPageHeight(int points) { doc_.SetDefaultPageHeight(static_cast<std::uint16_t>(points)); }
  // The first call starts the document.
  void NewPage();
  // Kept; the font follows the style flags.
  void SetFontName(const std::string& name) { fontName_ = name; }
  void SetFontSize(int points);
  void SetStyle(int flags) { style_ = flags; }
  // Colour of text and its underline, 0xRRGGBB; lines are black.
  void SetColour(std::uint32_t rgb) { colour_ = rgb; }
  void TextOut(int x, int y, int alignment, const std::string& text);
  // The text turned counter-clockwise by the angle in degrees around (x, y), the point that
  // TextOut would place; the alignment applies along the turned line.
  void TextOutTurned(int x, int y, int alignment, double degrees, const std::string& text);
  // Width in points, rounded; also before the first page.
  int TextWidth(const std::string& text);
  void Line(int x1, int y1, int width, int y2, int x2);
  void DrawPicture(int left, int top, int right, int bottom, const TPdfPicture& picture);
  void SetCreator(const std::string& text) { creator_ = text; }
  void SetAuthor(const std::string& text) { author_ = text; }
  // Writes the document to the file (created or overwritten) and frees it; throws
  // std::system_error when the file cannot be written.
  void Save(const std::string& fileName);
  // The document as bytes; frees it.
  std::string SaveToString();
  void Discard() { doc_.CloseDocument(); }
  bool HasDocument() const { return doc_.HasDoc(); }

  // The standard font of the style flags: "Arial", "Arial-Bold", "Arial-Italic", "Arial-BoldItalic".
  static std::string FontForStyle(int flags);

 private:
  void SelectCurrentFont();
  double PageHeight() const { return doc_.DefaultPageHeight(); }

  TPdfClock clock_;
  TPdfDoc doc_;
  std::string fontName_ = "Arial";
  int fontSize_ = 10;
  int style_ = 0;
  std::uint32_t colour_ = 0;
  int baselineOffset_ = 9;
  std::string creator_;
  std::string author_;
  int imageCount_ = 0;
  std::unique_ptr<TQbPdf> measurer_;  // measures before the document has begun
};

}  // namespace pdf
