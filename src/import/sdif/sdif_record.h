// One SDIF record: a line of 160 fixed columns, already in UTF-8. Columns count characters, so a
// field holding a Cyrillic or accented name is cut where the writer cut it. Fields are addressed
// by 1-based column and length; every read is total (a field beyond the record reads as blank).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

namespace sdif {

inline constexpr int kRecordColumns = 160;

class TSDifRecord {
 public:
  TSDifRecord() : TSDifRecord(std::string_view()) {}
  // A line without its line break; shorter lines are padded with blanks, longer ones cut.
  explicit TSDifRecord(std::string_view utf8Line);

  // Columns 1-2: "A0", "B1", "C1", "D0", ...
  std::string Code() const { return Text(1, 2); }
  // The characters of the field, untrimmed.
  std::string_view Raw(int column, int length) const;
  // The field with blanks trimmed.
  std::string Text(int column, int length) const;
  // The field as a decimal integer; 0 when empty or not a number.
  int Integer(int column, int length) const;
  // An 8-character MMDDYYYY field: month 12, day 31, year 1899 where they are not numbers; no date
  // (0) when the field is blank or the parts make no valid date.
  qb::TDateTime Date(int column) const;
  // An 8-character swim time ("1:02.34", "  28.11") as a legacy packed time; 0 for no time
  // ("DQ", "NS", blank).
  std::int64_t SwimTime(int column) const;

 private:
  std::string text_;
  // Byte offset of each column (and one past the last) when the record holds non-ASCII
  // characters; empty for plain ASCII records, where column n starts at byte n - 1.
  std::vector<std::uint16_t> offsets_;
};

}  // namespace sdif
