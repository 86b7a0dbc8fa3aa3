/*
 * Splits the field text of a DSV line at ";" and reads fields as text, integers and amounts. Parts
 * finds raw field ranges by counting separators, and Field, FieldRange and FieldInt build on it.
 * SplitFields, SplitWords and ReadAmount work on their own.
 */
#include "import/dsv/dsv_fields.h"

#include "base/qb_strings.h"

namespace dsv {

namespace {

// The raw parts first..last (1-based) as one view; empty when the line has fewer than first.
std::string_view Parts(std::string_view fields, int first, int last) {
  // Example: for "a; b;c", first 2 and last 3: the first loop skips past one ";", and the second
  // runs off the end, giving " b;c".
  if (first < 1 || last < first) return {};
  size_t start = 0;
  for (int i = 1; i < first; ++i) {
    size_t at = fields.find(';', start);
    if (at == std::string_view::npos) return {};
    start = at + 1;
  }
  size_t end = start;
  for (int i = first; i <= last; ++i) {
    size_t at = fields.find(';', end);
    if (at == std::string_view::npos) return fields.substr(start);
    // A ";" between wanted fields is kept, while the one after the last wanted field is left out.
    end = at + (i < last ? 1 : 0);
  }
  return fields.substr(start, end - start);
}

}  // namespace

std::string Field(std::string_view fields, int n) { return qb::Trim(Parts(fields, n, n)); }

std::string FieldRange(std::string_view fields, int first, int last) { return std::string(Parts(fields, first, last)); }

std::vector<std::string_view> SplitFields(std::string_view fields) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = fields.find(';', start);
    // An empty text or a trailing ";" still yields an empty last field.
    parts.push_back(qb::TrimView(fields.substr(start, at == std::string_view::npos ? at : at - start)));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

int FieldInt(std::string_view fields, int n, int fallback) {
  int value = 0;
  return qb::TryParseInt(Field(fields, n), value) ? value : fallback;
}

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (separators.find(c) == std::string_view::npos) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

double ReadAmount(std::string_view text) {
  double value = 0;
  // The "," becomes ".", so "12,50" reads as 12.5.
  return qb::TryParseFloat(qb::ReplaceAll(qb::TrimView(text), ",", "."), value) ? value : -1;
}

}  // namespace dsv
