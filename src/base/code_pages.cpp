/*
 * Converts between 8-bit code pages and UTF-8 and brings UTF-8 into NFC, mostly through ICU.
 * IsValidUtf8 decides whether text already is UTF-8, and Utf8OrWindows1252 uses it to choose
 * between a plain copy and CodePageToUtf8. The reverse direction, TryUtf8ToWindows1252, decodes
 * with NextCodePoint and looks each code point up in a byte table. That table is built once, on
 * first use, by running every upper-half byte through CodePageToUtf8.
 */
#include "base/code_pages.h"

#include <unicode/ucnv.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <cstdio>
#include <unordered_map>
#include <vector>

namespace qb {

bool IsValidUtf8(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  size_t n = s.size(), i = 0;
  while (i < n) {
    unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t len;
    unsigned cp;
    if ((c & 0xE0) == 0xC0) {
      len = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4;
      cp = c & 0x07;
    } else {
      // Continuation bytes (0x80..0xBF) and bytes from 0xF8 up cannot start a sequence.
      return false;
    }
    if (i + len > n) return false;
    for (size_t k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // Rejects overlong forms, surrogates and values past U+10FFFF: "\xC0\x80" decodes to 0 with
    // len 2, which is below 0x80, so it is refused.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

static bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

std::string CodePageToUtf8(std::string_view s, int codePage) {
  if (IsAscii(s)) return std::string(s);
  char name[32];
  // These are ICU converter names: 850 becomes "ibm-850" and 1251 becomes "windows-1251"; any
  // other number, such as 1200, is read as windows-1252.
  if (codePage == 437 || codePage == 850 || codePage == 866)
    std::snprintf(name, sizeof name, "ibm-%d", codePage);
  else if (codePage >= 1250 && codePage <= 1258)
    std::snprintf(name, sizeof name, "windows-%d", codePage);
  else
    std::snprintf(name, sizeof name, "windows-1252");
  UErrorCode status = U_ZERO_ERROR;
  // Each byte of these single-byte code pages becomes at most three UTF-8 bytes, and the extra
  // byte leaves room for the terminator.
  std::string out(s.size() * 3 + 1, '\0');
  int32_t len = ucnv_convert("UTF-8", name, out.data(), static_cast<int32_t>(out.size()), s.data(),
                             static_cast<int32_t>(s.size()), &status);
  if (U_FAILURE(status)) {
    // Fall back to Latin-1, which maps every byte.
    std::string r;
    for (unsigned char c : s) {
      if (c < 0x80) {
        r += static_cast<char>(c);
      } else {
        // For example, 0xE9 gives 0xC3 0xA9: the top two bits go into the lead byte and the low
        // six bits into the continuation byte.
        r += static_cast<char>(0xC0 | (c >> 6));
        r += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    return r;
  }
  out.resize(static_cast<size_t>(len));
  return out;
}

std::string Utf8OrWindows1252(std::string_view s) {
  if (IsValidUtf8(s)) return std::string(s);
  return CodePageToUtf8(s, 1252);
}

// Decodes one UTF-8 sequence at s[i]; answers false on a broken sequence.
static bool NextCodePoint(std::string_view s, size_t& i, char32_t& cp) {
  auto c = static_cast<unsigned char>(s[i]);
  size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (len == 0 || i + len > s.size()) return false;
  cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (size_t k = 1; k < len; ++k) {
    auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (b & 0x3F);
  }
  i += len;
  return true;
}

// Code point -> byte for the upper half of Windows-1252, read once from the converter's own table.
static const std::unordered_map<char32_t, char>& Windows1252UpperHalf() {
  static const std::unordered_map<char32_t, char> table = [] {
    std::unordered_map<char32_t, char> t;
    for (int b = 0x80; b <= 0xFF; ++b) {
      std::string one(1, static_cast<char>(b));
      std::string utf8 = CodePageToUtf8(one, 1252);
      size_t i = 0;
      char32_t cp = 0;
      // A byte is kept only when it converts to exactly one code point other than U+FFFD or
      // U+001A. If two bytes reach the same code point, the first one stays, since emplace does
      // not overwrite.
      if (NextCodePoint(utf8, i, cp) && i == utf8.size() && cp != 0xFFFD && cp != 0x1A) t.emplace(cp, one[0]);
    }
    return t;
  }();
  return table;
}

bool TryUtf8ToWindows1252(std::string_view s, std::string& out) {
  out.clear();
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      out += s[i++];
      continue;
    }
    char32_t cp = 0;
    if (!NextCodePoint(s, i, cp)) return false;
    // Reached only for non-ASCII input, so pure ASCII text never builds the table.
    const auto& upper = Windows1252UpperHalf();
    auto it = upper.find(cp);
    if (it == upper.end()) return false;
    out += it->second;
  }
  return true;
}

std::string ToNfc(std::string_view s) {
  if (IsAscii(s)) return std::string(s);
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
  // A UTF-8 text never has fewer bytes than UTF-16 units, so s.size() units are enough.
  std::u16string in(s.size(), u'\0');
  int32_t inLen = 0;
  u_strFromUTF8(in.data(), static_cast<int32_t>(in.size()), &inLen, s.data(), static_cast<int32_t>(s.size()), &status);
  if (U_FAILURE(status)) return std::string(s);
  // NFC output is at most three times its input in UTF-16 units.
  std::u16string norm(static_cast<size_t>(inLen) * 3 + 1, u'\0');
  int32_t normLen = unorm2_normalize(nfc, in.data(), inLen, norm.data(), static_cast<int32_t>(norm.size()), &status);
  // Each UTF-16 unit takes at most three UTF-8 bytes.
  std::string out(static_cast<size_t>(normLen) * 3 + 1, '\0');
  int32_t outLen = 0;
  u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &outLen, norm.data(), normLen, &status);
  // ICU calls return at once when status already holds a failure, so a failed normalisation also
  // ends here, in the original text.
  if (U_FAILURE(status)) return std::string(s);
  out.resize(static_cast<size_t>(outLen));
  return out;
}

}  // namespace qb
