// The codes of the PCE 3 tables: two-digit event codes (swim style and gender), round letters,
// and dates and times at fixed columns. Columns count from 1, in characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/date_time.h"

namespace pce3 {

// The characters of columns from..to (1-based, inclusive); what lies beyond the line is left out.
std::string_view Columns(std::string_view line, int from, int to);

struct TPce3Style {
  int relayCount = 1;
  int distance = 0;
  int stroke = 0;  // qbsw stroke code
  int gender = 0;  // qbsw gender code
  bool IsRelay() const { return relayCount > 1; }
};

// The style and gender of an event code (columns 4-5 of programme, entry and result lines);
// none for a code that is not a two-digit number or names no style.
std::optional<TPce3Style> StyleOfEventCode(std::string_view code);

// The round of a round letter: "2" semi-final, "4" quarter-final, "B" swim-off, "F" final,
// anything else a timed final (qbsw round codes).
int RoundOfLetter(std::string_view letter);

// Eight characters "ddmmyyyy" at the column; 0 when they are no valid date.
qb::TDateTime DateAt(std::string_view line, int column);
// Seven characters at the column: five digits of minutes and seconds, two of hundredths
// ("0012345" is 1:23.45); no time (kNoSwimTime) when they hold none.
std::int32_t TimeAt(std::string_view line, int column);

}  // namespace pce3
