/*
 * Parses separated text into lines once at load, then splits only the current row into trimmed
 * values on each move, so Field reads the row that First, Next or MoveTo last chose. A load leaves
 * the row at -1 with no values, so First must run before any field can be read.
 */
#include "download/vnt_text_table.h"

#include <algorithm>

#include "base/qb_strings.h"
#include "base/temp_files.h"

namespace dl {

namespace {

// CR, LF and a CR LF pair each end one line, and empty lines between two breaks are kept; text
// after the last break becomes a final line, so "a\r\nb" gives two lines and "a\n" gives one.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace

bool TVntTextTable::LoadFromFile(const std::string& fileName, bool hasHeader, char separator) {
  std::string content;
  bool read = qb::ReadWholeFile(fileName, content);
  LoadFromText(read ? content : std::string(), hasHeader, separator);
  return read;
}

void TVntTextTable::LoadFromText(std::string_view text, bool hasHeader, char separator) {
  std::string cleaned(text);
  std::replace(cleaned.begin(), cleaned.end(), '\0', ' ');
  lines_ = SplitLines(cleaned);
  separator_ = separator;
  hasHeader_ = hasHeader;
  columnNames_.clear();
  values_.clear();
  row_ = -1;
  // Counted on the first line whether or not it is a header, so data rows with more or fewer
  // fields never change it.
  columnCount_ = lines_.empty() ? 0 : static_cast<int>(qb::Split(lines_.front(), separator).size());
  if (hasHeader && !lines_.empty()) {
    for (const std::string& name : qb::Split(lines_.front(), separator)) columnNames_.push_back(qb::Trim(name));
    lines_.erase(lines_.begin());
  }
}

void TVntTextTable::First() { MoveTo(0); }

void TVntTextTable::Next() {
  if (!Eof()) MoveTo(row_ + 1);
}

void TVntTextTable::MoveTo(int row) {
  // A row past the end is clamped to RowCount, which makes Eof true and leaves values_ empty, so
  // Field then gives empty strings.
  row_ = std::min(row, RowCount());
  values_.clear();
  if (Eof()) return;
  for (const std::string& value : qb::Split(lines_[row_], separator_)) values_.push_back(qb::Trim(value));
}

int TVntTextTable::ColumnIndex(std::string_view name) const {
  if (hasHeader_) {
    for (size_t i = 0; i < columnNames_.size(); ++i)
      if (qb::EqualsNoCaseAscii(columnNames_[i], name)) return static_cast<int>(i);
    return -1;
  }
  // Without a header the name is read as a column number, so "2" gives 2 even beyond the column
  // count; Field checks that bound.
  int number = -1;
  if (!qb::TryParseInt(name, number) || number < 0) return -1;
  return number;
}

std::string TVntTextTable::Field(std::string_view name) const {
  int column = ColumnIndex(name);
  // The bound is the current row's own field count, so a short row gives empty strings for its
  // missing fields.
  if (column < 0 || column >= static_cast<int>(values_.size())) return {};
  return values_[column];
}

}  // namespace dl
