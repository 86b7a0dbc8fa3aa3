/*
 * Maps the twelve lookup names to their metrics row and Unicode face file, and makes the standard
 * Type 1 font objects. A TPdfType1Font registers a font dictionary with WinAnsiEncoding for codes
 * 32 to 255. It keeps its metrics row so that CharWidth can serve text measurement, and no widths
 * are written into the PDF.
 */
#include "report/pdf/pdf_fonts.h"

#include "report/pdf/pdf_error.h"
#include "report/pdf/pdf_font_metrics.h"

namespace pdf {

// The order of kStandardFontMetrics: Courier, Helvetica, Times, each regular, bold, italic, both.
static const TPdfFontClass kFontClasses[kStandardFontCount] = {
    {"FixedWidth", 0, "LiberationMono-Regular.ttf"},
    {"FixedWidth-Bold", 1, "LiberationMono-Bold.ttf"},
    {"FixedWidth-Italic", 2, "LiberationMono-Italic.ttf"},
    {"FixedWidth-BoldItalic", 3, "LiberationMono-BoldItalic.ttf"},
    {"Arial", 4, "LiberationSans-Regular.ttf"},
    {"Arial-Bold", 5, "LiberationSans-Bold.ttf"},
    {"Arial-Italic", 6, "LiberationSans-Italic.ttf"},
    {"Arial-BoldItalic", 7, "LiberationSans-BoldItalic.ttf"},
    {"Times-Roman", 8, "LiberationSerif-Regular.ttf"},
    {"Times-Bold", 9, "LiberationSerif-Bold.ttf"},
    {"Times-Italic", 10, "LiberationSerif-Italic.ttf"},
    {"Times-BoldItalic", 11, "LiberationSerif-BoldItalic.ttf"},
};

// Linear, case-sensitive exact match. Null makes the constructor throw.
const TPdfFontClass* FindFontClass(std::string_view lookupName) {
  for (const auto& c : kFontClasses)
    if (lookupName == c.lookupName) return &c;
  return nullptr;
}

TPdfType1Font::TPdfType1Font(TPdfXref& xref, const std::string& lookupName, const std::string& resourceName)
    : TPdfFont(lookupName, resourceName), class_(FindFontClass(lookupName)) {
  // Checked before anything is registered, so an unknown name leaves no object in the table.
  if (class_ == nullptr) throw EPdfInvalidValue("CreateFont --InvalidFontName:" + lookupName);
  auto dict = std::make_unique<TPdfDictionary>();
  dict->AddName("Type", "Font");
  dict->AddName("Subtype", "Type1");
  dict->AddName("Encoding", "WinAnsiEncoding");
  dict->AddNumber("FirstChar", kFirstChar);
  dict->AddNumber("LastChar", kLastChar);
  // The metrics row supplies the BaseFont name, so the lookup name itself never reaches the file.
  dict->AddName("BaseFont", kStandardFontMetrics[class_->metrics].baseFont);
  dict->AddName("Name", resourceName);
  data_ = &xref.Register(std::move(dict));
}

int TPdfType1Font::CharWidth(unsigned char code) const {
  // Codes below 32 have no row in the table.
  if (code < kFirstChar) return missingWidth_;
  // The row index is the code less 32, so 'A' (65) reads widths[33]. A 0 entry means there is no
  // glyph, and the missing width is used instead.
  int w = kStandardFontMetrics[class_->metrics].widths[code - kFirstChar];
  return w != 0 ? w : missingWidth_;
}

}  // namespace pdf
