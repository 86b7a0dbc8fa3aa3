/*
 * Turns one UTF-8 line into a record of exactly 160 character columns and answers field reads by
 * column. A plain ASCII line is stored padded or cut to 160 bytes with no offset table. Any other
 * line keeps a byte offset for each character column, so Raw can map a column range to a byte
 * range either way. Text, Integer, Date and SwimTime all read through Raw.
 */
#include "import/sdif/sdif_record.h"

#include "base/qb_strings.h"
#include "swim/qbsw_swim_time.h"

namespace sdif {

namespace {

// Length of the UTF-8 sequence a lead byte starts (1 for stray continuation bytes).
size_t SequenceLength(unsigned char c) {
  // Lead bytes from 0xF0 start four bytes, from 0xE0 three, from 0xC0 two; continuation bytes
  // 0x80-0xBF fall through to 1, so each stray one counts as a column of its own.
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

int NumberOr(std::string_view text, int fallback) {
  int value = 0;
  return qb::TryParseInt(text, value) ? value : fallback;
}

}  // namespace

TSDifRecord::TSDifRecord(std::string_view utf8Line) {
  bool ascii = true;
  for (char c : utf8Line)
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
  if (ascii) {
    text_.assign(utf8Line.substr(0, kRecordColumns));
    text_.resize(kRecordColumns, ' ');
    return;
  }
  offsets_.reserve(kRecordColumns + 1);
  size_t at = 0;
  while (at < utf8Line.size() && offsets_.size() < kRecordColumns) {
    offsets_.push_back(static_cast<std::uint16_t>(text_.size()));
    // The min keeps a sequence cut off at the end of the line from reading past it; the last
    // column then holds the partial bytes.
    const size_t length = std::min(SequenceLength(static_cast<unsigned char>(utf8Line[at])), utf8Line.size() - at);
    text_.append(utf8Line.substr(at, length));
    at += length;
  }
  // Columns past the end of a short line are single-byte blanks.
  while (offsets_.size() < kRecordColumns) {
    offsets_.push_back(static_cast<std::uint16_t>(text_.size()));
    text_ += ' ';
  }
  // The closing offset lets Raw read offsets_[last] when a field ends at column 160.
  offsets_.push_back(static_cast<std::uint16_t>(text_.size()));
}

std::string_view TSDifRecord::Raw(int column, int length) const {
  if (length <= 0 || column < 1 || column > kRecordColumns) return {};
  // Fields running past the record are cut: column 150 with length 20 gives last = min(169, 160) =
  // 160, so columns 150-160 (11 characters) are returned.
  const int last = std::min(column - 1 + length, kRecordColumns);
  if (offsets_.empty()) return std::string_view(text_).substr(column - 1, last - (column - 1));
  const size_t from = offsets_[column - 1];
  return std::string_view(text_).substr(from, offsets_[last] - from);
}

std::string TSDifRecord::Text(int column, int length) const { return std::string(qb::TrimView(Raw(column, length))); }

int TSDifRecord::Integer(int column, int length) const { return NumberOr(qb::TrimView(Raw(column, length)), 0); }

qb::TDateTime TSDifRecord::Date(int column) const {
  const std::string_view field = Raw(column, 8);
  if (qb::TrimView(field).empty()) return 0;
  const int month = NumberOr(field.substr(0, 2), 12);
  const int day = NumberOr(field.substr(2, 2), 31);
  const int year = NumberOr(field.substr(4, 4), 1899);
  return qb::EncodeDate(year, month, day);
}

std::int64_t TSDifRecord::SwimTime(int column) const { return qbsw::TextToLegacyTime(qb::TrimView(Raw(column, 8))); }

}  // namespace sdif
