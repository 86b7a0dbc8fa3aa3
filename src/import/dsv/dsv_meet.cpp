/*
 * Turns DSV texts into values (strokes, swim styles, round types, dates, times, nations) and
 * builds the legacy meet tree of one competition: periods, events, clubs, persons, relays and
 * results. TDsvMeet keeps events_ in creation order for FindEvent and LinkRounds. It looks persons
 * up through persons_, so a repeated name in one club gives one person, and it hands out meet-wide
 * ids from its own counters for events, persons, relays and results. CAT ids count per event
 * instead.
 */
#include "import/dsv/dsv_meet.h"

#include <array>
#include <cmath>
#include <ctime>

#include "base/qb_strings.h"
#include "import/dsv/dsv_fields.h"
#include "import/framework/lnx_legacy_values.h"
#include "swim/qbsw_swim_time.h"

namespace dsv {

using namespace legacy;

namespace {

// Stroke texts by group; searched from the last group to the first.
struct TStrokeGroup {
  std::string_view texts;
  int stroke;
};
// Each code sits between "@" signs, so a search for "@XX@" cannot match across two codes.
constexpr std::array<TStrokeGroup, 6> kStrokeGroups = {{
    {"@CR@NL@FR@LI@FF@KR@", 1},
    {"@DE@DP@FL@SM@SS@BU@PA@", 4},
    {"@RÜ@DO@BA@RR@EP@CO@BK@", 2},
    {"@BR@BB@RA@", 3},
    {"@LA@VL@IM@MD@ME@4N@ES@ET@LL@", 5},
    {"@BS@KI@PE@", 1},
}};

// Round pairs (round, earlier round) tried in order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kRoundLinks = {
    {{"FIN", "SEM"}, {"FIN", "PRE"}, {"SEM", "PRE"}, {"SOF", "SEM"}, {"SOF", "PRE"}, {"SOS", "PRE"}}};

// The two-byte "ü" is upper-cased by replacement, so "rü" can match "RÜ" in the groups.
std::string UpperText(std::string_view text) { return qb::ReplaceAll(qb::ToUpperAscii(text), "ü", "Ü"); }

int IntOr(std::string_view text, int fallback) {
  int value = 0;
  return qb::TryParseInt(text, value) ? value : fallback;
}

}  // namespace

int StrokeOfText(std::string_view text) {
  std::string upper = UpperText(qb::TrimView(text));
  if (upper.empty()) return 0;
  // A one-letter text is doubled: "F" searches for "@FF@".
  if (upper.size() == 1) upper += upper;
  const std::string needle = "@" + upper + "@";
  // Searching from the last group down, the first group that holds the text gives the stroke.
  for (size_t i = kStrokeGroups.size(); i-- > 0;)
    if (kStrokeGroups[i].texts.find(needle) != std::string_view::npos) return kStrokeGroups[i].stroke;
  return 0;
}

qbsw::TQbSwSwimStyle SwimStyleOfText(std::string_view text) {
  // Example: "4*100 L" becomes "4x100 L". The count 4 comes from before the "x", then "100" and
  // "L" are split at spaces and "x"; the doubled "LL" gives stroke 5.
  std::string style = qb::ReplaceAll(qb::TrimView(text), "*", "x");
  // A relay: the count stands before the "x".
  const size_t x = style.find_first_of("xX");
  // An unreadable count counts as 1.
  const int count = x == std::string::npos ? 1 : IntOr(qb::TrimView(std::string_view(style).substr(0, x)), 1);
  const std::vector<std::string> words =
      SplitWords(style.substr(x == std::string::npos ? 0 : x + 1), x == std::string::npos ? " " : " xX");
  const int distance = !words.empty() ? IntOr(words[0], 0) : 0;
  const int stroke = words.size() > 1 ? StrokeOfText(words[1]) : 0;
  // Without a known stroke the distance becomes 0 as well.
  return qbsw::TQbSwSwimStyle(stroke == 0 ? 0 : distance, stroke, count);
}

std::string_view RoundTypeOfLetter(std::string_view letter) {
  const std::string upper = qb::ToUpperAscii(qb::TrimView(letter));
  if (upper == "A") return "SOF";
  if (upper == "F") return "FIN";
  if (upper == "V") return "PRE";
  if (upper == "Z") return "SEM";
  return "TIM";
}

qb::TDateTime DateOfText(std::string_view text) {
  const std::vector<std::string> parts = qb::Split(qb::TrimView(text), '.');
  if (parts.size() != 3) return 0;
  int day = 0, month = 0, year = 0;
  if (!qb::TryParseInt(parts[0], day) || !qb::TryParseInt(parts[1], month) || !qb::TryParseInt(parts[2], year))
    return 0;
  // A two-digit year: "05" gives 2005 and "51" gives 1951.
  if (parts[2].size() <= 2) year += year <= 50 ? 2000 : 1900;
  qb::TDateTime date = 0;
  return qb::TryEncodeDate(year, month, day, date) ? date : 0;
}

qb::TDateTime TimeOfDayOfText(std::string_view text) {
  const std::vector<std::string> parts = qb::Split(qb::TrimView(text), ':');
  int hour = 0, minute = 0;
  qb::TDateTime time = 0;
  // Parts after the minutes are ignored.
  if (parts.size() < 2 || !qb::TryParseInt(parts[0], hour) || !qb::TryParseInt(parts[1], minute)) return 0;
  return qb::TryEncodeTime(hour, minute, 0, 0, time) ? time : 0;
}

std::int64_t SwimTimeOfText(std::string_view text) {
  const std::int32_t time = qbsw::TextToSwimTime(qb::TrimView(text));
  // An invalid swim time gives 0, which the callers treat as no time.
  return qbsw::IsValidSwimTime(time) ? qbsw::SwimTimeToLegacy(time) : 0;
}

std::string NationOfText(std::string_view text) {
  const std::string upper = qb::ToUpperAscii(qb::TrimView(text));
  if (upper == "D") return "GER";
  if (upper == "CH") return "SUI";
  if (upper == "NL") return "NED";
  if (upper == "DK") return "DEN";
  return upper;
}

TLnxObject& TDsvMeet::AddPeriod(int num, qb::TDateTime date, qb::TDateTime time) {
  TLnxObject& period = static_cast<TLnxCollection&>(competition_.GetOrCreateObject(kPeriods)).NewObject();
  period.SetDataInt(kNum, num);
  SetDate(period, kDate, date);
  SetTimeOfDay(period, kTime, time);
  period.GetOrCreateObject(kEvents);
  // Each dated period overwrites the meet year, so the last dated section line sets it.
  if (date != 0) meetYear_ = qb::DecodeDate(date).year;
  return period;
}

TLnxObject* TDsvMeet::Period(int num) const {
  std::vector<TLnxAbstractObject*> periods = MembersOf(&competition_, kPeriods);
  for (TLnxAbstractObject* period : periods)
    if (period->GetDataInt(kNum) == num) return static_cast<TLnxObject*>(period);
  // An unmatched number falls back to the first period; with no periods the result is null.
  return periods.empty() ? nullptr : static_cast<TLnxObject*>(periods.front());
}

TLnxObject& TDsvMeet::AddEvent(TLnxObject& period, const std::string& num, const qbsw::TQbSwSwimStyle& style,
                               int gender, std::string_view type) {
  TLnxObject& event = static_cast<TLnxCollection&>(period.GetOrCreateObject(kEvents)).NewObject();
  // Ids start at 1. PEID -1 means no earlier round until the event line or LinkRounds sets one.
  event.SetId(++lastEventId_);
  event.SetData(kNum, num);
  event.SetDataInt(kPeid, -1);
  SetSwimStyle(event, gender, style);
  event.SetData(kType, type);
  events_.push_back(&event);
  return event;
}

TLnxObject* TDsvMeet::FindEvent(std::string_view num, std::string_view type) const {
  for (TLnxObject* event : events_)
    if (event->GetData(kNum) == num && event->GetData(kType) == type) return event;
  return nullptr;
}

void TDsvMeet::LinkRounds() {
  for (TLnxObject* event : events_) {
    const std::string type = event->GetData(kType);
    const qbsw::TQbSwSwimStyle style = GetSwimStyle(*event);
    for (const auto& [round, earlier] : kRoundLinks) {
      // Once a pair links the event its PEID is above 0, so later pairs skip it. A final therefore
      // looks for a semi-final before a preliminary.
      if (round != type || event->GetDataInt(kPeid) > 0) continue;
      // First try: the same event number in the earlier round.
      TLnxObject* previous = FindEvent(event->GetData(kNum), earlier);
      if (!previous) {
        int num = 0;
        // Second try: the number minus 100 (final 105, heat 5), kept only with an equal swim
        // style.
        if (qb::TryParseInt(event->GetData(kNum), num)) previous = FindEvent(std::to_string(num - 100), earlier);
        if (previous && !GetSwimStyle(*previous).Equals(style)) previous = nullptr;
      }
      // Last try: the first earlier-round event with the same sex and swim style.
      for (size_t i = 0; !previous && i < events_.size(); ++i)
        if (events_[i]->GetData(kType) == earlier && events_[i]->GetData(kSex) == event->GetData(kSex) &&
            GetSwimStyle(*events_[i]).Equals(style))
          previous = events_[i];
      if (previous) event->SetDataInt(kPeid, previous->Id());
    }
  }
}

TLnxObject& TDsvMeet::AddClub(const std::string& name, const std::string& code, const std::string& lsc,
                              const std::string& nation) {
  TLnxObject& club = clubs_.NewObject();
  club.SetData(kName, name);
  // The codes "0000", "9999" and "0" are treated as no code.
  if (!code.empty() && code != "0000" && code != "9999" && code != "0") club.SetData(kCode, code);
  std::string region = qb::Trim(lsc);
  int number = 0;
  if (nation == "GER" && qb::TryParseInt(region, number)) {
    // Example: German region "3" becomes "03", and "0" or "00" is dropped; other nations keep the
    // trimmed text.
    if (number >= 1 && number <= 9) region = qb::Format("%.2d", number);
    if (number == 0) region.clear();
  }
  if (!region.empty()) club.SetData(kLsc, region);
  if (!nation.empty()) club.SetData(kNation, nation);
  // Empty PERSONS and RELAYS are made up front.
  club.GetOrCreateObject(kPersons);
  club.GetOrCreateObject(kRelays);
  return club;
}

TLnxObject& TDsvMeet::ClubLookup(const std::string& code, const std::string& name) {
  const bool hasCode = !code.empty() && code != "0000" && code != "0" && code != "9999";
  for (TLnxAbstractObject* club : MembersOf(&competition_, kClubs)) {
    if (hasCode ? qb::EqualsNoCaseAscii(club->GetData(kCode), code) : club->GetData(kName) == name)
      return static_cast<TLnxObject&>(*club);
  }
  // A club made here is German and has no LSC.
  return AddClub(name, hasCode ? code : "", "", "GER");
}

TLnxObject& TDsvMeet::PersonLookup(TLnxObject& club, std::string_view fullName, const std::string& license,
                                   std::string_view sex, std::string_view yearOfBirth) {
  const size_t comma = fullName.find(',');
  const std::string last = qb::Trim(fullName.substr(0, comma));
  // Without a comma the whole name is the last name.
  const std::string first = comma == std::string_view::npos ? std::string() : qb::Trim(fullName.substr(comma + 1));
  int year = IntOr(qb::TrimView(yearOfBirth), 0);
  if (year > 0 && year < 100) year += 1900;
  // Any sex other than "M" counts as female.
  const std::string sexText = qb::EqualsNoCaseAscii(qb::TrimView(sex), "M") ? "M" : "F";
  // The key begins with the club's address, so the same name in two clubs gives two persons; names
  // compare upper-cased.
  const std::string key = qb::Format("%p|", static_cast<void*>(&club)) + UpperText(last) + "|" + UpperText(first) +
                          "|" + std::to_string(year) + "|" + sexText;
  if (auto found = persons_.find(key); found != persons_.end()) return *found->second;

  TLnxObject& person = static_cast<TLnxCollection&>(club.GetOrCreateObject(kPersons)).NewObject();
  person.SetId(++lastPersonId_);
  person.SetData(kName, last);
  person.SetData(kFName, first);
  if (year > 0) person.SetDataInt(kYob, year);
  // Placeholder licenses "999999", "000000" and "0" are not stored.
  if (!license.empty() && license != "999999" && license != "000000" && license != "0")
    person.SetData(kLicense, license);
  person.SetData(kSex, sexText);
  person.GetOrCreateObject(kResults);
  person.GetOrCreateObject(kEntries);
  persons_.emplace(key, &person);
  return person;
}

TLnxObject& TDsvMeet::NewRelay(TLnxObject& club, int num) {
  TLnxObject& relay = static_cast<TLnxCollection&>(club.GetOrCreateObject(kRelays)).NewObject();
  relay.SetId(++lastRelayId_);
  relay.SetDataInt(kNum, num);
  relay.GetOrCreateObject(kResults);
  relay.GetOrCreateObject(kEntries);
  return relay;
}

TLnxObject& TDsvMeet::NewResult(TLnxObject& owner, const TLnxObject& event) {
  TLnxObject& result = static_cast<TLnxCollection&>(owner.GetOrCreateObject(kResults)).NewObject();
  result.SetId(++lastResultId_);
  result.SetDataInt(kEid, event.Id());
  return result;
}

void TDsvMeet::SetResultFields(TLnxObject& result, int rank, std::string_view status, std::int64_t time) {
  result.SetDataInt(kRank, rank);
  const std::string word = qb::ToUpperAscii(qb::TrimView(status));
  std::string code;
  // DS gives DQ, NA and AB give DNS, AU gives DNF; any other word sets no CODE.
  if (word == "DS") code = "DQ";
  if (word == "NA" || word == "AB") code = "DNS";
  if (word == "AU") code = "DNF";
  if (!code.empty()) result.SetData(kCode, code);
  // A time with a status code gets the "I" prefix, and one without gets kPrefixResult; a time of 0
  // is not stored.
  if (time > 0) SetSwimTime(result, kTime, code.empty() ? kPrefixResult : kPrefixI, time);
}

TLnxObject& TDsvMeet::AddCat(TLnxObject& event, int min, int max, const std::string& name) {
  auto& cats = static_cast<TLnxCollection&>(event.GetOrCreateObject(kCats));
  TLnxObject& cat = cats.NewObject();
  // The id is the count of the event's CATs after adding, so they run 1, 2, ... within each event.
  cat.SetId(static_cast<int>(cats.Children().size()));
  cat.SetDataInt(kMin, min);
  cat.SetDataInt(kMax, max);
  if (!name.empty()) cat.SetData(kName, name);
  return cat;
}

void TDsvMeet::SetFee(TLnxAbstractObject& node, TLnxKind kind, double amount) {
  SetFee(node.GetOrCreateData(kind), amount);
}

void TDsvMeet::SetFee(TLnxAbstractElement& fee, double amount) {
  auto& data = static_cast<TLnxDataElement&>(fee);
  data.SetAttribute(kAttrCurrency, "EUR");
  // Stored in rounded cents: 12.5 becomes "1250".
  data.SetText(std::to_string(std::llround(amount * 100)));
}

void TDsvMeet::AddContact(TLnxAbstractObject& owner, std::string_view fields) {
  auto& contact = static_cast<TLnxAbstractObject&>(*owner.AddChild(NewNode(kContact)));
  // Field 5 is not read.
  const std::pair<int, TLnxKind> parts[] = {{1, kName},  {2, kStreet}, {3, kZip},  {4, kPlace},
                                            {6, kPhone}, {7, kFax},    {8, kEmail}};
  for (const auto& [field, kind] : parts)
    if (std::string text = Field(fields, field); !text.empty()) contact.SetData(kind, text);
}

void TDsvMeet::AddSplit(TLnxObject& result, int distance, std::int64_t time) {
  auto& splits = static_cast<TLnxCollection&>(result.GetOrCreateObject(kSplits));
  auto& split = static_cast<TLnxDataElement&>(splits.NewMember());
  split.SetAttribute(kAttrDis, std::to_string(distance));
  // Each split is a member of SPLITS with its distance as an attribute and the time as text.
  split.SetText(LegacyTimeToText(kPrefixResult, time));
}

void TDsvMeet::SetRelaySex(TLnxObject& relay, const std::vector<TLnxObject*>& swimmers) {
  int men = 0, women = 0;
  // Every swimmer whose SEX is not "M" counts as female.
  for (const TLnxObject* swimmer : swimmers) (swimmer->GetData(kSex) == "M" ? men : women)++;
  const int count = static_cast<int>(swimmers.size());
  // With no swimmers the sex is "X".
  relay.SetData(kSex, count > 0 && men == count ? "M" : count > 0 && women == count ? "F" : "X");
}

}  // namespace dsv
