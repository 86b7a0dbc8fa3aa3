/*
 * Feeds the lines of a DSV list of format 6 or 7 into a TDsvMeet. Run reads every line in order,
 * upper-cases its keyword and calls the matching handler with the fields after it. Section and
 * event lines build periods and events, and age group lines record CAT ids in cats_. Result lines
 * create person or relay results and keep them in personResults_ and relayResults_ under
 * ResultKey, so later split, reaction and relay swimmer lines find the same result, as do repeated
 * result lines for other age groups. Round links are made once, before the first handled line that
 * is neither a section nor an event, and relay sexes are set after the last line.
 */
#include "import/dsv/dsv67_walk.h"

#include "base/qb_strings.h"
#include "import/dsv/dsv_fields.h"
#include "import/framework/lnx_legacy_values.h"

namespace dsv {

using namespace legacy;

namespace {

// "M" 0 men, "W" 1 women, anything else 2 mixed.
int GenderOfLetter(std::string_view letter) {
  // Comparison is on the upper-cased text, so "m" and "w" count as well; an empty letter gives 2.
  const std::string upper = qb::ToUpperAscii(letter);
  return upper == "M" ? 0 : upper == "W" ? 1 : 2;
}

// Zero or less and 9999 or more mean no bound, so OnAgeGroup leaves that year of birth at -1.
bool IsOpenBound(int value) { return value <= 0 || value >= 9999; }

// The reaction time as seconds ("0.76", "-0.05").
std::string ReactionText(std::string_view sign, std::int64_t time) {
  // Example: 760 ms prints as "0.76": seconds are ms / 1000 and hundredths are ms % 1000 / 10, so
  // the last millisecond digit is dropped. A value of 0 or less gives an empty text, which leaves
  // kRt unset. Only a sign that trims to "-" adds a minus.
  const std::int32_t ms = LegacyTimeToMilliseconds(time);
  if (ms <= 0) return {};
  return qb::Format("%s%d.%02d", qb::TrimView(sign) == "-" ? "-" : "", ms / 1000, ms % 1000 / 10);
}

}  // namespace

void TDsv67Walk::Run() {
  using Handler = void (TDsv67Walk::*)(std::string_view);
  // One handler per keyword; MELDEADRESSE and MELDESCHLUSS are handled above the table, and any
  // other keyword is skipped.
  static const std::pair<std::string_view, Handler> kHandlers[] = {
      {"ABSCHNITT", &TDsv67Walk::OnSection},
      {"WETTKAMPF", &TDsv67Walk::OnEvent},
      {"WERTUNG", &TDsv67Walk::OnAgeGroup},
      {"VEREIN", &TDsv67Walk::OnClub},
      {"MELDEGELD", &TDsv67Walk::OnFee},
      {"PNERGEBNIS", &TDsv67Walk::OnPersonResult},
      {"PNZWISCHENZEIT", &TDsv67Walk::OnPersonSplit},
      {"PNREAKTION", &TDsv67Walk::OnPersonReaction},
      {"STERGEBNIS", &TDsv67Walk::OnRelayResult},
      {"STAFFELPERSON", &TDsv67Walk::OnRelaySwimmer},
      {"STZWISCHENZEIT", &TDsv67Walk::OnRelaySplit},
  };
  // Set once LinkRounds has run, so it runs exactly once per Run.
  bool eventsLinked = false;
  for (size_t at = 0; at < reader_.Lines().size(); ++at) {
    const std::string& line = reader_.Lines()[at];
    // The reader gets the line index before any handler works on the line.
    reader_.ReportLine(static_cast<int>(at));
    // Keywords are matched upper-cased, so "verein" reaches the same handler as "VEREIN".
    const std::string keyword = qb::ToUpperAscii(LineKeyword(line));
    if (keyword == "MELDEADRESSE") TDsvMeet::AddContact(meet_.Competition(), LineFields(line));
    // The deadline is field 1; an unreadable date reaches SetDate as 0.
    if (keyword == "MELDESCHLUSS") SetDate(meet_.Competition(), kDeadline, DateOfText(Field(LineFields(line), 1)));
    for (const auto& [name, handler] : kHandlers) {
      if (keyword != name) continue;
      // Results name events by number; the rounds are linked once all events are there.
      if (!eventsLinked && keyword != "ABSCHNITT" && keyword != "WETTKAMPF") {
        // LinkRounds skips events whose PEID is already above 0. A WETTKAMPF line after this point
        // therefore keeps only the qualifying event its own fields 10 and 11 name.
        meet_.LinkRounds();
        eventsLinked = true;
      }
      (this->*handler)(LineFields(line));
    }
  }
  // Without any line beyond sections and events, the links are made after the last line.
  if (!eventsLinked) meet_.LinkRounds();
  // Relay sexes need every STAFFELPERSON line, so this runs only after the whole list.
  FinishRelays();
}

void TDsv67Walk::OnSection(std::string_view fields) {
  // A definition list gives admission, judges' meeting and start; a result list the start only.
  const bool definition = reader_.ListKind() == kEventDefinitionList;
  // A definition list carries the start time in field 5 and the relative flag in field 6; a result
  // list carries them in fields 3 and 4. Field 1 is the section number and field 2 its date.
  const int relative = definition ? 6 : 4;
  qb::TDateTime start = TimeOfDayOfText(Field(fields, definition ? 5 : 3));
  // A start given relative to the previous section is no time of day.
  if (qb::EqualsNoCaseAscii(Field(fields, relative), "J")) start = 0;
  meet_.AddPeriod(FieldInt(fields, 1, 0), DateOfText(Field(fields, 2)), start);
}

void TDsv67Walk::OnEvent(std::string_view fields) {
  // Field 3 names the section. An unknown number falls back to the first section, and an event
  // line before any section line makes section 1 with no date or time.
  TLnxObject* period = meet_.Period(FieldInt(fields, 3, 1));
  if (!period) period = &meet_.AddPeriod(1, 0, 0);
  // Field 4 is the relay count; missing, 0 or negative values count as 1, a single swimmer.
  const int relayCount = std::max(FieldInt(fields, 4, 1), 1);
  const int distance = FieldInt(fields, 5, 0);
  const std::string strokeLetter = Field(fields, 6);
  int stroke = StrokeOfText(strokeLetter);
  qbsw::TQbSwSwimStyle style(distance, stroke, relayCount);
  // A style without a known stroke keeps its event under the list's own words.
  if (stroke == 0)
    style = qbsw::TQbSwSwimStyle::FromAttributes(distance, relayCount, "", "", strokeLetter,
                                                 qb::Trim(Field(fields, 5) + " " + strokeLetter), 0);
  // Field 1 is the event number as text, field 8 the gender letter and field 2 the round letter.
  TLnxObject& event = meet_.AddEvent(*period, Field(fields, 1), style, GenderOfLetter(Field(fields, 8)),
                                     RoundTypeOfLetter(Field(fields, 2)));
  // A fee read from an earlier MELDEGELD line reaches events made later, and OnFee updates the
  // events already made, so the order of fee and event lines does not change the result.
  if (const double fee = relayCount > 1 ? relayFee_ : singleFee_; fee > 0) TDsvMeet::SetFee(event, kFee, fee);
  // The qualifying event, when the list names it.
  if (TLnxObject* previous = meet_.FindEvent(Field(fields, 10), RoundTypeOfLetter(Field(fields, 11))))
    if (!Field(fields, 10).empty() && previous != &event) event.SetDataInt(kPeid, previous->Id());
}

void TDsv67Walk::OnAgeGroup(std::string_view fields) {
  // Fields 1 and 2 are the event number and round; a line for an unknown event is dropped.
  TLnxObject* event = EventOf(fields, 1);
  if (!event) return;
  int min = FieldInt(fields, 5, 0), max = FieldInt(fields, 6, 0);
  int earliest = -1, latest = -1;  // years of birth
  // With AK the bounds are ages, turned into years of birth with the meet year, so the minimum age
  // gives the latest year. Example: with meet year Y, ages 10 to 12 give years Y-12 to Y-10. An
  // upper age of 99 or more, or no meet year yet, leaves that bound open.
  if (qb::EqualsNoCaseAscii(Field(fields, 4), "AK")) {
    if (!IsOpenBound(min) && meet_.MeetYear() > 0) latest = meet_.MeetYear() - min;
    if (!IsOpenBound(max) && max < 99 && meet_.MeetYear() > 0) earliest = meet_.MeetYear() - max;
  } else {
    // Otherwise the bounds are years already and are swapped when given high first.
    if (!IsOpenBound(min)) earliest = min;
    if (!IsOpenBound(max)) latest = max;
    if (earliest > 0 && latest > 0 && earliest > latest) std::swap(earliest, latest);
  }
  TLnxObject& cat = TDsvMeet::AddCat(*event, earliest, latest, Field(fields, 8));
  // The key joins the event id and the WERTUNG id from field 3, so CatOf finds this CAT for result
  // lines naming that age group.
  cats_[std::to_string(event->Id()) + "|" + Field(fields, 3)] = cat.Id();
}

void TDsv67Walk::OnClub(std::string_view fields) {
  // Fields 1 name, 2 code, 3 LSC, 4 nation.
  meet_.AddClub(Field(fields, 1), Field(fields, 2), Field(fields, 3), NationOfText(Field(fields, 4)));
}

void TDsv67Walk::OnFee(std::string_view fields) {
  const std::string type = qb::ToUpperAscii(Field(fields, 1));
  const double amount = ReadAmount(Field(fields, 2));
  // ReadAmount gives -1 for an unreadable amount, and the line is then ignored. A zero amount
  // still updates single, relay and per-event fees.
  if (amount < 0) return;
  if (type == "MELDEGELDPAUSCHALE" && amount > 0) {
    // A flat fee goes to the competition's fee element of type CLUB.
    TLnxAbstractElement* fee = meet_.Competition().FindChildWith(kFee, kAttrType, "CLUB", true);
    TDsvMeet::SetFee(*fee, amount);
  } else if (type == "EINZELMELDEGELD" || type == "STAFFELMELDEGELD") {
    const bool relay = type == "STAFFELMELDEGELD";
    (relay ? relayFee_ : singleFee_) = amount;
    // An event with kDisCnt above 1 counts as a relay; only events of the fee's kind are updated.
    for (TLnxObject* event : meet_.Events())
      if ((event->GetDataInt(kDisCnt) > 1) == relay) TDsvMeet::SetFee(*event, kFee, amount);
  } else if (type == "WKMELDEGELD") {
    const std::string round = Field(fields, 4);
    // Field 3 is the event number and field 4 the round; an empty round becomes "E", which
    // RoundTypeOfLetter turns into "TIM".
    if (TLnxObject* event = meet_.FindEvent(Field(fields, 3), RoundTypeOfLetter(round.empty() ? "E" : round)))
      TDsvMeet::SetFee(*event, kFee, amount);
  }
}

void TDsv67Walk::OnPersonResult(std::string_view fields) {
  TLnxObject* event = EventOf(fields, 1);
  if (!event) return;
  // A swimmer ranked in several age groups is listed once for each: one result, ranked in each.
  const std::string key = ResultKey(Field(fields, 8), Field(fields, 1), Field(fields, 2));
  if (auto found = personResults_.find(key); found != personResults_.end()) {
    AddRanking(*found->second, *event, fields);
    return;
  }
  // Fields 13 and 12 are the club code and name. Fields 6, 7, 9 and 10 are the name, license, sex
  // and year of birth.
  TLnxObject& club = meet_.ClubLookup(Field(fields, 13), Field(fields, 12));
  TLnxObject& person =
      meet_.PersonLookup(club, Field(fields, 6), Field(fields, 7), Field(fields, 9), Field(fields, 10));
  TLnxObject& result = meet_.NewResult(person, *event);
  // Time in field 14, remark in field 15.
  SetResultValues(result, *event, fields, 14);
  personResults_[key] = &result;
}

void TDsv67Walk::OnPersonSplit(std::string_view fields) {
  auto found = personResults_.find(ResultKey(Field(fields, 1), Field(fields, 2), Field(fields, 3)));
  if (found == personResults_.end()) return;
  // Field 4 is the distance and field 5 the time. For an unknown event a null pointer is passed,
  // which skips the check against the total distance.
  AddSplitBeforeEnd(*found->second, EventOf(fields, 2), FieldInt(fields, 4, 0), Field(fields, 5));
}

void TDsv67Walk::OnPersonReaction(std::string_view fields) {
  auto found = personResults_.find(ResultKey(Field(fields, 1), Field(fields, 2), Field(fields, 3)));
  if (found == personResults_.end()) return;
  // Field 4 is the sign and field 5 the time; an empty text leaves any stored reaction time as it
  // is.
  if (std::string text = ReactionText(Field(fields, 4), SwimTimeOfText(Field(fields, 5))); !text.empty())
    found->second->SetData(kRt, text);
}

void TDsv67Walk::OnRelayResult(std::string_view fields) {
  TLnxObject* event = EventOf(fields, 1);
  if (!event) return;
  // Field 7 is the relay's id.
  const std::string key = ResultKey(Field(fields, 7), Field(fields, 1), Field(fields, 2));
  if (auto found = relayResults_.find(key); found != relayResults_.end()) {
    AddRanking(*found->second.result, *event, fields);
    return;
  }
  TLnxObject& club = meet_.ClubLookup(Field(fields, 9), Field(fields, 8));
  // operator[] creates the entry. relayOrder_ keeps the order of first appearance, since the
  // unordered map has none, and FinishRelays uses it.
  TRelayResult& entry = relayResults_[key];
  // Field 6 is the relay number, at least 1; the time is in field 10 and the remark in field 11.
  entry.relay = &meet_.NewRelay(club, std::max(FieldInt(fields, 6, 1), 1));
  entry.result = &meet_.NewResult(*entry.relay, *event);
  SetResultValues(*entry.result, *event, fields, 10);
  relayOrder_.push_back(key);
}

void TDsv67Walk::OnRelaySwimmer(std::string_view fields) {
  auto found = relayResults_.find(ResultKey(Field(fields, 1), Field(fields, 2), Field(fields, 3)));
  if (found == relayResults_.end()) return;
  TRelayResult& entry = found->second;
  // The club is found among the relay's ancestors; without one the swimmer line is dropped.
  auto* club = static_cast<TLnxObject*>(entry.relay->Ancestor(kClub));
  if (!club) return;
  TLnxObject& person =
      meet_.PersonLookup(*club, Field(fields, 4), Field(fields, 5), Field(fields, 7), Field(fields, 8));
  TLnxObject& position = static_cast<TLnxCollection&>(entry.result->GetOrCreateObject(kPositions)).NewObject();
  // The leg from the file (the lines need not come in leg order); the count so far without one.
  const int leg = FieldInt(fields, 6, 0);
  // Example: a third swimmer line without a leg number gets 3, because two swimmers are already
  // stored.
  position.SetDataInt(kNum, leg > 0 ? leg : static_cast<int>(entry.swimmers.size()) + 1);
  position.SetDataInt(kPid, person.Id());
  // Kept for SetRelaySex in FinishRelays.
  entry.swimmers.push_back(&person);
}

void TDsv67Walk::OnRelaySplit(std::string_view fields) {
  auto found = relayResults_.find(ResultKey(Field(fields, 1), Field(fields, 2), Field(fields, 3)));
  if (found == relayResults_.end()) return;
  // Field 5 is the distance and field 6 the time.
  AddSplitBeforeEnd(*found->second.result, EventOf(fields, 2), FieldInt(fields, 5, 0), Field(fields, 6));
}

void TDsv67Walk::SetResultValues(TLnxObject& result, const TLnxObject& event, std::string_view fields,
                                 int timeField) const {
  const int rank = FieldInt(fields, 4, 0);
  // A rank of 0 or an unreadable rank becomes -1, unranked; field 5 is the status word.
  TDsvMeet::SetResultFields(result, rank > 0 ? rank : -1, Field(fields, 5), SwimTimeOfText(Field(fields, timeField)));
  // A WERTUNG id with no CAT gives 0 and sets no kCid.
  if (int cat = CatOf(event, Field(fields, 3)); cat > 0) result.SetDataInt(kCid, cat);
  if (std::string remark = Field(fields, timeField + 1); !remark.empty()) result.SetData(kComment, remark);
}

void TDsv67Walk::AddRanking(TLnxObject& result, const TLnxObject& event, std::string_view fields) const {
  const int rank = FieldInt(fields, 4, 0);
  // Only the rank is added; time, status and remark stay as the first line set them.
  AddFurtherRanking(result, CatOf(event, Field(fields, 3)), rank > 0 ? rank : -1);
}

void TDsv67Walk::AddSplitBeforeEnd(TLnxObject& result, const TLnxObject* event, int distance, std::string_view time) {
  const std::int64_t packed = SwimTimeOfText(time);
  // A distance of 0 or less, a missing time, or a distance at or beyond the event's total distance
  // ends here.
  if (distance <= 0 || packed <= 0 || (event && distance >= GetSwimStyle(*event).GetTotalDistance())) return;
  // Lists repeat the splits after every age group's line of a result: each distance once.
  if (TLnxAbstractObject* splits = result.FindObject(kSplits))
    if (splits->FindChildWith(kSplit, kAttrDis, std::to_string(distance), false)) return;
  TDsvMeet::AddSplit(result, distance, packed);
}

void TDsv67Walk::FinishRelays() {
  for (const std::string& key : relayOrder_) {
    // Every key in relayOrder_ was added to relayResults_ first, so operator[] only finds entries
    // here.
    TRelayResult& entry = relayResults_[key];
    TDsvMeet::SetRelaySex(*entry.relay, entry.swimmers);
  }
}

TLnxObject* TDsv67Walk::EventOf(std::string_view fields, int numberField) const {
  // The round letter is in the field after the event number; an empty one becomes "E", which maps
  // to "TIM".
  const std::string round = Field(fields, numberField + 1);
  return meet_.FindEvent(Field(fields, numberField), RoundTypeOfLetter(round.empty() ? "E" : round));
}

std::string TDsv67Walk::ResultKey(std::string_view id, std::string_view number, std::string_view round) {
  // Example: id "123", event "5" and round "f" give "123|5|F"; only the round is upper-cased.
  return std::string(id) + "|" + std::string(number) + "|" + qb::ToUpperAscii(round);
}

int TDsv67Walk::CatOf(const TLnxObject& event, std::string_view ageGroupId) const {
  auto found = cats_.find(std::to_string(event.Id()) + "|" + std::string(ageGroupId));
  // 0 means no CAT, since AddCat ids start at 1.
  return found == cats_.end() ? 0 : found->second;
}

}  // namespace dsv
