/*
 * Turns SDIF code fields into values: a swim style, birth-year bounds for an age code, and last
 * and first names. The functions share no state. Text that cannot be read gives none or, for ages,
 * a zero.
 */
#include "import/sdif/sdif_codes.h"

#include "base/qb_strings.h"

namespace sdif {

namespace {

// A non-numeric age such as "1X" counts as 0, so that bound becomes the meet year itself.
int NumberOrZero(std::string_view text) {
  int value = 0;
  return qb::TryParseInt(text, value) ? value : 0;
}

}  // namespace

std::optional<qbsw::TQbSwSwimStyle> SwimStyleOfText(std::string_view text) {
  int distance = 0;
  if (text.size() < 5 || !qb::TryParseInt(text.substr(0, 4), distance)) return std::nullopt;
  const char stroke = text[4];
  if (stroke < '0' || stroke > '9') return std::nullopt;
  // Relay distances are totals. A total of 200 with stroke '6' gives 4 legs of 50, stroke 1. A
  // total of 250 with stroke '7' gives 5 legs of 50, stroke 5.
  if (stroke == '6' || stroke == '7') {
    const int legs = distance == 250 ? 5 : 4;
    return qbsw::TQbSwSwimStyle(distance / legs, stroke == '6' ? 1 : 5, legs);
  }
  return qbsw::TQbSwSwimStyle(distance, stroke - '0', 1);
}

TBirthYearBounds AgeCodeBounds(std::string_view ageCode, int totalAge, int year) {
  TBirthYearBounds bounds;
  const std::string code(qb::TrimView(ageCode));
  if (code == "UNOV" && (totalAge >= 100 || totalAge == 72)) {
    // Total ages name their class by its lower end; 100-119 is one class, then steps of 40.
    const int total = totalAge >= 120 ? totalAge / 40 * 40 : totalAge >= 100 ? 100 : totalAge;
    int upper = -1;
    if (total == 72)
      upper = 99;
    else if (total == 100)
      upper = 119;
    else if (total >= 120 && total <= 320)
      upper = total + 39;
    bounds.max = year - total;
    bounds.min = upper == -1 ? -1 : year - upper;
    return bounds;
  }
  // Padding lets short codes such as "UN" be cut safely. For example, "1112" in 2020 gives max
  // 2009 and min 2008, and "13OV" gives max 2007 with min open.
  const std::string padded = std::string(ageCode) + "    ";
  const std::string lower(qb::TrimView(padded.substr(0, 2)));
  const std::string upper(qb::TrimView(padded.substr(2, 2)));
  if (!lower.empty() && lower != "UN") bounds.max = year - NumberOrZero(lower);
  if (!upper.empty() && upper != "OV") bounds.min = year - NumberOrZero(upper);
  return bounds;
}

// For example, "Doe*, Jan (v)" becomes "Doe, Jan (v)", with last "Doe" and first "Jan". Without a
// comma the first space splits, so "Van Dam Jo" gives last "Van".
TPersonName SplitPersonName(std::string_view field) {
  TPersonName name;
  std::string text(qb::TrimView(field));
  if (!text.empty() && text.back() == '*') text.pop_back();
  if (const size_t star = text.find("*,"); star != std::string::npos) text.erase(star, 1);
  name.cleaned = text;
  size_t cut = text.find(',');
  if (cut == std::string::npos) cut = text.find(' ');
  if (cut == std::string::npos) {
    name.last = qb::Trim(text);
    return name;
  }
  name.last = qb::Trim(text.substr(0, cut));
  std::string first = text.substr(cut + 1);
  if (const size_t v = first.find("(v)"); v != std::string::npos) first.erase(v, 3);
  name.first = qb::Trim(first);
  return name;
}

}  // namespace sdif
