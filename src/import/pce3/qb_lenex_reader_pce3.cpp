/*
 * Builds a LENEX meet from the tables of a PCE 3 archive. Read must run ReadMeet first, since it
 * sets the meet code, course, lane count and year that the programme, entry and result lines
 * depend on. The programme then creates sessions, events and age groups, and entries and results
 * attach to athletes and relays found by Owner. Afterwards later-round events are relabelled,
 * licences and empty collections tidied, and places worked out. Errors go to errors_ and stop the
 * read; warnings go to warnings_.
 */
#include "import/pce3/qb_lenex_reader_pce3.h"

#include "base/qb_strings.h"
#include "frame/language/language_manager.h"
#include "import/pce3/pce3_places.h"
#include "lenex/qb_lenex.h"
#include "swim/qbsw_swim_time.h"

namespace pce3 {

using lnx::TQbXmlElementPtr;

namespace {

constexpr char kFrance[] = "FRA";

// Children of a collection element of the parent (none when it is missing).
const lnx::TQbXmlElementList& ChildrenOf(const TQbXmlElementPtr& parent, std::string_view collection) {
  static const lnx::TQbXmlElementList kNone;
  lnx::IQbXmlElement* found = parent->FindChild(lnx::AtomOf(collection));
  return found ? found->Children() : kNone;
}

}  // namespace

// A reader over tables already in memory: the file name is empty and tablesGiven_ makes Read skip
// opening an archive.
std::unique_ptr<TQbLenexReaderPCE3> TQbLenexReaderPCE3::FromTables(TPce3Tables tables) {
  auto reader = std::make_unique<TQbLenexReaderPCE3>(std::string());
  reader->tables_ = std::move(tables);
  reader->tablesGiven_ = true;
  return reader;
}

bool TQbLenexReaderPCE3::Read() {
  if (!tablesGiven_ && !tables_.Open(File())) {
    errors_.push_back(tables_.Error());
    return false;
  }
  const std::vector<std::string>& origin = tables_.Lines(kTableOrigin);
  // The trimmed first line of origine.txt names the document's origin; an empty table gives a
  // fixed text.
  StartDocument(origin.empty() ? "unknown origine" : qb::Trim(origin.front()), "?", lnx::kEncodingOther, "3");
  if (!ReadMeet()) return false;
  IndexTables();
  // The entry and result lines are most of the work: they tell how far it has come.
  Progress().SetTotal(
      static_cast<std::int64_t>(tables_.Lines(kTableEntries).size() + tables_.Lines(kTableResults).size()));
  ReadProgramme();
  ReadEntries();
  ReadResults();
  // Only once all results are read is each event whose id is in laterRoundEvents_ marked as a
  // preliminary round.
  for (const auto& session : ChildrenOf(Meet(), "SESSIONS"))
    for (const auto& event : ChildrenOf(session, "EVENTS"))
      if (laterRoundEvents_.count(event->GetAsInteger("eventid")))
        event->SetAttribute("round", qbsw::ExchangeCode(qbsw::TQbSwCodeList::Round, qbsw::kRoundPre));
  CleanUp();
  SetPlaces(*Meet(), lanes_);
  SetMeetCourse();
  return true;
}

bool TQbLenexReaderPCE3::ReadMeet() {
  const frame::TQbLanguageTxtFiles& texts = frame::Language().Texts();
  const std::vector<std::string>& lines = tables_.Lines(kTableMeet);
  if (lines.empty() || qb::TrimView(lines.front()).empty()) {
    errors_.push_back(texts.LookupText("#QB.Pce3NoMeet"));
    return false;
  }
  const std::string& first = lines.front();
  if (lines.size() >= 2 && qb::Trim(lines[1]) == "FORMAT_VANTOR") {
    // This variant names the meet and its city on lines of their own.
    auto lineOf = [&lines](size_t index) { return index < lines.size() ? qb::Trim(lines[index]) : std::string(); };
    AddMeet(lineOf(2), lineOf(3), kFrance);
  } else {
    // Only the first meet line is used; further nonblank lines just add a warning with their
    // count.
    int meets = 0;
    for (const std::string& line : lines) meets += qb::TrimView(line).empty() ? 0 : 1;
    if (meets > 1) warnings_.push_back(texts.FormatText("#QB.Pce3MeetsInFile", {meets}));
    AddMeet(qb::Trim(Columns(first, 5, 44)), qb::Trim(Columns(first, 61, 90)), kFrance);
  }
  // Both variants take course, lanes, date and code from the first line: "25" in columns 91-92
  // gives short course, anything else long course.
  course_ = Columns(first, 91, 92) == "25" ? qbsw::kCourseScm : qbsw::kCourseLcm;
  // The lane count in columns 93-94 must parse, since it sets each heat's first place; a failure
  // ends the read.
  if (!qb::TryParseInt(Columns(first, 93, 94), lanes_)) {
    errors_.push_back(texts.FormatText("#QB.Pce3Lanes", {std::string(Columns(first, 93, 94))}));
    return false;
  }
  // The meet's year turns birth years into ages; meetCode_ from columns 1-3 filters out entry and
  // result lines of other meets.
  meetYear_ = qb::DecodeDate(DateAt(first, 45)).year;
  meetCode_ = Columns(first, 1, 3);
  return true;
}

void TQbLenexReaderPCE3::ReadProgramme() {
  for (const std::string& line : tables_.Lines(kTableProgramme)) {
    // Lines whose event code names no style are skipped; the number comes from columns 18-19 and
    // the session from the date at column 6.
    std::optional<TPce3Style> style = StyleOfEventCode(Columns(line, 4, 5));
    if (!style) continue;
    int number = qb::DigitsValue(qb::TrimView(Columns(line, 18, 19)));
    TQbXmlElementPtr session = FindOrAddSession(course_, -1, DateAt(line, 6));
    TQbXmlElementPtr event = FindOrAddEvent(session, style->relayCount, number, qbsw::kRoundTim, style->gender,
                                            style->stroke, style->distance);
    // Age groups are added only for lines with "C" in column 17, and only once per event, from
    // every nonblank line of categori.txt.
    if (Columns(line, 17, 17) != "C" || event->HasChild("AGEGROUPS")) continue;
    TQbXmlElementPtr groups = event->GetOrCreateChild("AGEGROUPS");
    for (const std::string& category : tables_.Lines(kTableCategories)) {
      if (qb::TrimView(category).empty()) continue;
      // The categories are bounded by years of birth: the oldest first, 0 and 9999 open.
      int oldest = qb::DigitsValue(Columns(category, 3, 6)), youngest = qb::DigitsValue(Columns(category, 7, 10));
      TQbXmlElementPtr group = groups->AddNewChild("AGEGROUP");
      group->SetAsInteger("agegroupid", qb::DigitsValue(qb::TrimView(Columns(category, 1, 2))));
      // With meet year 2020, birth years 2005 to 2008 give agemax 15 and agemin 12; an oldest year
      // of 0, a youngest of 9999 or a non-digit youngest leave that bound open (-1).
      group->SetAsInteger("agemax", oldest > 0 ? meetYear_ - oldest : -1);
      group->SetAsInteger("agemin", youngest >= 0 && youngest != 9999 ? meetYear_ - youngest : -1);
      group->SetAttribute("name", qb::Trim(Columns(category, 11, 30)));
    }
  }
}

void TQbLenexReaderPCE3::ReadEntries() {
  std::int64_t passed = 0;
  for (const std::string& line : tables_.Lines(kTableEntries)) {
    Progress().Report(passed++);
    if (Columns(line, 1, 3) != meetCode_) continue;
    TQbXmlElementPtr event = RoundEvent(line, "S");
    if (!event) continue;
    bool relay = StyleOfEventCode(Columns(line, 4, 5))->IsRelay();
    // The owner key is columns 6-24, and the entry time is read at column 25.
    TQbXmlElementPtr entry = Owner(Columns(line, 6, 24), relay)->GetOrCreateChild("ENTRIES")->AddNewChild("ENTRY");
    entry->SetAsInteger("eventid", event->GetAsInteger("eventid"));
    entry->SetAsSwimTime("entrytime", TimeAt(line, 25));
  }
}

void TQbLenexReaderPCE3::ReadResults() {
  // Progress is reported before the meet-code filter, so skipped lines count too; ReadEntries
  // reported 0 to E - 1 for E entry lines, so the count goes on from E.
  std::int64_t passed = static_cast<std::int64_t>(tables_.Lines(kTableEntries).size());
  for (const std::string& line : tables_.Lines(kTableResults)) {
    Progress().Report(passed++);
    // Codes from 91 on in the time field stand for swimmers who did not finish.
    std::string_view code = Columns(line, 30, 31);
    // The code is compared as text: a blank code, "91" or any code sorting after it drops the
    // line.
    if (Columns(line, 1, 3) != meetCode_ || qb::TrimView(code).empty() || code >= "91") continue;
    TQbXmlElementPtr event = RoundEvent(line, Columns(line, 6, 6));
    if (!event) continue;
    const TPce3Style style = *StyleOfEventCode(Columns(line, 4, 5));
    TQbXmlElementPtr owner = Owner(Columns(line, 11, 29), style.IsRelay());
    TQbXmlElementPtr result = owner->GetOrCreateChild("RESULTS")->AddNewChild("RESULT");
    result->SetAsInteger("eventid", event->GetAsInteger("eventid"));
    // Outside finals, an individual result gets the first age group whose bounds hold its age:
    // born 2008 at a 2020 meet is 12, which matches agemin 12 and agemax 15. Relays and events
    // with fewer than two groups get no group.
    if (event->GetAttribute("round") != qbsw::ExchangeCode(qbsw::TQbSwCodeList::Round, qbsw::kRoundFin)) {
      const lnx::TQbXmlElementList& groups = ChildrenOf(event, "AGEGROUPS");
      if (!style.IsRelay() && groups.size() > 1) {
        int age = meetYear_ - qb::DecodeDate(owner->GetAsDate("birthdate")).year;
        for (const auto& group : groups) {
          int low = group->GetAsInteger("agemin"), high = group->GetAsInteger("agemax");
          if ((low == -1 || age >= low) && (high == -1 || age <= high)) {
            result->SetAsInteger("agegroupid", group->GetAsInteger("agegroupid"));
            break;
          }
        }
      }
    } else {
      // In a final, a digit in column 8 becomes the heat; a non-digit sets none.
      if (int heat = qb::DigitsValue(Columns(line, 8, 8)); heat >= 0) result->SetAsInteger("heat", heat);
    }
    // The -1 stays on results that SetPlaces skips, those without a valid time.
    result->SetAsInteger("place", -1);
    result->SetAsSwimTime("swimtime", TimeAt(line, 30));
    // The final time comes first, then the splits from the last to the first.
    const int total = style.relayCount * style.distance;
    // Splits every 50 m for totals 100, 200 and 400, every 100 m for 800, 1000 and 1500, none
    // otherwise. For 200 m, n is 4: the 50 m split is read at column 51 (30 + 7 x 3) and the 200 m
    // one at column 30, the final time.
    const int step = total == 100 || total == 200 || total == 400     ? 50
                     : total == 800 || total == 1000 || total == 1500 ? 100
                                                                      : 0;
    for (int n = step ? total / step : 0, i = 1; i <= n; ++i) {
      std::int32_t time = TimeAt(line, 30 + 7 * (n - i));
      // Blank or invalid split times add no split; later splits keep their own distances.
      if (!qbsw::IsValidSwimTime(time)) continue;
      TQbXmlElementPtr split = result->GetOrCreateChild("SPLITS")->AddNewChild("SPLIT");
      split->SetAsSwimTime("swimtime", time);
      split->SetAsInteger("distance", step * i);
    }
    if (style.IsRelay()) AddRelayPositions(result, line);
  }
}

void TQbLenexReaderPCE3::AddRelayPositions(const TQbXmlElementPtr& result, std::string_view line) {
  // The relay line is keyed by columns 1-5 (meet and event code) plus the result's owner columns
  // 11-29.
  std::string key = std::string(Columns(line, 1, 5)) + std::string(Columns(line, 11, 29));
  auto found = relayLines_.find(key);
  if (found == relayLines_.end()) return;
  const std::string& relayLine = *found->second;
  // Up to ten legs of six columns each start at column 25 (leg 1 in 25-30, leg 2 in 31-36); blank
  // legs are skipped but keep their numbers, and each athlete is keyed by relay-line columns 6-18
  // plus the leg's columns.
  for (int leg = 1; leg <= 10; ++leg) {
    std::string_view suffix = Columns(relayLine, 19 + 6 * leg, 24 + 6 * leg);
    if (qb::TrimView(suffix).empty()) continue;
    TQbXmlElementPtr athlete = Athlete(std::string(Columns(relayLine, 6, 18)) + std::string(suffix));
    TQbXmlElementPtr position = result->GetOrCreateChild("RELAYPOSITIONS")->AddNewChild("RELAYPOSITION");
    position->SetAsInteger("number", leg);
    position->SetAsInteger("athleteid", athlete->GetAsInteger("athleteid"));
  }
}

void TQbLenexReaderPCE3::CleanUp() {
  for (const auto& club : ChildrenOf(Meet(), "CLUBS")) {
    for (const auto& athlete : ChildrenOf(club, "ATHLETES")) {
      // French licences are kept without the club's nation; others are only keys of this file.
      std::string license = athlete->GetAttribute("license");
      athlete->SetAttribute(
          "license", athlete->GetAttribute("nation") == kFrance ? std::string(Columns(license, 4, 19)) : std::string());
    }
    for (const auto& relay : ChildrenOf(club, "RELAYS")) relay->SetAttribute("license", "");
    // ENTRIES or RESULTS collections left without children are removed from every athlete and
    // relay.
    for (std::string_view owners : {"ATHLETES", "RELAYS"})
      for (const auto& owner : ChildrenOf(club, owners))
        for (std::string_view collection : {"ENTRIES", "RESULTS"})
          if (lnx::IQbXmlElement* found = owner->FindChild(lnx::AtomOf(collection)); found && found->Children().empty())
            owner->RemoveChildByName(collection);
  }
}

const lnx::TQbLenexReaderClass& Pce3ReaderClass() {
  // Built on the first call and shared by every later caller.
  static const lnx::TQbLenexReaderClass kClass{
      TQbLenexReaderPCE3::kClassName, TQbLenexReaderPCE3::kFormatName,
      [](const std::string& file) { return std::make_unique<TQbLenexReaderPCE3>(file); }};
  return kClass;
}

lnx::TQbLenexPtr OpenPce3(const std::string& file, const qb::TReadProgress& progress) {
  return lnx::ReadLenexDocument(file, &Pce3ReaderClass(), progress);
}

}  // namespace pce3
