/*
 * Parses and writes the column layout strings. Parse walks the ';'-items and turns each into a
 * start, width and alignment in thousandths, and Text writes the list back with one item per
 * column. ColumnAt maps an x in thousandths to the column holding it.
 */
#include "report/engine/col_div_list.h"

#include <cctype>

namespace report {

namespace {

// The number at the start of text; 0 when it does not start with a digit (after a sign).
int LeadingNumber(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  // An optional sign comes first; "-5" gives -5, which Parse raises to 0.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = value * 10 + (text[i] - '0');
    // Stops once above a million to stay inside int, e.g. "12345678" stops at 1234567.
    if (value > 1000000) break;  // far beyond any layout: it is cut at 1000 anyway
  }
  return static_cast<int>(negative ? -value : value);
}

TColAlign AlignOf(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'R':
    case 'D':
      return TColAlign::Right;
    case 'C':
      return TColAlign::Centre;
    default:
      return TColAlign::Left;
  }
}

char LetterOf(TColAlign align) {
  switch (align) {
    case TColAlign::Right:
      return 'R';
    case TColAlign::Centre:
      return 'C';
    default:
      return 'L';
  }
}

}  // namespace

void TColDivList::Parse(std::string_view spec) {
  columns_.clear();
  int start = 0;
  bool cut = false;
  while (!spec.empty() && !cut) {
    const size_t end = spec.find(';');
    const std::string_view item = spec.substr(0, end);
    spec = end == std::string_view::npos ? std::string_view{} : spec.substr(end + 1);
    if (item.empty()) continue;
    // item[0] is the alignment letter and the rest the width, so "R100" gives a right column of
    // 100 and "R" alone a width of 0.
    int width = LeadingNumber(item.substr(1));
    if (width < 0) width = 0;
    // E.g. with 900 already taken, "L300" becomes 100 wide and ends parsing; any later items are
    // dropped.
    if (start + width > 1000) {
      width = 1000 - start;
      cut = true;
    }
    columns_.push_back({start, width, AlignOf(item[0])});
    start += width;
  }
  if (start < 1000) columns_.push_back({start, 1000 - start, TColAlign::Left});
}

std::string TColDivList::Text() const {
  std::string text;
  for (const TColDiv& column : columns_) {
    text += LetterOf(column.align);
    text += std::to_string(column.width);
    text += ';';
  }
  return text;
}

int TColDivList::ColumnAt(int x) const {
  for (int i = 0; i < Count(); ++i) {
    const TColDiv& column = columns_[static_cast<size_t>(i)];
    // Columns lie in order of start, so the first whose end lies beyond x holds it; an x below 0
    // gives column 0. Parse always leaves at least one column, so the fallback is a valid index.
    if (x < column.start + column.width) return i;
  }
  return Count() - 1;
}

}  // namespace report
