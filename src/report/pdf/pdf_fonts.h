// Fonts of a PDF document: the twelve standard Type 1 fonts, found by lookup name, each with its
// width table; and the lookup name's Unicode face for text beyond Windows-1252 (pdf_unicode_font.h).
#pragma once

#include <string>
#include <string_view>

#include "report/pdf/pdf_objects.h"
#include "report/pdf/pdf_xref.h"

namespace pdf {

struct TPdfFontClass {
  const char* lookupName;   // "Arial-Bold"
  int metrics;              // index into kStandardFontMetrics
  const char* unicodeFace;  // file of the metric-compatible TrueType face
};

// Null for an unknown lookup name.
const TPdfFontClass* FindFontClass(std::string_view lookupName);

class TPdfFont {
 public:
  virtual ~TPdfFont() = default;
  const std::string& Name() const { return name_; }
  // The font's resource name in the pages ("F0").
  const std::string& ResourceName() const { return resourceName_; }
  // The registered font dictionary.
  TPdfDictionary& Data() const { return *data_; }

 protected:
  TPdfFont(std::string name, std::string resourceName)
      : name_(std::move(name)), resourceName_(std::move(resourceName)) {}
  std::string name_;
  std::string resourceName_;
  TPdfDictionary* data_ = nullptr;
};

// A standard font with WinAnsiEncoding; its widths are kept, not written.
class TPdfType1Font : public TPdfFont {
 public:
  // Registers the font dictionary; throws "CreateFont --InvalidFontName:" for an unknown name.
  TPdfType1Font(TPdfXref& xref, const std::string& lookupName, const std::string& resourceName);
  // Advance of a Windows-1252 code in 1/1000 em; the missing width for codes without one.
  int CharWidth(unsigned char code) const;
  const TPdfFontClass& FontClass() const { return *class_; }

 private:
  const TPdfFontClass* class_;
  int missingWidth_ = 0;
};

}  // namespace pdf
