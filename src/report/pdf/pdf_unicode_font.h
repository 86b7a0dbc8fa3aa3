// A TrueType face embedded as a subset (Type 0 font, CIDFontType2, Identity-H, ToUnicode map) for
// text that the standard fonts' Windows-1252 cannot show. Glyph ids are the face's own, so a
// text's codes are known when it is drawn; the subset of the glyphs drawn is made on saving.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "report/pdf/pdf_fonts.h"

struct hb_face_t;
struct hb_font_t;

namespace pdf {

// The face file: $LAPSCOPE_PDF_FONT_DIR, then the system's Liberation folders; empty when none
// holds it.
std::string FindUnicodeFontFile(const std::string& fileName);

class TPdfUnicodeFont : public TPdfFont {
 public:
  // Null when the face cannot be read.
  static std::unique_ptr<TPdfUnicodeFont> Create(TPdfXref& xref, const std::string& faceFile,
                                                 const std::string& lookupName, const std::string& resourceName);
  ~TPdfUnicodeFont() override;

  struct TGlyph {
    std::uint16_t id;  // 0 when the face has no glyph for the character
    char32_t character;
  };
  // The glyphs of a UTF-8 text, one per character.
  std::vector<TGlyph> Glyphs(std::string_view utf8) const;
  // Advance in 1/1000 em.
  int GlyphWidth(std::uint16_t id) const;
  // Marks glyphs as drawn, so the subset holds them.
  void Use(const std::vector<TGlyph>& glyphs);
  // Writes the subset, the widths and the ToUnicode map into the font's objects.
  void Finish();

 private:
  TPdfUnicodeFont(std::string lookupName, std::string resourceName)
      : TPdfFont(std::move(lookupName), std::move(resourceName)) {}
  std::string SubsetTag() const;

  hb_face_t* face_ = nullptr;
  hb_font_t* font_ = nullptr;
  int unitsPerEm_ = 1000;
  std::string postScriptName_;
  std::map<std::uint16_t, char32_t> used_;  // glyph -> the first character drawn with it
  TPdfDictionary* cidFont_ = nullptr;
  TPdfDictionary* descriptor_ = nullptr;
  TPdfStream* fontFile_ = nullptr;
  TPdfStream* toUnicode_ = nullptr;
};

}  // namespace pdf
