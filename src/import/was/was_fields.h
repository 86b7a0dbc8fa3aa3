// The fields of a W.A.S. result record and how their texts read: dates "dd-mm-yyyy", times with
// marks, Dutch stroke words and distances ("100", "4x50").
#pragma once

#include <cstdint>
#include <string_view>

#include "base/date_time.h"

namespace was {

// Field names (upper case, as the records hold them).
inline constexpr std::string_view kFieldMeet = "SOORT";
inline constexpr std::string_view kFieldPoolLength = "BAANLEN";
inline constexpr std::string_view kFieldPlace = "PLAATS";
inline constexpr std::string_view kFieldDate = "DATUM";
inline constexpr std::string_view kFieldEventNumber = "PROGNR";
inline constexpr std::string_view kFieldDistance = "FACAFST";
inline constexpr std::string_view kFieldStroke = "SLAG";
inline constexpr std::string_view kFieldGender = "MJ";
inline constexpr std::string_view kFieldClub = "VERENIG";
inline constexpr std::string_view kFieldStartNumber = "STARTNO";
inline constexpr std::string_view kFieldLastName = "ACHTERN";
inline constexpr std::string_view kFieldFirstName = "VOORN";
inline constexpr std::string_view kFieldNamePrefix = "TUSVOEGSEL";
inline constexpr std::string_view kFieldFinalTime = "EINDTIJD";
inline constexpr std::string_view kFieldFinalPlace = "EINDPLT";
inline constexpr std::string_view kFieldDisqualified = "DIS";
// The split fields TUSTIJD1 .. TUSTIJD4.
inline constexpr std::string_view kFieldSplits[] = {"TUSTIJD1", "TUSTIJD2", "TUSTIJD3", "TUSTIJD4"};

// Day from characters 1-2, month 4-5, year 7-10, whatever stands between them; an invalid date
// gives 0. The text is read by position, so no date format of the program or the system is asked.
qb::TDateTime WasDateOfText(std::string_view text);

// A time field: every "*" and "h" is dropped and a leading "A" read as a blank; the rest is a
// swim time ("1:02.34", "1.02,34"). The legacy packed time, or 0 when it holds no valid time.
std::int64_t WasTimeOfText(std::string_view text);

// "vr" free, "ru" back, "ss" breast, "vl" fly, "wi" medley (any case); 0 for any other word.
int WasStrokeOfWord(std::string_view word);

// A distance text: "100" is one swimmer over 100, "4x50" four over 50 each. A text of another
// shape gives distance 0.
struct TWasDistance {
  int relayCount = 1;
  int distance = 0;
};
TWasDistance WasDistanceOfText(std::string_view text);

// "j" (any case) is a boy; every other gender text a girl.
bool WasIsBoy(std::string_view gender);

}  // namespace was
