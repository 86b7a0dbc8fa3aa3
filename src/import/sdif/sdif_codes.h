// The SDIF code rules the converter needs: the swim style of a distance-and-stroke text, the
// birth-year bounds of an age code, and the person name of a name field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "swim/qbsw_swim_style.h"

namespace sdif {

// "  501" (distance in 4 characters, then the stroke digit): strokes 1..5 are individual swims;
// 6 is a free relay and 7 a medley relay of 4 legs (a relay of 250 is 5 x 50). None when the text
// cannot be read.
std::optional<qbsw::TQbSwSwimStyle> SwimStyleOfText(std::string_view distanceAndStroke);

// Birth-year bounds of an age group, -1 for an open side.
struct TBirthYearBounds {
  int max = -1;  // from the lower age: the latest year of birth
  int min = -1;  // from the upper age: the earliest year of birth
  bool IsOpen() const { return max == -1 && min == -1; }
};
// The age code ("1112", "UN10", "13OV", "UNOV") as years of birth for the meet's year; an "UNOV"
// relay with a total age of 72 or 100 and more takes its bounds from the total age class
// (72-99, 100-119, 120-159, ...).
TBirthYearBounds AgeCodeBounds(std::string_view ageCode, int totalAge, int year);

// A swimmer's name field, "Last, First" (or "Last First"): a final "*" is dropped and a "*,"
// read as ",", "(v)" is dropped from the first name.
struct TPersonName {
  std::string cleaned;  // the whole name after the clean-up
  std::string last;
  std::string first;
};
TPersonName SplitPersonName(std::string_view field);

}  // namespace sdif
