#include "base/text_encoding.h"

#include <array>

#include "base/code_pages.h"
#include "base/qb_strings.h"

namespace qb {

namespace {

constexpr std::array<TTextEncoding, 5> kEncodings = {TTextEncoding::Auto, TTextEncoding::Windows1252,
                                                     TTextEncoding::Windows1251, TTextEncoding::Windows1250,
                                                     TTextEncoding::Utf8};
constexpr std::array<std::string_view, 5> kNames = {"auto", "Windows-1252", "Windows-1251", "Windows-1250", "UTF-8"};

// Lower-cased letters and digits only: "Windows-1251" and "windows_1251" compare equal.
std::string NameKey(std::string_view name) {
  std::string key;
  for (char c : name)
    if (c != '-' && c != '_' && !IsBlank(c)) key += c;
  return ToLowerAscii(key);
}

// Letters of Windows-1251 in the upper half: 0xC0..0xFF (А..я) and the letters of the other
// Cyrillic alphabets spread over 0x80..0xBF (Ђ Ѓ ѓ Љ Њ Ќ Ћ Џ ђ љ њ ќ ћ џ Ў ў Ј Ґ Ё Є Ї І і ґ ё є ј Ѕ ѕ ї).
bool IsWindows1251Letter(unsigned char c) {
  if (c >= 0xC0) return true;
  static constexpr std::string_view kOthers =
      "\x80\x81\x83\x8A\x8C\x8D\x8E\x8F\x90\x9A\x9C\x9D\x9E\x9F\xA1\xA2\xA3\xA5\xA8\xAA\xAF\xB2\xB3\xB4\xB8\xBA\xBC"
      "\xBD\xBE\xBF";
  return kOthers.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::span<const TTextEncoding> TextEncodings() { return kEncodings; }

std::string_view TextEncodingName(TTextEncoding encoding) { return kNames[static_cast<size_t>(encoding)]; }

std::optional<TTextEncoding> TextEncodingOfName(std::string_view name) {
  std::string key = NameKey(name);
  if (StartsWith(key, "cp")) key = "windows" + key.substr(2);
  if (key.size() == 4 && key[0] == '1') key = "windows" + key;
  for (size_t i = 0; i < kNames.size(); ++i)
    if (key == NameKey(kNames[i])) return kEncodings[i];
  return std::nullopt;
}

bool LooksLikeWindows1251(std::string_view bytes) {
  size_t upper = 0;     // upper-half bytes in the text
  size_t cyrillic = 0;  // of them, those in words made mostly of 1251 letters
  size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80 && !IsAsciiLetter(c)) {
      ++i;
      continue;
    }
    // One word: a run of ASCII letters and upper-half bytes.
    size_t ascii = 0, letters1251 = 0, high = 0;
    for (; i < bytes.size(); ++i) {
      const auto w = static_cast<unsigned char>(bytes[i]);
      if (IsAsciiLetter(w))
        ++ascii;
      else if (w >= 0x80)
        ++high, letters1251 += IsWindows1251Letter(w) ? 1 : 0;
      else
        break;
    }
    upper += high;
    if (letters1251 > ascii) cyrillic += high;
  }
  return upper > 0 && cyrillic * 2 > upper;
}

TTextEncoding ResolveTextEncoding(std::string_view bytes, TTextEncoding chosen) {
  if (chosen != TTextEncoding::Auto) return chosen;
  if (IsValidUtf8(bytes)) return TTextEncoding::Utf8;
  return LooksLikeWindows1251(bytes) ? TTextEncoding::Windows1251 : TTextEncoding::Windows1252;
}

std::string TextToUtf8(std::string_view bytes, TTextEncoding encoding) {
  switch (ResolveTextEncoding(bytes, encoding)) {
    case TTextEncoding::Utf8:
      return Utf8OrWindows1252(bytes);
    case TTextEncoding::Windows1251:
      return CodePageToUtf8(bytes, 1251);
    case TTextEncoding::Windows1250:
      return CodePageToUtf8(bytes, 1250);
    default:
      return CodePageToUtf8(bytes, 1252);
  }
}

}  // namespace qb
