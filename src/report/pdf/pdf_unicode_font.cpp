/*
 * Embeds a TrueType face, read with HarfBuzz, as a subset Type 0 font. Create registers five
 * linked objects with the cross-reference list and keeps pointers to fill them in later: the Type
 * 0 font, the CID font, the descriptor, the font file and the ToUnicode stream. While pages are
 * drawn, Glyphs maps UTF-8 to the face's glyph ids, GlyphWidth measures them and Use records them
 * in used_. Finish must come after the last Use: it adds the subset tag and writes the subset
 * bytes, the widths and the ToUnicode map.
 */
#include "report/pdf/pdf_unicode_font.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>
#include <unicode/utf8.h>

#include <cstdlib>
#include <filesystem>

#include "report/pdf/pdf_error.h"

namespace pdf {

std::string FindUnicodeFontFile(const std::string& fileName) {
  std::vector<std::string> folders;
  // A non-empty LAPSCOPE_PDF_FONT_DIR is searched first, and the first folder holding a regular
  // file of that name wins. The error_code overload keeps unreadable paths from throwing.
  if (const char* dir = std::getenv("LAPSCOPE_PDF_FONT_DIR"); dir != nullptr && *dir != 0) folders.emplace_back(dir);
  folders.emplace_back("/usr/share/fonts/truetype/liberation2");
  folders.emplace_back("/usr/share/fonts/truetype/liberation");
  std::error_code ec;
  for (const auto& folder : folders) {
    std::string path = folder + "/" + fileName;
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  return {};
}

static std::int16_t ReadInt16(const char* p) {
  return static_cast<std::int16_t>((static_cast<unsigned char>(p[0]) << 8) | static_cast<unsigned char>(p[1]));
}

std::unique_ptr<TPdfUnicodeFont> TPdfUnicodeFont::Create(TPdfXref& xref, const std::string& faceFile,
                                                         const std::string& lookupName,
                                                         const std::string& resourceName) {
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(faceFile.c_str());
  if (blob == nullptr) return nullptr;
  // The constructor is private, hence new. From here on, an early return frees the face through
  // the destructor.
  std::unique_ptr<TPdfUnicodeFont> f(new TPdfUnicodeFont(lookupName, resourceName));
  f->face_ = hb_face_create(blob, 0);
  hb_blob_destroy(blob);
  // A file that is not a usable font gives a face with no glyphs, and then no font is made.
  if (hb_face_get_glyph_count(f->face_) == 0) return nullptr;
  f->font_ = hb_font_create(f->face_);
  f->unitsPerEm_ = static_cast<int>(hb_face_get_upem(f->face_));

  char name[128] = {};
  unsigned int nameLen = sizeof name;
  hb_ot_name_get_utf8(f->face_, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &nameLen, name);
  // A name longer than the 128-byte buffer is cut short, and a face without a PostScript name is
  // called "Unicode".
  f->postScriptName_ = name[0] != 0 ? name : "Unicode";

  // Converts font units to 1/1000 em, truncated: 1854 at 2048 units per em gives 905.
  auto toEm = [&](hb_position_t v) { return static_cast<int>(v * 1000L / f->unitsPerEm_); };
  hb_position_t ascent = 0, descent = 0, capHeight = 0;
  hb_ot_metrics_get_position(f->font_, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &ascent);
  hb_ot_metrics_get_position(f->font_, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &descent);
  hb_ot_metrics_get_position(f->font_, HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
  float slant = hb_style_get_value(f->font_, HB_STYLE_TAG_SLANT_ANGLE);
  auto bbox = std::make_unique<TPdfArray>();
  hb_blob_t* head = hb_face_reference_table(f->face_, HB_TAG('h', 'e', 'a', 'd'));
  unsigned int headLen = 0;
  const char* headData = hb_blob_get_data(head, &headLen);
  // The head table holds xMin, yMin, xMax and yMax at offsets 36 to 42; a table shorter than 44
  // bytes gives a zero box.
  for (int i = 0; i < 4; ++i)
    bbox->AddItem(std::make_unique<TPdfNumber>(headLen >= 44 ? toEm(ReadInt16(headData + 36 + 2 * i)) : 0));
  hb_blob_destroy(head);
  // Fixed pitch is taken from a "FixedWidth" prefix on the lookup name, not from the face.
  bool fixedPitch = lookupName.rfind("FixedWidth", 0) == 0;

  auto type0 = std::make_unique<TPdfDictionary>();
  type0->AddName("Type", "Font");
  type0->AddName("Subtype", "Type0");
  type0->AddName("BaseFont", f->postScriptName_);
  type0->AddName("Encoding", "Identity-H");
  // The cross-reference list takes ownership and numbers the object, and the font keeps a pointer
  // to it.
  f->data_ = &xref.Register(std::move(type0));

  auto cid = std::make_unique<TPdfDictionary>();
  cid->AddName("Type", "Font");
  cid->AddName("Subtype", "CIDFontType2");
  cid->AddName("BaseFont", f->postScriptName_);
  auto system = std::make_unique<TPdfDictionary>();
  system->AddItem("Registry", std::make_unique<TPdfText>("Adobe"));
  system->AddItem("Ordering", std::make_unique<TPdfText>("Identity"));
  system->AddNumber("Supplement", 0);
  cid->AddItem("CIDSystemInfo", std::move(system));
  cid->AddName("CIDToGIDMap", "Identity");
  f->cidFont_ = &xref.Register(std::move(cid));

  auto descriptor = std::make_unique<TPdfDictionary>();
  descriptor->AddName("Type", "FontDescriptor");
  descriptor->AddName("FontName", f->postScriptName_);
  // Flag bits: 32 means non-symbolic, 64 means italic when the face reports a slant, and 1 means
  // fixed pitch.
  descriptor->AddNumber("Flags", 32 | (slant != 0 ? 64 : 0) | (fixedPitch ? 1 : 0));
  descriptor->AddItem("FontBBox", std::move(bbox));
  descriptor->AddItem("ItalicAngle", std::make_unique<TPdfReal>(static_cast<double>(-slant)));
  descriptor->AddNumber("Ascent", toEm(ascent));
  descriptor->AddNumber("Descent", toEm(descent));
  descriptor->AddNumber("CapHeight", toEm(capHeight));
  descriptor->AddNumber("StemV", 80);
  f->descriptor_ = &xref.Register(std::move(descriptor));

  // Both streams start empty and are filled by Finish; FlateDecode in their Filter makes them
  // compressed on writing.
  f->fontFile_ = &xref.Register(std::make_unique<TPdfStream>());
  f->fontFile_->Attributes().ArrayByName("Filter")->AddItem(std::make_unique<TPdfName>("FlateDecode"));
  f->toUnicode_ = &xref.Register(std::make_unique<TPdfStream>());
  f->toUnicode_->Attributes().ArrayByName("Filter")->AddItem(std::make_unique<TPdfName>("FlateDecode"));

  auto descendants = std::make_unique<TPdfArray>();
  // References carry object numbers, so they are made only after all five objects have been
  // registered.
  descendants->AddReference(*f->cidFont_);
  f->data_->AddItem("DescendantFonts", std::move(descendants));
  f->data_->AddReference("ToUnicode", *f->toUnicode_);
  f->cidFont_->AddReference("FontDescriptor", *f->descriptor_);
  f->descriptor_->AddReference("FontFile2", *f->fontFile_);
  return f;
}

TPdfUnicodeFont::~TPdfUnicodeFont() {
  if (font_ != nullptr) hb_font_destroy(font_);
  if (face_ != nullptr) hb_face_destroy(face_);
}

std::vector<TPdfUnicodeFont::TGlyph> TPdfUnicodeFont::Glyphs(std::string_view utf8) const {
  std::vector<TGlyph> glyphs;
  glyphs.reserve(utf8.size());
  int32_t i = 0, n = static_cast<int32_t>(utf8.size());
  while (i < n) {
    UChar32 c = 0;
    // U8_NEXT moves i past one character and sets c negative for a malformed sequence, which
    // becomes U+FFFD.
    U8_NEXT(utf8.data(), i, n, c);
    if (c < 0) c = 0xFFFD;
    hb_codepoint_t gid = 0;
    // Each character maps to exactly one glyph with no shaping, so there are no ligatures or
    // kerning. A character the face lacks gets glyph 0.
    if (!hb_font_get_nominal_glyph(font_, static_cast<hb_codepoint_t>(c), &gid)) gid = 0;
    glyphs.push_back({static_cast<std::uint16_t>(gid), static_cast<char32_t>(c)});
  }
  return glyphs;
}

int TPdfUnicodeFont::GlyphWidth(std::uint16_t id) const {
  hb_position_t advance = hb_font_get_glyph_h_advance(font_, id);
  // Rounds to the nearest thousandth of an em: an advance of 1139 at 2048 units per em gives 556.
  return static_cast<int>((advance * 1000L + unitsPerEm_ / 2) / unitsPerEm_);
}

void TPdfUnicodeFont::Use(const std::vector<TGlyph>& glyphs) {
  // emplace leaves an existing entry alone, so a glyph keeps the first character drawn with it.
  for (const auto& g : glyphs) used_.emplace(g.id, g.character);
}

// Six upper-case letters that depend only on the glyphs of the subset, so a document written
// twice is the same file.
std::string TPdfUnicodeFont::SubsetTag() const {
  std::uint32_t hash = 2166136261u;
  for (const auto& [id, ch] : used_) {
    // Only glyph ids are mixed in, low byte then high byte, in ascending id order. The tag
    // therefore depends neither on drawing order nor on the characters.
    hash = (hash ^ (id & 0xFF)) * 16777619u;
    hash = (hash ^ (id >> 8)) * 16777619u;
  }
  std::string tag;
  for (int i = 0; i < 6; ++i) {
    tag += static_cast<char>('A' + hash % 26);
    hash /= 26;
  }
  return tag;
}

static void WriteUtf16Hex(std::string& out, char32_t c) {
  if (c >= 0x10000) {
    // Characters above U+FFFF become a surrogate pair, so U+1F600 writes D83DDE00.
    c -= 0x10000;
    WriteHex4(out, 0xD800 + (c >> 10));
    WriteHex4(out, 0xDC00 + (c & 0x3FF));
  } else {
    WriteHex4(out, c);
  }
}

void TPdfUnicodeFont::Finish() {
  std::string baseName = SubsetTag() + "+" + postScriptName_;
  data_->AddName("BaseFont", baseName);
  cidFont_->AddName("BaseFont", baseName);
  descriptor_->AddName("FontName", baseName);

  hb_subset_input_t* input = hb_subset_input_create_or_fail();
  if (input == nullptr) throw EPdfInvalidValue("Subset --out of memory.");
  hb_set_t* glyphSet = hb_subset_input_glyph_set(input);
  hb_set_t* unicodes = hb_subset_input_unicode_set(input);
  // Glyph 0 is always kept but has no Unicode value, so only the other glyphs add their character.
  hb_set_add(glyphSet, 0);
  for (const auto& [id, ch] : used_) {
    hb_set_add(glyphSet, id);
    if (id != 0) hb_set_add(unicodes, ch);
  }
  // Keeping glyph ids unchanged lets the codes already written in page contents, which are the
  // face's own ids under the Identity map, still select the right glyphs.
  hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
  hb_set_t* dropTables = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
  for (hb_tag_t tag : {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F'),
                       HB_TAG('k', 'e', 'r', 'n'), HB_TAG('D', 'S', 'I', 'G')})
    hb_set_add(dropTables, tag);
  hb_face_t* subset = hb_subset_or_fail(face_, input);
  hb_subset_input_destroy(input);
  // If subsetting fails, the whole face is embedded instead.
  hb_blob_t* blob = subset != nullptr ? hb_face_reference_blob(subset) : hb_face_reference_blob(face_);
  unsigned int length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  fontFile_->Stream().assign(data, length);
  // Length1 is the uncompressed font size; Length is set when the stream is written.
  fontFile_->Attributes().AddNumber("Length1", static_cast<std::int32_t>(length));
  hb_blob_destroy(blob);
  if (subset != nullptr) hb_face_destroy(subset);

  auto widths = std::make_unique<TPdfArray>();
  for (const auto& [id, ch] : used_) {
    // Each glyph gets its own "id [width]" entry, such as "3 [278]".
    widths->AddItem(std::make_unique<TPdfNumber>(id));
    auto one = std::make_unique<TPdfArray>();
    one->AddItem(std::make_unique<TPdfNumber>(GlyphWidth(id)));
    widths->AddItem(std::move(one));
  }
  cidFont_->AddItem("W", std::move(widths));

  std::string& cmap = toUnicode_->Stream();
  cmap.clear();
  cmap +=
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  std::vector<std::pair<std::uint16_t, char32_t>> mapped;
  for (const auto& entry : used_)
    if (entry.first != 0) mapped.push_back(entry);
  // Mappings go in bfchar blocks of at most 100, so 250 glyphs give blocks of 100, 100 and 50.
  // Glyph 0 was left out above, matching the subset's Unicode set.
  for (size_t start = 0; start < mapped.size(); start += 100) {
    size_t end = std::min(mapped.size(), start + 100);
    WriteInt(cmap, static_cast<long long>(end - start));
    cmap += " beginbfchar\n";
    for (size_t i = start; i < end; ++i) {
      cmap += '<';
      WriteHex4(cmap, mapped[i].first);
      cmap += "> <";
      WriteUtf16Hex(cmap, mapped[i].second);
      cmap += ">\n";
    }
    cmap += "endbfchar\n";
  }
  cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

}  // namespace pdf
