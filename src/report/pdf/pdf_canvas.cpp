/*
 * Writes PDF content operators for the current page of a TPdfDoc. It keeps the page's text state
 * and colours in attr_, so that settings which have not changed are not written again. Every
 * writing call reaches the stream through Out(), which throws until SetPage has given a contents
 * stream. Each font and image a page uses is referenced once in that page's Resources. Text is
 * normalised to NFC and drawn as Windows-1252 bytes in the standard font where possible; otherwise
 * it uses the glyph ids of that font's Unicode face, or lossy bytes with '?' when there is no
 * face. MeasureText makes the same choice.
 */
#include "report/pdf/pdf_canvas.h"

#include <unicode/utf8.h>

#include "base/code_pages.h"
#include "report/pdf/pdf_doc.h"
#include "report/pdf/pdf_error.h"

namespace pdf {

namespace {

// Windows-1252 bytes of a text, "?" for each character without a code.
std::string LossyWindows1252(const std::string& text) {
  std::string out, one;
  int32_t i = 0, n = static_cast<int32_t>(text.size());
  while (i < n) {
    int32_t start = i;
    UChar32 c = 0;
    // U8_NEXT moves i past one code point and sets c negative for an ill-formed sequence. Each
    // step is converted on its own, so one broken or unmappable character yields one '?'.
    U8_NEXT(text.data(), i, n, c);
    if (c >= 0 && qb::TryUtf8ToWindows1252(std::string_view(text).substr(start, i - start), one))
      out += one;
    else
      out += '?';
  }
  return out;
}

void WriteOperands(std::string& out, std::initializer_list<double> values) {
  for (double v : values) {
    WriteContentNumber(out, v);
    out += ' ';
  }
}

}  // namespace

std::string& TPdfCanvas::Out() {
  // Without SetPage there is no contents stream, so every writing method throws here instead of
  // writing nowhere.
  if (contents_ == nullptr) throw EPdfInvalidValue("AddPage --current pages null.");
  return contents_->Stream();
}

void TPdfCanvas::SetPage(TPdfDictionary& page, TPdfStream& contents) {
  // The state of the page being left is stored as internal entries of its dictionary. On the first
  // call there is no earlier page.
  if (page_ != nullptr) {
    page_->AddInternalItem("_Font", std::make_unique<TPdfName>(attr_.fontName));
    page_->AddInternalItem("_Font_Size", std::make_unique<TPdfReal>(attr_.fontSize));
    page_->AddInternalItem("_Word_Space", std::make_unique<TPdfReal>(attr_.wordSpace));
    page_->AddInternalItem("_Char_Space", std::make_unique<TPdfReal>(attr_.charSpace));
    page_->AddInternalItem("_HScalling", std::make_unique<TPdfReal>(attr_.hScaling));
    page_->AddInternalItem("_Leading", std::make_unique<TPdfReal>(attr_.leading));
  }
  page_ = &page;
  contents_ = &contents;
  // Each page starts from the defaults, including fontWritten false. The first SelectFont on the
  // new page therefore writes Tf even for the font the last page ended with.
  attr_ = TPdfCanvasAttribute{};
}

TPdfType1Font& TPdfCanvas::CurrentFont() { return doc_.GetFont(attr_.fontName); }

void TPdfCanvas::AddResource(const char* kind, const std::string& key, const TPdfObject& object) {
  TPdfDictionary* resources = page_->DictionaryByName("Resources");
  TPdfDictionary* group = resources->DictionaryByName(kind);
  if (group->ValueByName(key) == nullptr) group->AddReference(key, object);
}

void TPdfCanvas::WriteSelectFont(const std::string& resourceName) {
  std::string& out = Out();
  WriteName(out, resourceName);
  out += ' ';
  WriteContentNumber(out, attr_.fontSize);
  out += " Tf\n";
}

void TPdfCanvas::SelectFont(const std::string& name, double size) {
  if (size < 0 || size > 300) throw EPdfInvalidValue("SetFontSize --invalid font size");
  // Called only for its check: with no page it throws before GetFont can create and register a
  // font.
  Out();
  TPdfType1Font& font = doc_.GetFont(name);
  // A Tf is written only when the name or size differs, or when no font has been selected on this
  // page yet.
  if (attr_.fontWritten && attr_.fontName == name && attr_.fontSize == size) return;
  attr_.fontName = name;
  attr_.fontSize = size;
  attr_.fontWritten = true;
  AddResource("Font", font.ResourceName(), font.Data());
  WriteSelectFont(font.ResourceName());
}

void TPdfCanvas::SetTextState(double& slot, double value, double low, double high, const char* error, const char* op) {
  if (value < low || value > high) throw EPdfInvalidValue(error);
  // The defaults of TPdfCanvasAttribute equal the PDF initial text state. Setting a value equal to
  // the current one, including a default on a fresh page, therefore writes nothing.
  if (value == slot) return;
  slot = value;
  WriteOperands(Out(), {value});
  Out() += op;
}

void TPdfCanvas::SetWordSpace(double value) {
  SetTextState(attr_.wordSpace, value, 0, 1e9, "SetWordSpace --invalid word space", "Tw\n");
}
void TPdfCanvas::SetCharSpace(double value) {
  SetTextState(attr_.charSpace, value, -30, 300, "SetCharSpace --invalid char space", "Tc\n");
}
void TPdfCanvas::SetHorizontalScaling(double value) {
  SetTextState(attr_.hScaling, value, 10, 300, "SetHorizontalScaling --invalid value", "Tz\n");
}
void TPdfCanvas::SetLeading(double value) {
  SetTextState(attr_.leading, value, 0, 300, "SetLeading --invalid value", "TL\n");
}

static void WriteColour(std::string& out, std::uint32_t rgb, const char* op) {
  // Each 8-bit channel becomes a 0..1 operand. For example, 0xFF8000 writes 1, 128/255 (about
  // 0.502) and 0 before the operator.
  WriteOperands(out, {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0});
  out += op;
}

void TPdfCanvas::SetFillColour(std::uint32_t rgb) {
  if (rgb == attr_.fillColour) return;
  attr_.fillColour = rgb;
  WriteColour(Out(), rgb, "rg\n");
}

void TPdfCanvas::SetStrokeColour(std::uint32_t rgb) {
  if (rgb == attr_.strokeColour) return;
  attr_.strokeColour = rgb;
  WriteColour(Out(), rgb, "RG\n");
}

void TPdfCanvas::TextBegin() { Out() += "BT\n"; }
void TPdfCanvas::TextEnd() { Out() += "ET\n"; }

void TPdfCanvas::TextPosition(double x, double y) {
  WriteOperands(Out(), {x, y});
  Out() += "Td\n";
}

void TPdfCanvas::TextShow(const std::string& text) {
  std::string& out = Out();
  // NFC comes first, so a base letter plus a combining accent becomes one precomposed character
  // that Windows-1252 may hold.
  std::string normal = qb::ToNfc(text);
  std::string bytes;
  if (qb::TryUtf8ToWindows1252(normal, bytes)) {
    WriteLiteralString(out, bytes);
    out += " Tj\n";
    return;
  }
  TPdfType1Font& font = CurrentFont();
  TPdfUnicodeFont* face = doc_.GetUnicodeFont(font);
  if (face == nullptr) {
    WriteLiteralString(out, LossyWindows1252(normal));
    out += " Tj\n";
    return;
  }
  // The drawn glyphs are passed to the face's Use. Each glyph id is then written as four hex
  // digits inside angle brackets, in the face selected at the current size.
  auto glyphs = face->Glyphs(normal);
  face->Use(glyphs);
  AddResource("Font", face->ResourceName(), face->Data());
  WriteSelectFont(face->ResourceName());
  out += '<';
  for (const auto& g : glyphs) WriteHex4(out, g.id);
  out += "> Tj\n";
  // Switches back to the standard font so that later Windows-1252 text is not shown in the face.
  // When no font was selected on this page, there is nothing to return to.
  if (attr_.fontWritten) WriteSelectFont(font.ResourceName());
}

void TPdfCanvas::LineWidth(double width) {
  WriteOperands(Out(), {width});
  Out() += "w\n";
}

void TPdfCanvas::PathMove(double x, double y) {
  WriteOperands(Out(), {x, y});
  Out() += "m\n";
}

void TPdfCanvas::PathLine(double x, double y) {
  WriteOperands(Out(), {x, y});
  Out() += "l\n";
}

void TPdfCanvas::PathStroke() { Out() += "S\n"; }
void TPdfCanvas::StateSave() { Out() += "q\n"; }
void TPdfCanvas::StateRestore() { Out() += "Q\n"; }

void TPdfCanvas::Transform(double a, double b, double c, double d, double e, double f) {
  WriteOperands(Out(), {a, b, c, d, e, f});
  Out() += "cm\n";
}

void TPdfCanvas::PaintXObject(const std::string& name) {
  TPdfXObject* object = doc_.GetXObject(name);
  if (object == nullptr) throw EPdfInvalidValue("DrawXObject --XObject not found: " + name);
  // Called only for its check: it throws when there is no page, before AddResource reaches page_.
  Out();
  AddResource("XObject", name, *object);
  std::string& out = Out();
  WriteName(out, name);
  out += " Do\n";
}

void TPdfCanvas::DrawXObject(const std::string& name, double x, double y, double width, double height) {
  // The name is checked before StateSave, so a missing image throws without leaving an unmatched q
  // in the stream.
  if (doc_.GetXObject(name) == nullptr) throw EPdfInvalidValue("DrawXObject --XObject not found: " + name);
  StateSave();
  // An image XObject fills the unit square, so this matrix scales it and moves it into place. For
  // example, cm 120 0 0 80 50 700 draws it 120 by 80 points with its lower left corner at 50, 700.
  Transform(width, 0, 0, height, x, y);
  PaintXObject(name);
  StateRestore();
}

double TPdfCanvas::MeasureText(const std::string& text) {
  double total = 0;
  auto add = [&](int width1000, bool blank, bool last) {
    // Widths in 1/1000 em scale with the font size and the horizontal scaling: a width of 500 at
    // size 10 and scaling 50 gives 2.5 points.
    double w = width1000 * attr_.fontSize / 1000;
    if (attr_.hScaling != 100) w = w * attr_.hScaling / 100;
    // Character spacing follows only characters with a positive width. Word spacing follows only a
    // blank that is not the last character.
    if (w > 0) total += w + attr_.charSpace;
    if (blank && !last) total += attr_.wordSpace;
  };
  std::string normal = qb::ToNfc(text);
  std::string bytes;
  TPdfType1Font& font = CurrentFont();
  TPdfUnicodeFont* face = nullptr;
  if (!qb::TryUtf8ToWindows1252(normal, bytes)) {
    face = doc_.GetUnicodeFont(font);
    if (face == nullptr) bytes = LossyWindows1252(normal);
  }
  if (face != nullptr) {
    auto glyphs = face->Glyphs(normal);
    for (size_t i = 0; i < glyphs.size(); ++i)
      add(face->GlyphWidth(glyphs[i].id), glyphs[i].character == ' ', i + 1 == glyphs.size());
    // Empty text measures 0 here, before the trailing character spacing would be taken off.
    if (glyphs.empty()) return 0;
  } else {
    for (size_t i = 0; i < bytes.size(); ++i)
      add(font.CharWidth(static_cast<unsigned char>(bytes[i])), bytes[i] == ' ', i + 1 == bytes.size());
    if (bytes.empty()) return 0;
  }
  // The spacing after the last character is not part of the width. Two characters of 5 points each
  // with charSpace 1 give 6 + 6 - 1 = 11.
  return total - attr_.charSpace;
}

}  // namespace pdf
