// How values are written into the data elements of the legacy meet tree, and read back. Every
// value is text; a missing or unreadable one reads as the neutral value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "import/framework/lnx_legacy_nodes.h"
#include "swim/qbsw_swim_style.h"

namespace legacy {

// ---- money: whole hundredths
double GetMoney(const TLnxAbstractObject& node, TLnxKind kind);
void SetMoney(TLnxAbstractObject& node, TLnxKind kind, double value);
double MoneyFromText(std::string_view text);

// ---- dates "yyyymmdd" (empty for date 0) and times of day "hhnn" (empty for 0)
qb::TDateTime DateFromText(std::string_view text);
std::string DateToText(qb::TDateTime date);
qb::TDateTime GetDate(const TLnxAbstractObject& node, TLnxKind kind);
void SetDate(TLnxAbstractObject& node, TLnxKind kind, qb::TDateTime date);
qb::TDateTime TimeOfDayFromText(std::string_view text);
std::string TimeOfDayToText(qb::TDateTime time);
qb::TDateTime GetTimeOfDay(const TLnxAbstractObject& node, TLnxKind kind);
void SetTimeOfDay(TLnxAbstractObject& node, TLnxKind kind, qb::TDateTime time);

// ---- swim times: a prefix letter and "hhhmm:ss.th" ("V00h01:02.34"), as legacy packed counts
enum TLnxTimePrefix : int { kPrefixEntry = 0, kPrefixI = 1, kPrefixLimit = 2, kPrefixResult = 3, kPrefixAny = 4 };
// The packed time of a text read for a prefix; kLegacyNoTime when the letter is another one or
// nothing valid can be read. kPrefixAny reads whatever the letter.
std::int64_t LegacyTimeFromText(std::string_view text, int prefix);
// The prefix letter and the packed time; no time is written as 00h59:59.99.
std::string LegacyTimeToText(int prefix, std::int64_t legacy);
std::int64_t GetSwimTime(const TLnxAbstractObject& node, TLnxKind kind, int prefix);
void SetSwimTime(TLnxAbstractObject& node, TLnxKind kind, int prefix, std::int64_t legacy);
// The packed time in milliseconds; no time for the 59:59.99 marker, 0 and less, or beyond 32 bits.
std::int32_t LegacyTimeToMilliseconds(std::int64_t legacy);

// ---- course: PL (pool length) and PM (unit letter); course numbers of the swim codes
void SetCourse(TLnxAbstractObject& node, int course);
// Rows 7 down to 1 compared with PL and PM (PM in any case); 0 without a match.
int GetCourse(const TLnxAbstractObject& node);

// ---- codes written as text
// STR: "XX" unknown, "FR", "BA", "BR", "BU", "IM" for strokes 0..5.
std::string_view StrokeLetters(int stroke);
int StrokeFromLetters(std::string_view text);
// TYPE of an event.
inline constexpr std::string_view kRoundTypes[] = {"TIM", "PRE", "SEM", "FIN", "SOS", "SOF", "FHT"};
// TI of a competition: "A" 1, "M3" 2, "M1" 3; compared from 3 down ignoring case, else 0.
std::string_view TimingText(int timing);
int TimingFromText(std::string_view text);

// ---- the swim style of an EVENT. Gender index 0 men, 1 women, 2 mixed (2 writes no SEX).
void SetSwimStyle(TLnxAbstractObject& event, int gender, const qbsw::TQbSwSwimStyle& style);
qbsw::TQbSwSwimStyle GetSwimStyle(const TLnxAbstractObject& event);

// ---- the age groups that rank a RESULT: its own (CID, with its place RANK), and any further
// ones, a CATS collection in the RESULT whose CAT members carry the group's id and RANK, the
// place the result has there.
// Adds a further age group, unless the result is ranked in it already.
void AddFurtherRanking(TLnxAbstractObject& result, int catId, int rank);
// The RANK the result has in the age group; none when that group does not rank it.
std::optional<int> RankInCat(const TLnxAbstractObject& result, int catId);
// The best place any of these groups gives the result (the place it has outside a group's
// list, as LENEX 3 results have by their rankings); its own RANK when none places it.
int BestRank(const TLnxAbstractObject& result);

}  // namespace legacy
