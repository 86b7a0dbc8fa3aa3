#include "swim/qbsw_unicode.h"

#include <unicode/locid.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace qbsw {

namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string result;
  text.toUTF8String(result);
  return result;
}

// Plain ASCII: most names, codes and attribute values. Its letters change case only to each other,
// so the costly Unicode conversions can be skipped.
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string AsciiMapped(std::string_view text, char (*map)(char)) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), map);
  return result;
}

}  // namespace

std::string UpperCase(std::string_view text) {
  if (IsAscii(text)) return AsciiMapped(text, AsciiUpper);
  icu::UnicodeString u = FromUtf8(text);
  u.toUpper(icu::Locale::getRoot());
  return ToUtf8(u);
}

std::string FoldCase(std::string_view text) {
  if (IsAscii(text)) return AsciiMapped(text, AsciiLower);
  icu::UnicodeString u = FromUtf8(text);
  u.foldCase(U_FOLD_CASE_DEFAULT);
  return ToUtf8(u);
}

bool EqualsAnyCase(std::string_view a, std::string_view b) {
  if (IsAscii(a) && IsAscii(b))
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
  return FromUtf8(a).caseCompare(FromUtf8(b), U_FOLD_CASE_DEFAULT) == 0;
}

bool StartsWithAnyCase(std::string_view text, std::string_view prefix) {
  const std::string folded = FoldCase(text);
  const std::string foldedPrefix = FoldCase(prefix);
  return folded.compare(0, foldedPrefix.size(), foldedPrefix) == 0;
}

std::string PlainLetters(std::string_view text) {
  // Plain ASCII is left as it is by every step of the transform.
  if (IsAscii(text)) return std::string(text);
  static std::mutex guard;
  static std::unique_ptr<icu::Transliterator> plain;
  // The same names come again and again (an athlete's name for each of the athlete's lines), and
  // the transform is costly: its answers are kept, up to a bound.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  static std::unordered_map<std::string, std::string, Hash, std::equal_to<>> known;
  constexpr size_t kKnownLimit = 16384;
  std::lock_guard<std::mutex> lock(guard);
  if (auto found = known.find(text); found != known.end()) return found->second;
  if (!plain) {
    UErrorCode status = U_ZERO_ERROR;
    plain.reset(icu::Transliterator::createInstance("NFD; [:Nonspacing Mark:] Remove; NFC; Latin-ASCII", UTRANS_FORWARD,
                                                    status));
    if (U_FAILURE(status)) plain.reset();
    if (!plain) return std::string(text);
  }
  icu::UnicodeString u = FromUtf8(text);
  plain->transliterate(u);
  std::string result = ToUtf8(u);
  if (known.size() >= kKnownLimit) known.clear();
  known.emplace(text, result);
  return result;
}

std::string FirstCharacter(std::string_view text) {
  if (text.empty()) return {};
  int32_t offset = 0;
  UChar32 c = 0;
  U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), offset, static_cast<int32_t>(text.size()), c);
  (void)c;
  return std::string(text.substr(0, static_cast<size_t>(offset)));
}

}  // namespace qbsw
