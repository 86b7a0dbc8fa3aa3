/*
 * Byte-level helpers for UTF-8 text: trimming of the blanks 1..32, ASCII case folding and
 * comparison, search-and-replace, splitting, printf formatting and strict number parsing. The case
 * functions touch only A-Z and a-z, so multi-byte UTF-8 sequences pass through unchanged. None of
 * the functions keeps state.
 */
#include "base/qb_strings.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace qb {

std::string_view TrimView(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string ToLowerAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

std::string ToUpperAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

static char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCaseAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// substr clips at the end, so a prefix longer than s simply compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
bool StartsWithNoCaseAscii(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualsNoCaseAscii(s.substr(0, prefix.size()), prefix);
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(s);
  std::string r;
  r.reserve(s.size());
  size_t pos = 0;
  while (true) {
    // The search resumes after each replacement, so matches never overlap: "aaa" with "aa"
    // replaced by "b" gives "ba".
    size_t hit = s.find(from, pos);
    if (hit == std::string_view::npos) break;
    r.append(s.substr(pos, hit - pos));
    r.append(to);
    pos = hit + from.size();
  }
  r.append(s.substr(pos));
  return r;
}

// Every separator yields a part, empty ones included: "a,,b" gives "a", "", "b", and an empty text
// gives one empty part.
std::vector<std::string> Split(std::string_view s, char sep) {
  std::vector<std::string> parts;
  size_t pos = 0;
  while (true) {
    size_t hit = s.find(sep, pos);
    if (hit == std::string_view::npos) {
      parts.emplace_back(s.substr(pos));
      return parts;
    }
    parts.emplace_back(s.substr(pos, hit - pos));
    pos = hit + 1;
  }
}

std::string FormatV(const char* fmt, va_list args) {
  char buf[256];
  va_list copy;
  // The first vsnprintf consumes its va_list, so it works on a copy and keeps args for the second
  // pass.
  va_copy(copy, args);
  int n = std::vsnprintf(buf, sizeof buf, fmt, copy);
  va_end(copy);
  if (n < 0) return {};
  if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
  // n excludes the terminator; the one extra byte lets vsnprintf write it, and resize then drops
  // it.
  std::string r(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(r.data(), r.size(), fmt, args);
  r.resize(static_cast<size_t>(n));
  return r;
}

std::string Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string r = FormatV(fmt, args);
  va_end(args);
  return r;
}

int DigitsValue(std::string_view s) {
  // Nine digits stay below 1,000,000,000, so the sum cannot overflow an int; "0042" gives 42.
  if (s.empty() || s.size() > 9) return -1;
  int value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool TryParseInt(std::string_view s, int& out) {
  // Every integer attribute is read here, and most carry no blanks: trimmed only when they do.
  if (s.empty()) return false;
  if (IsBlank(s.front()) || IsBlank(s.back())) s = TrimView(s);
  if (s.empty()) return false;
  bool neg = false;
  if (s[0] == '+' || s[0] == '-') {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  long long v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    // The bound INT_MAX + 1 lets "-2147483648" through and keeps the sum far from long long
    // overflow; the check after negation then refuses "2147483648".
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (neg) v = -v;
  if (v > INT_MAX || v < INT_MIN) return false;
  out = static_cast<int>(v);
  return true;
}

bool TryParseFloat(std::string_view s, double& out) {
  s = TrimView(s);
  if (s.empty()) return false;
  // from_chars takes no leading '+', so it is dropped here; an unparsed rest, as in "1,5", fails
  // the end check.
  if (s[0] == '+') s.remove_prefix(1);
  double v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec != std::errc() || ptr != s.data() + s.size()) return false;
  out = v;
  return true;
}

std::string ExtractFileName(std::string_view path) {
  size_t p = path.find_last_of("/\\");
  return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

std::string ExtractFileExtLower(std::string_view path) {
  std::string name = ExtractFileName(path);
  // The dot is sought in the file name only, so "a.dir/file" has no extension, while ".lef" is its
  // own extension.
  size_t dot = name.rfind('.');
  if (dot == std::string::npos) return {};
  return ToLowerAscii(std::string_view(name).substr(dot));
}

}  // namespace qb
