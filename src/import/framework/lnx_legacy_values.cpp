/*
 * Converts typed meet values to and from the text held in data elements of the legacy tree. Each
 * kind of value has a FromText/ToText pair for its text form, and Get/Set wrappers that read or
 * write one data element of a node, picked by kind, through that pair. Text that is too short or
 * unreadable reads as a neutral value: 0, empty or kLegacyNoTime. Fixed tables turn course, stroke
 * and timing numbers into text, and numbers outside a table's range are written as its row 0. The
 * last functions keep a result's places in several age groups: its own CID and RANK, plus CAT
 * members of a CATS collection.
 */
#include "import/framework/lnx_legacy_values.h"

#include <cmath>

#include "base/qb_strings.h"
#include "swim/qbsw_language.h"
#include "swim/qbsw_swim_time.h"

namespace legacy {

namespace {

// Indexed by the TLnxTimePrefix values 0..4; the letter at kPrefixAny is also the one written for
// a prefix outside that range.
constexpr char kPrefixLetters[] = {'E', 'I', 'L', 'V', 'A'};

struct TCourseRow {
  int length;
  const char* unit;
};
// By course number 0..7.
constexpr TCourseRow kCourses[] = {{0, " "},  {50, "m"}, {25, "m"}, {25, "y"},
                                   {33, "m"}, {16, "m"}, {20, "m"}, {0, "m"}};

// Indexed by stroke number; row 0 is the text written for any stroke outside 1..5.
constexpr std::string_view kStrokeLetters[] = {"XX", "FR", "BA", "BR", "BU", "IM"};
constexpr std::string_view kTimingTexts[] = {"", "A", "M3", "M1"};

}  // namespace

// The text holds whole hundredths, so "1250" reads as 12.5; text that TryParseInt rejects reads as
// 0.
double MoneyFromText(std::string_view text) {
  int hundredths = 0;
  return qb::TryParseInt(text, hundredths) ? hundredths / 100.0 : 0;
}

double GetMoney(const TLnxAbstractObject& node, TLnxKind kind) { return MoneyFromText(node.GetData(kind)); }

void SetMoney(TLnxAbstractObject& node, TLnxKind kind, double value) {
  // Rounds to the nearest hundredth before writing, so 12.5 is stored as "1250".
  node.SetData(kind, std::to_string(std::llround(value * 100)));
}

qb::TDateTime DateFromText(std::string_view text) {
  // Characters 0-3 are the year, 4-5 the month and 6-7 the day; shorter text, or parts
  // TryEncodeDate rejects such as month 13, read as date 0.
  if (text.size() < 8) return 0;
  int year = qb::DigitsValue(text.substr(0, 4)), month = qb::DigitsValue(text.substr(4, 2)),
      day = qb::DigitsValue(text.substr(6, 2));
  qb::TDateTime date = 0;
  return qb::TryEncodeDate(year, month, day, date) ? date : 0;
}

std::string DateToText(qb::TDateTime date) {
  if (date == 0) return {};
  qb::DateParts d = qb::DecodeDate(date);
  return qb::Format("%.4d%.2d%.2d", d.year, d.month, d.day);
}

qb::TDateTime GetDate(const TLnxAbstractObject& node, TLnxKind kind) { return DateFromText(node.GetData(kind)); }

void SetDate(TLnxAbstractObject& node, TLnxKind kind, qb::TDateTime date) { node.SetData(kind, DateToText(date)); }

qb::TDateTime TimeOfDayFromText(std::string_view text) {
  if (text.size() < 4) return 0;
  qb::TDateTime time = 0;
  // Only hours and minutes are read: "0930" becomes 9:30 with zero seconds, and anything after the
  // first four characters is ignored.
  return qb::TryEncodeTime(qb::DigitsValue(text.substr(0, 2)), qb::DigitsValue(text.substr(2, 2)), 0, 0, time) ? time
                                                                                                               : 0;
}

std::string TimeOfDayToText(qb::TDateTime time) {
  if (time == 0) return {};
  qb::TimeParts t = qb::DecodeTime(time);
  return qb::Format("%.2d%.2d", t.hour, t.minute);
}

qb::TDateTime GetTimeOfDay(const TLnxAbstractObject& node, TLnxKind kind) {
  return TimeOfDayFromText(node.GetData(kind));
}

void SetTimeOfDay(TLnxAbstractObject& node, TLnxKind kind, qb::TDateTime time) {
  node.SetData(kind, TimeOfDayToText(time));
}

std::int64_t LegacyTimeFromText(std::string_view text, int prefix) {
  // A prefix outside kPrefixEntry..kPrefixAny, or empty text, reads as no time.
  if (prefix < kPrefixEntry || prefix > kPrefixAny || text.empty()) return qbsw::kLegacyNoTime;
  if (prefix != kPrefixAny && text.front() != kPrefixLetters[prefix]) return qbsw::kLegacyNoTime;
  // The first character is taken as the prefix letter and is dropped for every prefix, kPrefixAny
  // included; at most the next 11 characters are read.
  return qbsw::SwimTimeToLegacy(qbsw::TextToSwimTime(text.substr(1, 11)));
}

std::string LegacyTimeToText(int prefix, std::int64_t v) {
  char letter = prefix >= kPrefixEntry && prefix <= kPrefixAny ? kPrefixLetters[prefix] : 'A';
  // Negative counts are written as the no-time marker.
  if (v < 0) v = qbsw::kLegacyNoTime;
  // Example: 623400 gives 0 hours, 1 minute, 2 seconds and 3 tenths.
  long long hours = v / 36000000;
  v -= hours * 36000000;
  long long minutes = v / 600000;
  long long seconds = (v % 600000) / 10000;
  long long tenths = (v % 10000) / 1000;
  long long hundredths = ((v % 1000) / 10) % 10;
  return qb::Format("%c%.2lldh%.2lld:%.2lld.%lld%lld", letter, hours, minutes, seconds, tenths, hundredths);
}

std::int64_t GetSwimTime(const TLnxAbstractObject& node, TLnxKind kind, int prefix) {
  return LegacyTimeFromText(node.GetData(kind), prefix);
}

void SetSwimTime(TLnxAbstractObject& node, TLnxKind kind, int prefix, std::int64_t legacy) {
  node.SetData(kind, LegacyTimeToText(prefix, legacy));
}

std::int32_t LegacyTimeToMilliseconds(std::int64_t legacy) {
  // Times of an hour and more are times too: only the marker itself is no time.
  return legacy >= 1 && legacy != qbsw::kLegacyNoTime ? qbsw::LegacyToSwimTime(legacy) : qbsw::kNoSwimTime;
}

void SetCourse(TLnxAbstractObject& node, int course) {
  // Course numbers outside 0..7 write row 0, which is a length of 0 with a blank unit.
  const TCourseRow& row = kCourses[course >= 0 && course <= 7 ? course : 0];
  node.SetDataInt(kPl, row.length);
  node.SetData(kPm, row.unit);
}

int GetCourse(const TLnxAbstractObject& node) {
  int length = node.GetDataInt(kPl);
  std::string unit = node.GetData(kPm);
  // Searched from 7 down, so PL 0 with PM "m" reads as course 7. A length of 25 with "y" gives 3,
  // and 25 with "M" gives 2, because the unit is compared ignoring case.
  for (int course = 7; course >= 1; --course)
    if (kCourses[course].length == length && qb::EqualsNoCaseAscii(unit, kCourses[course].unit)) return course;
  return 0;
}

std::string_view StrokeLetters(int stroke) { return kStrokeLetters[stroke >= 1 && stroke <= 5 ? stroke : 0]; }

int StrokeFromLetters(std::string_view text) {
  for (int stroke = 0; stroke <= 5; ++stroke)
    if (qb::EqualsNoCaseAscii(text, kStrokeLetters[stroke])) return stroke;
  // Text that matches none of the six codes goes to the language table's stroke lookup.
  return qbsw::TQbSwLanguage::Instance().StrokeFromText(text);
}

std::string_view TimingText(int timing) { return kTimingTexts[timing >= 1 && timing <= 3 ? timing : 0]; }

int TimingFromText(std::string_view text) {
  for (int timing = 3; timing >= 1; --timing)
    if (qb::EqualsNoCaseAscii(text, kTimingTexts[timing])) return timing;
  return 0;
}

void SetSwimStyle(TLnxAbstractObject& event, int gender, const qbsw::TQbSwSwimStyle& style) {
  event.SetDataInt(kDis, style.GetDistance());
  TLnxDataElement& stroke = event.GetOrCreateData(kStr);
  stroke.SetText(StrokeLetters(style.GetStroke()));
  // A stroke with no code of its own is written as "XX", and the style's unique id and name are
  // stored with it.
  if (style.GetStroke() < 1 || style.GetStroke() > 5) {
    stroke.SetAttribute(kAttrId, std::to_string(style.GetUniqueId()));
    event.SetData(kName, style.GetName());
  }
  if (style.IsRelay()) event.SetDataInt(kDisCnt, style.GetRelayCount());
  if (gender == 0 || gender == 1) event.SetData(kSex, gender == 0 ? "M" : "F");
}

// Builds the style from DIS, the stroke read from STR, and DISCNT; the id attribute and NAME that
// SetSwimStyle writes for other strokes are not read here.
qbsw::TQbSwSwimStyle GetSwimStyle(const TLnxAbstractObject& event) {
  return qbsw::TQbSwSwimStyle(event.GetDataInt(kDis), StrokeFromLetters(event.GetData(kStr)),
                              event.GetDataInt(kDisCnt));
}

void AddFurtherRanking(TLnxAbstractObject& result, int catId, int rank) {
  // Ids of 0 and less are ignored, and a group that already ranks the result, as its own CID or as
  // a CAT member, is not added a second time.
  if (catId <= 0 || RankInCat(result, catId)) return;
  // The CATS element made here is used as a collection; each call appends one CAT with the id and
  // the place.
  TLnxObject& cat = static_cast<TLnxCollection&>(result.GetOrCreateObject(kCats)).NewObject();
  cat.SetId(catId);
  cat.SetDataInt(kRank, rank);
}

std::optional<int> RankInCat(const TLnxAbstractObject& result, int catId) {
  // The result's own group is checked before the CAT members, and the first member with the id
  // answers.
  if (result.GetDataInt(kCid) == catId) return result.GetDataInt(kRank);
  for (const TLnxAbstractObject* cat : MembersOf(&result, kCats))
    if (IdOf(cat) == catId) return cat->GetDataInt(kRank);
  return std::nullopt;
}

int BestRank(const TLnxAbstractObject& result) {
  int best = result.GetDataInt(kRank);
  for (const TLnxAbstractObject* cat : MembersOf(&result, kCats))
    if (const int rank = cat->GetDataInt(kRank); rank > 0 && (best <= 0 || rank < best)) best = rank;
  return best;
}

}  // namespace legacy
