/*
 * Decodes the fixed-column fields of PCE 3 lines: column slices counted in characters, two-digit
 * event codes looked up in a style table with a gender taken from the code's range, round letters,
 * dates and swim times. DateAt and TimeAt read their fields through Columns, so their positions
 * are characters, not bytes.
 */
#include "import/pce3/pce3_codes.h"

#include <string>

#include "base/qb_strings.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_swim_time.h"

namespace pce3 {

using namespace qbsw;

namespace {

// One row of the style table: swimmers per team, distance per swimmer and stroke.
struct TStyleRow {
  int relayCount;  // 0: the index names no style
  int distance;
  int stroke;
};

// clang-format off
constexpr TStyleRow kStyles[50] = {
    {1, 25, kStrokeFree},   {1, 50, kStrokeFree},   {1, 100, kStrokeFree},  {1, 200, kStrokeFree},
    {1, 400, kStrokeFree},  {1, 800, kStrokeFree},  {1, 1500, kStrokeFree}, {1, 1000, kStrokeFree},
    {4, 25, kStrokeFree},   {10, 50, kStrokeFree},                                                   // 0..9
    {1, 25, kStrokeBack},   {1, 50, kStrokeBack},   {1, 100, kStrokeBack},  {1, 200, kStrokeBack},
    {}, {}, {}, {}, {}, {},                                                                          // 10..19
    {1, 25, kStrokeBreast}, {1, 50, kStrokeBreast}, {1, 100, kStrokeBreast}, {1, 200, kStrokeBreast},
    {},                     {10, 50, kStrokeFree},  {10, 100, kStrokeFree}, {4, 25, kStrokeFree},
    {4, 50, kStrokeFree},   {4, 100, kStrokeFree},                                                   // 20..29
    {1, 25, kStrokeFly},    {1, 50, kStrokeFly},    {1, 100, kStrokeFly},   {1, 200, kStrokeFly},
    {4, 200, kStrokeFree},  {6, 50, kStrokeFree},   {4, 100, kStrokeMedley}, {4, 50, kStrokeMedley},
    {4, 25, kStrokeMedley}, {4, 25, kStrokeMedley},                                                  // 30..39
    {1, 100, kStrokeMedley}, {1, 200, kStrokeMedley}, {1, 400, kStrokeMedley}, {4, 100, kStrokeFree},
    {4, 200, kStrokeFree},  {10, 100, kStrokeFree}, {4, 100, kStrokeMedley}, {4, 50, kStrokeFree},
    {4, 50, kStrokeMedley}, {6, 50, kStrokeFree},                                                    // 40..49
};
// clang-format on

}  // namespace

std::string_view Columns(std::string_view line, int from, int to) {
  // Columns are characters: a UTF-8 character's continuation bytes are not columns of their own.
  auto offsetOf = [&line](int column) {
    // Steps over column - 1 characters, skipping continuation bytes, and stops at the line's end,
    // so a column beyond it gives the line's length. For "aéb", column 3 is byte offset 3, because
    // "é" takes bytes 1 and 2.
    size_t offset = 0;
    for (int c = 1; c < column && offset < line.size(); ++c) {
      ++offset;
      while (offset < line.size() && (static_cast<unsigned char>(line[offset]) & 0xC0) == 0x80) ++offset;
    }
    return offset;
  };
  // A range that starts before column 1 or ends before it starts is empty. Columns("abcdef", 2, 4)
  // takes offsets 1 to 4, giving "bcd".
  if (from < 1 || to < from) return {};
  size_t begin = offsetOf(from), end = offsetOf(to + 1);
  return line.substr(begin, end - begin);
}

std::optional<TPce3Style> StyleOfEventCode(std::string_view code) {
  // A code of any length other than two, or one whose DigitsValue is negative, has no style.
  int c = code.size() == 2 ? qb::DigitsValue(code) : -1;
  if (c < 0) return std::nullopt;
  // Codes 84 to 88 read rows 25 to 29; every other code reads row c % 50, so 57 reads row 7.
  const bool mixedCode = c >= 84 && c <= 88;
  const TStyleRow& row = kStyles[mixedCode ? c - 59 : c % 50];
  if (row.relayCount == 0) return std::nullopt;
  // Gender follows the code's range: 0-33 and 39-49 female, 34-38 and 84-88 mixed, every other
  // code (50-83, 89-99) male.
  int gender = kGenderMale;
  if ((c >= 0 && c <= 33) || (c >= 39 && c <= 49))
    gender = kGenderFemale;
  else if ((c >= 34 && c <= 38) || mixedCode)
    gender = kGenderMixed;
  return TPce3Style{row.relayCount, row.distance, row.stroke, gender};
}

int RoundOfLetter(std::string_view letter) {
  if (letter == "2") return kRoundSem;
  if (letter == "4") return kRoundQua;
  if (letter == "B") return kRoundSop;
  if (letter == "F") return kRoundFin;
  return kRoundTim;
}

qb::TDateTime DateAt(std::string_view line, int column) {
  std::string_view text = Columns(line, column, column + 7);
  // Fewer than eight bytes, or digits that make no calendar date, give 0; "ddmmyyyy" splits as day
  // at 0-1, month at 2-3 and year at 4-7.
  if (text.size() != 8) return 0;
  qb::TDateTime date = 0;
  return qb::TryEncodeDate(qb::DigitsValue(text.substr(4, 4)), qb::DigitsValue(text.substr(2, 2)),
                           qb::DigitsValue(text.substr(0, 2)), date)
             ? date
             : 0;
}

std::int32_t TimeAt(std::string_view line, int column) {
  std::string_view text = Columns(line, column, column + 6);
  // Blank columns mean no time; otherwise the first five characters and the last two are joined
  // with a dot, so "0012345" becomes "00123.45" for TextToSwimTime.
  if (qb::TrimView(text).empty()) return kNoSwimTime;
  return TextToSwimTime(std::string(Columns(text, 1, 5)) + "." + std::string(Columns(text, 6, 7)));
}

}  // namespace pce3
