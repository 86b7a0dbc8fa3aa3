/*
 * Holds the fixed LENEX code tables, one rule per code list, and answers lookups both ways: from a
 * position to its exchange code, and from an attribute text to its position. Rule indexes a static
 * table by the enum value, so the rows must stay in the enum's order. LookupCode scans a row from
 * its end down to its lowest tested position, so with a repeated code the higher position wins
 * unless a special case comes first. Course short texts and round letters are separate arrays
 * indexed by the same codes as the Course and Round rows.
 */
#include "swim/qbsw_codes.h"

#include <array>
#include <vector>

#include "base/qb_strings.h"

namespace qbsw {

namespace {

// lowest is 0 only for TimeStandardListType; AgeCalc and FeeType keep real codes at position 0 but
// test from 1, and still give 0 for those codes because no match also gives 0.
struct TCodeListRule {
  std::vector<std::string_view> codes;
  bool anyCase;
  int lowest;  // the lowest position a lookup tests
};

const TCodeListRule& Rule(TQbSwCodeList list) {
  static const std::array<TCodeListRule, 15> kLists = {{
      {{"", "LCM", "SCM", "SCY", "SCM33", "SCM16", "SCM20", "OPEN"}, false, 1},
      {{"", "M", "F", "X"}, false, 1},
      {{"", "FREE", "BACK", "BREAST", "FLY", "MEDLEY"}, false, 1},
      {{"", "KICK", "START", "TURN"}, false, 1},
      {{"", "TIM", "PRE", "SOP", "QUA", "SOQ", "SEM", "SOS", "FHT", "FIN", "CEREMONY", "BREAK"}, false, 1},
      {{"", "EXH", "DSQ", "DNS", "DNF", "DSQ", "WDR", "SUI.DSQ10", "SUI.DSQ20", "SUI.RED10", "SUI.RED20", "SUI.RED60",
        "SICK"},
       false,
       1},
      {{"", "AUTOMATIC", "MANUAL3", "MANUAL1", "SEMIAUTOMATIC", "MANUAL2"}, false, 1},
      {{"", "CLUB", "", "", "REGIONALTEAM", "", "NATIONALTEAM", "", "", "UNATTACHED"}, false, 1},
      {{"", "FINA_POINTS", "LCM_AS_SCM"}, true, 1},
      {{"", "CLUB", "INDIVIDUAL", "BOTH"}, true, 1},
      {{"YEAR", "DATE", "POR", "CAN.FNQ", "LUX"}, true, 1},
      {{"CLUB", "ATHLETE", "RELAY", "TEAM"}, false, 1},
      {{"", "SEEDED", "INOFFICIAL", "OFFICIAL"}, true, 1},
      {{"", "SUI.OPEN", "SUI.JUNIOR", "SUI.KIDSLIGA"}, true, 1},
      {{"MAXIMUM", "MINIMUM", "DEFAULT", "LEVEL"}, true, 0},
  }};
  return kLists[static_cast<size_t>(list)];
}

}  // namespace

// Counts position 0 and empty placeholders too; ClubType, for example, gives 10.
int CodeListSize(TQbSwCodeList list) { return static_cast<int>(Rule(list).codes.size()); }

std::string_view ExchangeCode(TQbSwCodeList list, int index) {
  const auto& codes = Rule(list).codes;
  // Out of range gives an empty view; position 0 and the ClubType gaps give their stored empty
  // code.
  return index >= 0 && index < static_cast<int>(codes.size()) ? codes[static_cast<size_t>(index)] : "";
}

int LookupCode(TQbSwCodeList list, std::string_view text) {
  if (text.empty()) return 0;  // empty codes match nothing below: the common "no status" at once
  // Without this early answer, the backward scan of ResultStatus would reach position 5 before 2.
  if (list == TQbSwCodeList::ResultStatus && text == "DSQ") return 2;
  const TCodeListRule& rule = Rule(list);
  for (int i = static_cast<int>(rule.codes.size()) - 1; i >= rule.lowest; --i) {
    const std::string_view code = rule.codes[static_cast<size_t>(i)];
    // Skips empty placeholders such as ClubType 2 and 3.
    if (code.empty()) continue;
    // Codes are plain ASCII, so ignoring case needs no Unicode folding.
    if (rule.anyCase ? qb::EqualsNoCaseAscii(code, text) : code == text) return i;
  }
  return 0;
}

std::string_view CourseShortText(int course) {
  static const std::string_view kTexts[] = {"", "50m", "25m", "25y", "33m", "16m", "20m", "OW"};
  // Only 1..7 have a text; 0 and anything outside give empty.
  return course >= 1 && course <= 7 ? kTexts[course] : "";
}

std::string_view RoundLetter(int round) {
  static const std::string_view kLetters[] = {"", "T", "P", "X", "Q", "Z", "S", "Y", "A", "F", "M", "B"};
  // Only 1..11 have a letter; for example 9 (final) gives "F".
  return round >= 1 && round <= 11 ? kLetters[round] : "";
}

}  // namespace qbsw
