/*
 * Turns raw LENEX bytes into UTF-8 text and reads the declared encoding. EncodingNameOf pulls the
 * name out of an instruction, and FromName maps it to a code and a code page. DecodeLenexText then
 * uses these to convert bytes above 0x7F before replacing named and numeric entities. It returns a
 * view into the input when nothing needs converting, else into the caller's buffer.
 */
#include "lenex/reader/qb_lenex_text.h"

#include <cstdint>
#include <cstring>

#include "base/code_pages.h"
#include "base/qb_strings.h"

namespace lnx {

TQbDeclaredEncoding TQbDeclaredEncoding::FromName(std::string_view name) {
  TQbDeclaredEncoding e;
  // No name gives code 0 and code page 0, so text is later read as UTF-8 or Windows-1252.
  if (name.empty()) return e;
  if (qb::EqualsNoCaseAscii(name, "UTF-8")) {
    e.code = 2;
    return e;
  }
  // Any other named encoding converts from a code page, 1252 unless matched below; for example,
  // "ISO-8859-1" keeps 1252 with code 0.
  e.codePage = 1252;
  if (qb::EqualsNoCaseAscii(name, "Windows-1250")) {
    e.code = 1;
    e.codePage = 1250;
  } else if (qb::StartsWithNoCaseAscii(name, "windows-125") && name.size() == 12 && name[11] >= '1' &&
             name[11] <= '8') {
    // Example: "windows-1251" is twelve characters ending in 1, giving code page 1251 with code 0.
    e.codePage = 1250 + (name[11] - '0');
  }
  return e;
}

std::string EncodingNameOf(std::string_view pi) {
  // The first "encoding" is taken; for example, version="1.0" encoding="UTF-8" gives UTF-8.
  size_t p = pi.find("encoding");
  if (p == std::string_view::npos) return {};
  std::string_view rest = qb::TrimView(pi.substr(p + 8));
  p = rest.find('=');
  if (p == std::string_view::npos) return {};
  rest = qb::TrimView(rest.substr(p + 1));
  p = rest.find('"');
  if (p == std::string_view::npos) return {};
  rest = rest.substr(p + 1);
  p = rest.find('"');
  if (p == std::string_view::npos) return {};
  return qb::Trim(rest.substr(0, p));
}

namespace {

void AppendUtf8(std::string& out, unsigned long cp) {
  // Example: 0xE9 takes the two-byte form and appends 0xC3 0xA9.
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// "&#10;" and "&#xE9;" become their characters; malformed or unusable references stay as written.
std::string DecodeNumericReferences(const std::string& s) {
  if (s.find("&#") == std::string::npos) return s;
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    // The check i + 2 < size requires at least one byte after "&#".
    if (s[i] == '&' && i + 2 < s.size() && s[i + 1] == '#') {
      size_t j = i + 2;
      bool hex = j < s.size() && (s[j] == 'x' || s[j] == 'X');
      if (hex) ++j;
      unsigned long cp = 0;
      size_t digits = 0;
      // At most eight digits are read, so cp stays within unsigned long for both decimal and hex.
      while (j < s.size() && digits < 8) {
        char c = s[j];
        int d = (c >= '0' && c <= '9') ? c - '0'
                : hex && (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : hex && (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                 : -1;
        if (d < 0) break;
        cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(d);
        ++digits;
        ++j;
      }
      // A ";" and a scalar value are needed: zero, surrogates and values above 0x10FFFF stay as
      // written. Example: "&#65;" becomes "A", while "&#65" stays.
      bool usable = digits > 0 && j < s.size() && s[j] == ';' && cp != 0 && cp <= 0x10FFFF &&
                    !(cp >= 0xD800 && cp <= 0xDFFF);
      if (usable) {
        AppendUtf8(out, cp);
        i = j + 1;
        continue;
      }
    }
    out += s[i++];
  }
  return out;
}

}  // namespace

namespace {
// Whether any byte is "&" or at or above 0x80: eight bytes at a time.
bool HasEntityOrHighByte(std::string_view v) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u, kAmps = 0x2626262626262626u;
  const char* p = v.data();
  size_t i = 0, n = v.size();
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, p + i, 8);
    std::uint64_t x = w ^ kAmps;  // a zero byte where w has "&"
    // (x - ones) & ~x sets a byte's high bit when that byte of x is zero. A false hit can only
    // follow a real zero byte, which already means true; w itself contributes the high bytes.
    if ((w | ((x - kOnes) & ~x)) & kHigh) return true;
  }
  for (; i < n; ++i)
    if (static_cast<unsigned char>(p[i]) >= 0x80 || p[i] == '&') return true;
  return false;
}
}  // namespace

std::string_view DecodeLenexText(std::string_view raw, const TQbDeclaredEncoding& encoding, std::string& buffer) {
  std::string_view v = raw;
  if (!v.empty() && (qb::IsBlank(v.front()) || qb::IsBlank(v.back()))) v = qb::TrimView(v);
  // Plain ASCII without "&" needs no copy.
  if (!HasEntityOrHighByte(v)) return v;
  bool entities = v.find('&') != std::string_view::npos;
  bool high = false;
  for (char c : v) high |= static_cast<unsigned char>(c) >= 0x80;
  // Valid UTF-8 with no declared code page and no entities is returned as it stands.
  if (!entities && encoding.codePage == 0 && qb::IsValidUtf8(v)) return v;  // UTF-8 as it stands
  std::string text;
  // ASCII with entities is copied unchanged; high bytes are converted from the declared code page,
  // else read as UTF-8 or Windows-1252.
  if (!high)
    text.assign(v);
  else if (encoding.codePage != 0)
    text = qb::CodePageToUtf8(v, encoding.codePage);
  else
    text = qb::Utf8OrWindows1252(v);  // UTF-8 declared or nothing declared
  if (entities) {
    // Repeated until none is left, so a doubly escaped "&amp;amp;" also ends as "&".
    while (text.find("&amp;") != std::string::npos) text = qb::ReplaceAll(text, "&amp;", "&");
    // This runs after the &amp; loop, so "&amp;lt;" also ends as "<".
    text = qb::ReplaceAll(text, "&lt;", "<");
    text = qb::ReplaceAll(text, "&gt;", ">");
    text = qb::ReplaceAll(text, "&quot;", "\"");
    text = qb::ReplaceAll(text, "&apos;", "'");
    // Numeric references come last, after the named ones.
    text = DecodeNumericReferences(text);
    // Trimmed again, since references such as "&#32;" can decode to blanks at the ends.
    buffer.assign(qb::TrimView(text));
    return buffer;
  }
  // Without entities the text was already trimmed before conversion.
  buffer = std::move(text);
  return buffer;
}

}  // namespace lnx
