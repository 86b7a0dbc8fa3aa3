/*
 * Converts a DSV list into a Lenex document. Convert reads and decodes the file, ConvertText
 * prepares reader_ and starts the document, and ReadMeet builds meet_, the TDsvMeet that every
 * later step writes through. Lists of format 6 and 7 are handed to TDsv67Walk; the free-text
 * formats 4 and 5 go on with ReadSections, ReadEvents and one conversion per list kind. The order
 * matters: periods must exist before events are placed in them, and events before results, entries
 * or fees look them up by number and round. reader_'s current line is the cursor all steps share:
 * loops continue from Current() + 1 after each Find.
 */
#include "import/dsv/vnt_lenex_converter_dsv45.h"

#include <stdexcept>

#include "base/qb_strings.h"
#include "frame/language/language_manager.h"
#include "import/dsv/dsv67_walk.h"
#include "import/dsv/dsv_fields.h"
#include "import/dsv/dsv_source.h"
#include "import/framework/lnx_legacy_values.h"
#include "import/framework/open_converted.h"
#include "swim/qbsw_swim_time.h"

namespace dsv {

using namespace legacy;

namespace {

// Remark lines give their first field to the latest result as its comment.
bool IsRemark(std::string_view keyword) { return keyword == "DSBEM" || keyword == "REKORD"; }

// Trims and parses; text that is not a number gives fallback.
int IntOr(std::string_view text, int fallback) {
  int value = 0;
  return qb::TryParseInt(qb::TrimView(text), value) ? value : fallback;
}

// Positions past the end read as empty text, so callers can index past the end of short lines.
std::string FieldText(const std::vector<std::string_view>& fields, size_t position) {
  return position < fields.size() ? std::string(fields[position]) : std::string();
}

}  // namespace

// "AK" plus an age counts back from meetYear: "AK 30" gives max = meetYear - 30 and min = max - 4,
// while "AK 80+" leaves min open at -1.
TDsvAgeClass AgeClassOfText(std::string_view text, int meetYear) {
  const std::vector<std::string> words = SplitWords(text, " :-");
  auto wordAt = [&words](size_t i) { return i < words.size() ? words[i] : std::string(); };
  TDsvAgeClass bounds;
  if (qb::EqualsNoCaseAscii(wordAt(0), "AK")) {
    const std::string age = wordAt(1);
    const bool andOlder = age.find('+') != std::string::npos;
    bounds.max = meetYear - IntOr(qb::ReplaceAll(age, "+", ""), 0);
    bounds.min = andOlder ? -1 : bounds.max - 4;
    return bounds;
  }
  // Otherwise the second and third words are the bounds: a 0 lower bound becomes -1, a single
  // number sets both bounds, and an upper bound of 9999 or 0 resets both to the default.
  bounds.min = IntOr(wordAt(1), -1);
  if (bounds.min == 0) bounds.min = -1;
  bounds.max = words.size() > 2 ? IntOr(wordAt(2), -1) : bounds.min;
  // 9999 and 0 stand for "no bound": the class is open.
  if (bounds.max == 9999 || bounds.max == 0) bounds = TDsvAgeClass{};
  return bounds;
}

void TVntLenexConverterDSV45::Convert(const std::string& file) {
  // An unreadable file converts as empty text, which ConvertText reports as having no list.
  const std::optional<std::string> bytes = ReadDsvBytes(file);
  ConvertText(bytes ? DsvTextToUtf8(*bytes, encodingName_) : std::string());
}

void TVntLenexConverterDSV45::ConvertText(std::string_view text) {
  reader_.Prepare(text);
  // The walks tell the lines they have come to.
  Progress().SetTotal(static_cast<std::int64_t>(reader_.Lines().size()));
  reader_.SetProgress(&Progress());
  // Apart from the message, nothing is added to the document when no list kind was found.
  if (reader_.ListKind() == kNoList) {
    Document().AddMessage(frame::Language().Texts().LookupText("#QB.DsvNoList"), 0, false);
    return;
  }
  // Lists of format 6 and 7 name the program that wrote them.
  const std::string maker = reader_.IsLineFormat() ? reader_.Find("ERZEUGER", 0, 0).value_or("") : "";
  const std::string software = Field(maker, 1);
  // Field 1 of ERZEUGER is the software name, "?" when absent (as for every free-text list); field
  // 2 is passed along with it.
  StartDocument(software.empty() ? "?" : software, Field(maker, 2), "Format " + reader_.FormatVersion());
  ReadMeet();
  if (reader_.IsLineFormat()) {
    TDsv67Walk(reader_, *meet_).Run();
    return;
  }
  ReadSections();
  ReadEvents();
  // kNoList has already returned above, so default handles only the event definition list.
  switch (reader_.ListKind()) {
    case kClubEntryList:
      ConvertClubEntryList();
      break;
    case kClubResultList:
      ConvertClubResultList();
      break;
    case kEventResultList:
      ConvertEventResultList();
      break;
    default:
      ConvertEventDefinitionList();
  }
}

void TVntLenexConverterDSV45::ReadMeet() {
  const std::string meet = reader_.Find("VERANSTALTUNG", 0, 0).value_or("");
  // VERANSTALTUNG: field 1 is the name, field 2 the place, field 3 the pool length ("25" gives
  // course 2, anything else 1) and field 4 the timing.
  TLnxObject& competition = AddCompetition(Field(meet, 1), Field(meet, 3) == "25" ? 2 : 1);
  competition.SetData(kPlace, Field(meet, 2));
  // Lists of format 6 and 7 name the host's nation.
  std::string nation = reader_.IsLineFormat() ? Field(reader_.Find("AUSRICHTER", 0, 0).value_or(""), 6) : "";
  // A missing nation falls back to "GER".
  competition.SetData(kNation, nation.empty() ? "GER" : NationOfText(nation));
  competition.SetData(kTi, qb::EqualsNoCaseAscii(Field(meet, 4), "AUTOMATISCH") ? "A" : "M1");
  if (reader_.ListKind() == kEventDefinitionList)
    if (auto deadline = reader_.Find("MELDESCHLUSS", 0, 1)) SetDate(competition, kDeadline, DateOfText(*deadline));
  // meet_ exists only from here on; ReadSections and every later step depend on it.
  meet_ = std::make_unique<TDsvMeet>(competition, *Clubs());
}

void TVntLenexConverterDSV45::ReadSections() {
  for (int start = 0; auto fields = reader_.Find("ABSCHNITT", start, 0); start = reader_.Current() + 1) {
    int num = 0;
    // A section number that does not parse stops the whole conversion with an exception naming the
    // field.
    if (!qb::TryParseInt(Field(*fields, 1), num)) throw std::runtime_error("ABSCHNITT: " + Field(*fields, 1));
    meet_->AddPeriod(num, DateOfText(Field(*fields, 2)), TimeOfDayOfText(Field(*fields, 3)));
  }
}

void TVntLenexConverterDSV45::ReadEvents() {
  // Club entry lists have no round field, so each later field sits one place earlier: the period
  // is field 2 instead of 3, the style field 3 instead of 4, and every event is a timed final
  // ("TIM").
  const bool rounds = reader_.ListKind() != kClubEntryList;
  const int offset = rounds ? 0 : -1;
  for (int start = 0; auto fields = reader_.Find("WETTKAMPF", start, 0); start = reader_.Current() + 1) {
    const std::string styleText = Field(*fields, 4 + offset);
    const qbsw::TQbSwSwimStyle style = SwimStyleOfText(styleText);
    // Events whose style text gives no distance are skipped.
    if (style.GetDistance() == 0) continue;
    TLnxObject* period = meet_->Period(FieldInt(*fields, 3 + offset, 1));
    // An unknown period number puts the event into a new period 1 without a date or time.
    if (!period) period = &meet_->AddPeriod(1, 0, 0);
    const size_t blank = styleText.find_last_of(' ');
    // The sex is the last blank-separated word of the style text: "M" gives 0, "W" gives 1, and
    // anything else, including text with no blank, gives 2.
    const std::string gender = qb::ToUpperAscii(blank == std::string::npos ? "" : styleText.substr(blank + 1));
    meet_->AddEvent(*period, Field(*fields, 1), style,
                    gender == "M"   ? 0
                    : gender == "W" ? 1
                                    : 2,
                    rounds ? RoundTypeOfLetter(Field(*fields, 2)) : "TIM");
  }
  // Rounds are linked once every event exists.
  meet_->LinkRounds();
}

TLnxObject& TVntLenexConverterDSV45::ReadClub(int line) {
  const std::vector<std::string>& lines = reader_.Lines();
  const std::string name = Field(LineFields(lines[line]), 1);
  std::string code, lsc, nation;
  bool haveCode = false, haveLsc = false, haveNation = false;
  // Scans up to the next VEREIN line, taking the first VNKENNZAHL (read only in format 5), LSV and
  // NATION found; other lines in between are passed over.
  for (size_t i = line + 1; i < lines.size() && !HasKeyword(lines[i], "VEREIN"); ++i) {
    const std::string value = Field(LineFields(lines[i]), 1);
    if (!haveCode && reader_.FormatVersion() == "5" && HasKeyword(lines[i], "VNKENNZAHL"))
      code = value, haveCode = true;
    if (!haveLsc && HasKeyword(lines[i], "LSV")) lsc = value, haveLsc = true;
    if (!haveNation && HasKeyword(lines[i], "NATION")) nation = value, haveNation = true;
  }
  nation = NationOfText(nation);
  // An empty nation becomes "GER".
  return meet_->AddClub(name, code, lsc, nation.empty() ? "GER" : nation);
}

TLnxObject& TVntLenexConverterDSV45::TimedEvent(std::string_view number) const {
  TLnxObject* event = meet_->FindEvent(qb::TrimView(number), "TIM");
  // An unknown event number ends the conversion with an exception.
  if (!event) throw std::runtime_error("WK " + std::string(number));
  return *event;
}

void TVntLenexConverterDSV45::SetResult(TLnxObject& result, std::string_view statusOrRank,
                                        const std::vector<std::string_view>& fields) {
  // A rank that parses is stored as the rank; any other text becomes the status and the rank stays
  // -1. The time is the second-to-last field, or empty with fewer than two fields.
  const int rank = IntOr(statusOrRank, -1);
  const std::string time = fields.size() >= 2 ? std::string(fields[fields.size() - 2]) : std::string();
  TDsvMeet::SetResultFields(result, rank, rank == -1 ? statusOrRank : "", SwimTimeOfText(time));
}

void TVntLenexConverterDSV45::AddSplitAt(TLnxObject& result, int total, const std::vector<std::string_view>& fields,
                                         size_t position, int distance) {
  // The time at the full distance counts as a split only after others.
  const std::int64_t time = SwimTimeOfText(FieldText(fields, position));
  // Zero or unparsed times add nothing, and the full-distance time is added only when other splits
  // exist, so a result whose only time is the final one gets no splits.
  if (time <= 0 || (distance == total && !result.HasChild(kSplits))) return;
  TDsvMeet::AddSplit(result, distance, time);
}

void TVntLenexConverterDSV45::AddIndividualSplits(TLnxObject& result, const TLnxObject& event, size_t first,
                                                  const std::vector<std::string_view>& fields) {
  const int distance = event.GetDataInt(kDis);
  // No splits without a final time, or for 50 m or less. Splits run from position first: a 200
  // reads 50, 100 and 200 from first, first+1 and first+2.
  if (GetSwimTime(result, kTime, kPrefixAny) <= 0 || distance <= 50) return;
  const int total = GetSwimStyle(event).GetTotalDistance();
  AddSplitAt(result, total, fields, first, 50);
  for (int i = 1; i <= distance / 100; ++i) AddSplitAt(result, total, fields, first + i, i * 100);
}

void TVntLenexConverterDSV45::AddRelaySplits(TLnxObject& result, const TLnxObject& event, size_t first,
                                             const std::vector<std::string_view>& fields) {
  if (GetSwimTime(result, kTime, kPrefixAny) <= 0) return;
  const int leg = event.GetDataInt(kDis);
  // The total distance is leg length times the number of legs, with at least one leg.
  const int total = std::max(event.GetDataInt(kDisCnt), 1) * leg;
  // With 50 m legs every 50 is a split, so 4×50 reads 50 to 200 from first to first+3. Longer legs
  // give 50 and then every 100, so 4×100 reads 50, then 100 to 400, from first to first+4.
  if (leg <= 50) {
    for (int i = 0; i < total / 50; ++i) AddSplitAt(result, total, fields, first + i, (i + 1) * 50);
    return;
  }
  AddSplitAt(result, total, fields, first, 50);
  for (int i = 1; i <= total / 100; ++i) AddSplitAt(result, total, fields, first + i, i * 100);
}

void TVntLenexConverterDSV45::ConvertClubResultList() {
  std::string keyword, fields;
  // Each VEREIN line opens a walk with Next. A line the walk does not handle is stepped Back over,
  // so the next Find from Current() + 1 starts at that very line.
  for (int start = 0; reader_.Find("VEREIN", start, 0); start = reader_.Current() + 1) {
    TLnxObject& club = ReadClub(reader_.Current());
    while (reader_.Next(keyword, fields)) {
      // ReadClub has already read the club's detail lines.
      if (keyword == "VNKENNZAHL" || keyword == "LSV" || keyword == "NATION") continue;
      if (keyword == "PNERGEBNIS") {
        TLnxObject& person =
            meet_->PersonLookup(club, Field(fields, 1), Field(fields, 2), Field(fields, 3), Field(fields, 4));
        TLnxObject* result = nullptr;
        while (reader_.Next(keyword, fields)) {
          // Each WK line after PNERGEBNIS is a result of that person; the latest result is kept so
          // that a remark line can comment it.
          if (keyword == "WK") {
            AddPersonResult(person, fields);
            result = MembersOf(&person, kResults).empty()
                         ? nullptr
                         : static_cast<TLnxObject*>(MembersOf(&person, kResults).back());
          } else if (IsRemark(keyword)) {
            if (result) result->SetData(kComment, Field(fields, 1));
          } else {
            // A line outside the person's block is handed back to the club loop.
            reader_.Back();
            break;
          }
        }
      } else if (keyword == "STERGEBNIS") {
        TLnxObject& relay = meet_->NewRelay(club, IntOr(Field(fields, 1), 1));
        while (reader_.Next(keyword, fields)) {
          if (keyword == "WK") {
            AddRelayResult(club, relay, fields);
          } else if (IsRemark(keyword)) {
            // A remark after a relay result goes to that relay's latest result; before any result
            // it is dropped.
            std::vector<TLnxAbstractObject*> results = MembersOf(&relay, kResults);
            if (!results.empty()) results.back()->SetData(kComment, Field(fields, 1));
          } else {
            reader_.Back();
            break;
          }
        }
      } else {
        // Any other keyword ends the club, e.g. the next VEREIN line, which the outer Find then
        // finds at Current() + 1.
        reader_.Back();
        break;
      }
    }
  }
}

void TVntLenexConverterDSV45::AddPersonResult(TLnxObject& person, std::string_view fields) {
  // Result lines for an event the list does not define are dropped. Field 3 holds the rank or
  // status, and the splits start at part 3, which is field 4.
  TLnxObject* event = meet_->FindEvent(Field(fields, 1), RoundTypeOfLetter(Field(fields, 2)));
  if (!event) return;
  const std::vector<std::string_view> parts = SplitFields(fields);
  TLnxObject& result = meet_->NewResult(person, *event);
  SetResult(result, Field(fields, 3), parts);
  AddIndividualSplits(result, *event, 3, parts);
}

void TVntLenexConverterDSV45::AddRelayResult(TLnxObject& club, TLnxObject& relay, std::string_view fields) {
  TLnxObject* event = meet_->FindEvent(Field(fields, 1), RoundTypeOfLetter(Field(fields, 2)));
  if (!event) return;
  const std::vector<std::string_view> parts = SplitFields(fields);
  // The swimmers stand at the end in blocks of five fields, the third of which is the sex.
  auto isSex = [&parts](int n) {
    return n >= 1 && n <= static_cast<int>(parts.size()) && (parts[n - 1] == "M" || parts[n - 1] == "W");
  };
  // Counts blocks back from the end. The sex test looks at field swimmersFrom - 3, so the last
  // block is taken to end one field before the last part. With 16 parts and sexes at parts[12] and
  // parts[7], swimmersFrom goes 16, 11, 6: the result fields are parts 0 to 4 and the swimmers are
  // parts 5–9 and 10–14.
  int swimmersFrom = static_cast<int>(parts.size());
  while (isSex(swimmersFrom - 3)) swimmersFrom -= 5;
  // Only the fields before the swimmers feed rank, time and splits, so split positions past them
  // read as empty.
  const std::vector<std::string_view> resultParts(parts.begin(), parts.begin() + std::max(swimmersFrom - 1, 0));
  TLnxObject& result = meet_->NewResult(relay, *event);
  SetResult(result, Field(fields, 3), resultParts);
  AddRelaySplits(result, *event, 3, resultParts);
  std::vector<TLnxObject*> swimmers;
  // Each full block of five makes one swimmer, numbered from 1 in reading order; the block's first
  // four fields go to PersonLookup.
  for (size_t at = std::max(swimmersFrom, 1) - 1; at + 5 <= parts.size(); at += 5) {
    TLnxObject& person = meet_->PersonLookup(club, parts[at], std::string(parts[at + 1]), parts[at + 2], parts[at + 3]);
    TLnxObject& position = static_cast<TLnxCollection&>(result.GetOrCreateObject(kPositions)).NewObject();
    position.SetDataInt(kNum, static_cast<int>(swimmers.size()) + 1);
    position.SetDataInt(kPid, person.Id());
    swimmers.push_back(&person);
  }
  // The relay's sex is set from the swimmers found.
  TDsvMeet::SetRelaySex(relay, swimmers);
}

void TVntLenexConverterDSV45::ConvertEventResultList() {
  // All clubs are created first so that the result lines can find them.
  for (int start = 0; reader_.Find("VEREIN", start, 0); start = reader_.Current() + 1) ReadClub(reader_.Current());
  const std::vector<std::string>& lines = reader_.Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!HasKeyword(lines[i], "WK")) continue;
    std::vector<std::string> block{lines[i]};
    // A block is a WK line plus the lines after it, up to the next WK line or the end mark.
    while (i + 1 < lines.size() && !HasKeyword(lines[i + 1], "WK") &&
           !qb::StartsWithNoCaseAscii(lines[i + 1], "DATEIENDE"))
      block.push_back(lines[++i]);
    ConvertEventBlock(std::move(block));
  }
}

void TVntLenexConverterDSV45::ConvertEventBlock(std::vector<std::string> lines) {
  const std::string_view head = LineFields(lines.front());
  // A block for an unknown event is skipped whole.
  TLnxObject* event = meet_->FindEvent(Field(head, 1), RoundTypeOfLetter(Field(head, 2)));
  if (!event) return;
  // Result lines broken in two by the writing program ("WM" in the fourth field of the first).
  auto isRemark = [](const std::string& line) { return HasKeyword(line, "DSBEM") || HasKeyword(line, "REKORD"); };
  if (lines.size() > 2 && Field(lines[1], 4).find("WM") != std::string::npos &&
      Field(lines[2], 4).find("WM") == std::string::npos)
    for (size_t i = 1; i + 1 < lines.size(); ++i)
      if (!isRemark(lines[i])) {
        lines[i] += lines[i + 1];
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      }

  const bool format5 = reader_.FormatVersion() == "5";
  // More than one leg marks a relay event.
  const bool relayEvent = event->GetDataInt(kDisCnt) > 1;
  TLnxObject* result = nullptr;
  TLnxObject* relay = nullptr;
  TLnxObject* relayClub = nullptr;
  std::vector<TLnxObject*> swimmers;
  auto finishRelay = [&] {
    if (relay) TDsvMeet::SetRelaySex(*relay, swimmers);
    relay = nullptr;
    swimmers.clear();
  };
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (isRemark(line)) {
      if (result) {
        // The remark is the line minus its first six characters (the length of "DSBEM:") and minus
        // a final ';'. It replaces any earlier comment of the latest result and is dropped before
        // the first result.
        std::string remark = qb::Trim(std::string_view(line).substr(std::min<size_t>(6, line.size())));
        if (!remark.empty() && remark.back() == ';') remark.pop_back();
        result->SetData(kComment, remark);
      }
      continue;
    }
    const std::vector<std::string_view> parts = SplitFields(line);
    if (!relayEvent) {
      // Individual lines: field 1 is the rank or status, fields 2 to 5 go to PersonLookup, and
      // field 7 (plus field 8 in format 5) finds the club. Splits start at part 8 in format 5,
      // else at part 7.
      TLnxObject& club = meet_->ClubLookup(format5 ? Field(line, 8) : "", Field(line, 7));
      TLnxObject& person = meet_->PersonLookup(club, Field(line, 2), Field(line, 3), Field(line, 4), Field(line, 5));
      result = &meet_->NewResult(person, *event);
      SetResult(*result, Field(line, 1), parts);
      AddIndividualSplits(*result, *event, format5 ? 8 : 7, parts);
      continue;
    }
    const std::string third = Field(line, 3);
    // While a relay is open, a line whose field 3 contains M, W or X is one of its swimmers; any
    // other line starts the next team.
    if (relay && relayClub && third.find_first_of("MWX") != std::string::npos) {
      TLnxObject& person = meet_->PersonLookup(*relayClub, Field(line, 1), Field(line, 2), third, Field(line, 4));
      TLnxObject& position = static_cast<TLnxCollection&>(result->GetOrCreateObject(kPositions)).NewObject();
      position.SetDataInt(kNum, static_cast<int>(swimmers.size()) + 1);
      position.SetDataInt(kPid, person.Id());
      swimmers.push_back(&person);
      continue;
    }
    // The previous team's sex is settled before a new team line replaces it. Field 4 (plus field 5
    // in format 5) finds the club, field 2 is the team number and field 1 the rank or status.
    finishRelay();
    relayClub = &meet_->ClubLookup(format5 ? Field(line, 5) : "", Field(line, 4));
    relay = &meet_->NewRelay(*relayClub, IntOr(Field(line, 2), 1));
    result = &meet_->NewResult(*relay, *event);
    SetResult(*result, Field(line, 1), parts);
    AddRelaySplits(*result, *event, format5 ? 5 : 4, parts);
  }
  // The last team of the block is settled here.
  finishRelay();
}

void TVntLenexConverterDSV45::ConvertClubEntryList() {
  // Only the first VEREIN line is read; an entry list without one converts nothing more.
  if (!reader_.Find("VEREIN", 0, 0)) return;
  TLnxObject& club = ReadClub(reader_.Current());
  if (auto contact = reader_.Find("ANSPRECHPARTNER", 0, 0)) TDsvMeet::AddContact(club, *contact);
  for (int start = 0; auto line = reader_.Find("PNMELDUNG", start, 0); start = reader_.Current() + 1) {
    TLnxObject& person = meet_->PersonLookup(club, Field(*line, 1), Field(*line, 2), Field(*line, 3), Field(*line, 4));
    // The first STARTS line after the person line holds that person's entries.
    if (auto starts = reader_.Find("STARTS", reader_.Current() + 1, 0)) AddEntries(person, *starts);
  }
  for (int start = 0; auto line = reader_.Find("STMELDUNG", start, 0); start = reader_.Current() + 1) {
    const int at = reader_.Current();
    TLnxObject& relay = meet_->NewRelay(club, IntOr(Field(*line, 1), 1));
    const TDsvAgeClass ages = AgeClassOfText(Field(*line, 2), meet_->MeetYear());
    if (ages.min != -1 || ages.max != -1) {
      // An age class is stored only when at least one bound is set.
      auto& cat = static_cast<TLnxAbstractObject&>(*relay.AddChild(NewNode(kCat)));
      cat.SetDataInt(kMax, ages.max);
      cat.SetDataInt(kMin, ages.min);
    }
    if (auto starts = reader_.Find("STARTS", at + 1, 0)) {
      // The relay takes the sex of its first entered event, or "X" when that event has none.
      const std::string sex = TimedEvent(Field(*starts, 1)).GetData(kSex);
      relay.SetData(kSex, sex.empty() ? "X" : sex);
      AddEntries(relay, *starts);
    }
    // Finding STARTS moved the cursor on; finding the relay line again sets Current() back to it,
    // so the next search starts right after this relay line and skips no STMELDUNG line in
    // between.
    reader_.Find("STMELDUNG", at, 0);
  }
}

void TVntLenexConverterDSV45::AddEntries(TLnxObject& owner, std::string_view starts) {
  const std::vector<std::string_view> parts = SplitFields(starts);
  // Parts come in pairs of event number and entry time. The loop runs while a full pair remains or
  // a last lone non-empty number does, so "1;t;4" enters event 1 with time t and event 4 without a
  // time.
  for (size_t i = 0; i + 1 < parts.size() || (i < parts.size() && !parts[i].empty()); i += 2) {
    if (parts[i].empty()) continue;
    TLnxObject& event = TimedEvent(parts[i]);
    TLnxObject& entry = static_cast<TLnxCollection&>(owner.GetOrCreateObject(kEntries)).NewObject();
    entry.SetDataInt(kEid, event.Id());
    const std::int64_t time = SwimTimeOfText(FieldText(parts, i + 1));
    // Missing or zero times leave the entry without a time.
    if (time > 0) SetSwimTime(entry, kTime, kPrefixEntry, time);
  }
}

void TVntLenexConverterDSV45::ConvertEventDefinitionList() {
  TLnxObject& competition = meet_->Competition();
  if (auto address = reader_.Find("MELDEADRESSE", 0, 0)) TDsvMeet::AddContact(competition, *address);
  // Course 1 stores the limits as long course times; any other course stores them as short course
  // times.
  const bool longCourse = GetCourse(competition) == 1;
  for (int start = 0; auto line = reader_.Find("WERTUNG", start, 0); start = reader_.Current() + 1) {
    TLnxObject* event = meet_->FindEvent(Field(*line, 1), "TIM");
    if (!event) continue;
    const TDsvAgeClass ages = AgeClassOfText(Field(*line, 2), meet_->MeetYear());
    // Each WERTUNG line adds an age class to a timed final; field 3, when it gives a positive
    // time, becomes that class's limit.
    TLnxObject& cat = TDsvMeet::AddCat(*event, ages.min, ages.max, "");
    if (std::string limit = Field(*line, 3); !limit.empty())
      if (std::int64_t time = qbsw::TextToLegacyTime(limit); time > 0)
        SetSwimTime(cat, longCourse ? kLct : kSct, kPrefixLimit, time);
  }
  // -1 marks a missing keyword, so it can be told apart from a fee of 0.
  auto amount = [this](std::string_view keyword) {
    auto text = reader_.Find(keyword, 0, 1);
    return text ? ReadAmount(*text) : -1.0;
  };
  // The club-wide fee is set only when it is positive.
  if (const double club = amount("MELDEGELDPAUSCHALE"); club > 0)
    TDsvMeet::SetFee(*competition.FindChildWith(kFee, kAttrType, "CLUB", true), club);
  // Missing single and relay fees count as 0, and each event gets one of the two depending on
  // whether it has more than one leg. WKMELDEGELD lines below then override the fee of the events
  // they name.
  const double single = std::max(amount("EINZELMELDEGELD"), 0.0), relay = std::max(amount("STAFFELMELDEGELD"), 0.0);
  for (TLnxObject* event : meet_->Events())
    TDsvMeet::SetFee(*event, kFee, event->GetDataInt(kDisCnt) > 1 ? relay : single);
  for (int start = 0; auto line = reader_.Find("WKMELDEGELD", start, 0); start = reader_.Current() + 1)
    if (TLnxObject* event = meet_->FindEvent(Field(*line, 1), "TIM"))
      if (const double fee = ReadAmount(Field(*line, 2)); fee >= 0) TDsvMeet::SetFee(*event, kFee, fee);
}

TVntLenexConverterClass DsvConverterClass(const std::string& encodingName) {
  // encodingName is captured by value, so every converter this class creates gets its own copy.
  return {TVntLenexConverterDSV45::kClassName, TVntLenexConverterDSV45::kFormatName, [encodingName](TLenex& document) {
            return std::make_unique<TVntLenexConverterDSV45>(document, encodingName);
          }};
}

lnx::TQbLenexPtr OpenDsv(const std::string& file, const std::string& encodingName, const qb::TReadProgress& progress) {
  const TVntLenexConverterClass converterClass = DsvConverterClass(encodingName);
  return OpenConverted(file, &converterClass, progress);
}

}  // namespace dsv
