/*
 * Turns the raw texts of W.A.S. fields into values: dates read by character position, times with
 * marks removed, Dutch stroke words, distances with an optional relay count, and gender. Each
 * function returns a neutral value (0, kStrokeNone, or distance 0) when its text cannot be read.
 */
#include "import/was/was_fields.h"

#include <string>
#include <vector>

#include "base/qb_strings.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_swim_time.h"

namespace was {

namespace {

constexpr int kMaxRelayCount = 254;
constexpr int kMaxDistance = 25000;

}  // namespace

qb::TDateTime WasDateOfText(std::string_view text) {
  text = qb::TrimView(text);
  // Text shorter than "dd-mm-yyyy" cannot hold a date.
  if (text.size() < 10) return 0;
  qb::TDateTime date = 0;
  return qb::TryEncodeDate(qb::DigitsValue(text.substr(6, 4)), qb::DigitsValue(text.substr(3, 2)),
                           qb::DigitsValue(text.substr(0, 2)), date)
             ? date
             : 0;
}

std::int64_t WasTimeOfText(std::string_view text) {
  std::string time;
  for (char c : qb::TrimView(text))
    if (c != '*' && c != 'h') time += c;
  // "A1:02.34*" loses the "*" and becomes " 1:02.34", which trims to "1:02.34".
  if (!time.empty() && time.front() == 'A') time.front() = ' ';
  std::int64_t legacy = qbsw::TextToLegacyTime(qb::Trim(time));
  return qbsw::IsValidLegacyTime(legacy) ? legacy : 0;
}

int WasStrokeOfWord(std::string_view word) {
  struct TWord {
    std::string_view word;
    int stroke;
  };
  static constexpr TWord kWords[] = {{"vr", qbsw::kStrokeFree},
                                     {"vl", qbsw::kStrokeFly},
                                     {"ru", qbsw::kStrokeBack},
                                     {"ss", qbsw::kStrokeBreast},
                                     {"wi", qbsw::kStrokeMedley}};
  word = qb::TrimView(word);
  for (const TWord& w : kWords)
    if (qb::EqualsNoCaseAscii(word, w.word)) return w.stroke;
  return qbsw::kStrokeNone;
}

TWasDistance WasDistanceOfText(std::string_view text) {
  // "4X50" is lowered to "4x50", becomes "4;50" and splits into count 4 and distance 50. "2x2x50"
  // gives three fields and is rejected.
  std::vector<std::string> fields = qb::Split(qb::ReplaceAll(qb::ToLowerAscii(text), "x", ";"), ';');
  int count = 1, distance = 0;
  bool read = (fields.size() == 1 && qb::TryParseInt(fields[0], distance)) ||
              (fields.size() == 2 && qb::TryParseInt(fields[0], count) && qb::TryParseInt(fields[1], distance));
  // Counts and distances no race has would overflow the totals the lists compute.
  if (!read || count < 1 || count > kMaxRelayCount || distance < 1 || distance > kMaxDistance) return {};
  return {count, distance};
}

bool WasIsBoy(std::string_view gender) { return qb::EqualsNoCaseAscii(qb::TrimView(gender), "j"); }

}  // namespace was
