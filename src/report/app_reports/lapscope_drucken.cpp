/*
 * Prints the event or athlete list on top of the TVantorReport page frame. Body draws the frame
 * and the meet's date range, then picks EventList when the selection holds an event, else
 * AthleteList when it holds an athlete. Each list prints results when there are any and falls back
 * to entries otherwise, and every row first reserves space with NeedSpace. IntermediateTimes lays
 * out the lines of app::WalkIntermediateTimes under a row in a column layout of its own, then
 * restores the caller's layout so the list's columns survive it.
 */
#include "report/app_reports/lapscope_drucken.h"

#include "app/browse/club_name.h"
#include "app/browse/intermediate_times.h"
#include "base/qb_strings.h"
#include "frame/language/language_manager.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_date_text.h"

namespace report {

namespace {

using lnx::IQbLenexEntry;
using lnx::IQbLenexResult;

// Layouts in the TColDivList form, each summing below 1000 (e.g. 100+20+350+350+100 = 920), so
// parsing appends a left column for the rest; column 0 of the two intermediate layouts is never
// printed to and so indents the times under the row.
constexpr char kEventLayout[] = "R100;L20;L350;L350;R100";
constexpr char kAthleteLayout[] = "R90;L30;L425;R100;C130;L100";
constexpr char kRelayTimesLayout[] = "L120;L235;R100;L15;L75;R100;R100";
constexpr char kSplitsLayout[] = "L120;L75;R100;R100;L75;L75;R100;R100";

// An entry without a club gets an empty name.
std::string ClubName(const IQbLenexEntry& item) {
  auto club = item.GetClub();
  return club ? app::ClubDisplayName(*club) : std::string();
}

// "heat / lane" when the entry has a lane in a known heat.
std::string HeatAndLane(const IQbLenexEntry& entry) {
  // No lane, or no heat with a positive number, gives an empty text, so column 0 stays blank for
  // such entries.
  if (entry.GetLane() <= 0) return {};
  auto heat = entry.GetHeat();
  if (!heat || heat->GetNumber() <= 0) return {};
  return qb::Format("%d / %d", heat->GetNumber(), entry.GetLane());
}

std::string Parenthesised(std::int32_t time) { return '(' + app::IntermediateTimeText(time) + ')'; }

}  // namespace

TLapscopeDrucken::TLapscopeDrucken(TVntReport& engine, std::shared_ptr<const lnx::IQbLenexMeet> meet,
                                   TStartCallback onStart)
    : TVantorReport(engine, std::move(meet), std::move(onStart)) {}

// Runs once per copy from TVantorReport::OneExemplar; an empty selection (neither event nor
// athlete) leaves the page with only the frame and the date line.
void TLapscopeDrucken::Body() {
  TVntReport& engine = Engine();
  DrawFrame();
  engine.SetColumns("L1000");
  if (const lnx::IQbLenexMeet* meet = Meet()) {
    const lnx::TQbLenexDateRange range = meet->GetDateRange();
    engine.PrintLine({qbsw::DateRangeText(range.GetFirst(), range.GetLast(), true)}, 0);
  }
  engine.Advance(10);
  // An event wins over an athlete when both are set.
  if (selection_.event) {
    EventList();
  } else if (selection_.athlete) {
    AthleteList();
  }
}

// A result's comment on a line of its own under the name, in italics.
void TLapscopeDrucken::PrintComment(const lnx::IQbLenexResult& result) {
  const std::string comment = result.GetComment();
  if (comment.empty()) return;
  Engine().Advance(10);
  Engine().PrintCell(2, comment, kCellItalic);
}

// Leaves the layout at one full-width column and the font at 100 %, so callers set their own
// columns afterwards; HtmlBreak gives the HTML output its line break.
void TLapscopeDrucken::PrintTitle(const std::string& title) {
  TVntReport& engine = Engine();
  engine.SetFontPercent(120);
  engine.SetColumns("L1000");
  engine.PrintLine({title}, kCellBold);
  engine.Advance(5);
  engine.HtmlBreak();
  engine.SetFontPercent(100);
}

void TLapscopeDrucken::EventList() {
  TVntReport& engine = Engine();
  const lnx::IQbLenexEvent& event = *selection_.event;
  // With an age group the results come from the group instead of the whole event, and the title
  // gets the group's name appended.
  const lnx::IQbLenexAgeGroup* ageGroup = selection_.ageGroup.get();
  std::string title = event.GetTitle();
  if (ageGroup) title += ", " + ageGroup->GetDisplayName(lnx::kAgeGroupNameGenderWhenOther);
  const int gender = event.GetGender();
  // Names carry the gender only for events that are neither male nor female.
  const bool withGender = gender != qbsw::kGenderMale && gender != qbsw::kGenderFemale;

  PrintTitle(title);
  engine.SetColumns(kEventLayout);
  auto results = ageGroup ? ageGroup->GetResults() : event.GetResults();
  // Results take precedence: entries are printed only when there is no result list or it is empty.
  if (results && results->GetCount() > 0) {
    for (const auto& result : *results) {
      engine.NeedSpace(10);
      const bool valid = qbsw::IsValidResultStatus(result->GetStatus());
      if (selection_.options.validOnly && !valid) continue;
      engine.PrintCell(0, result->GetPlaceText(), 0);
      engine.PrintFittedCell(2, result->GetName(withGender), 0);
      engine.PrintFittedCell(3, ClubName(*result), 0);
      // Invalid results show their time in italics instead of bold.
      engine.PrintCell(4, result->GetSwimTimeText(), valid ? kCellBold : kCellItalic);
      PrintComment(*result);
      engine.Advance(10);
      if (selection_.options.splits) IntermediateTimes(*result);
    }
    return;
  }
  // Entries come sorted by entry time; only a relay's entries get a block, listing their swimmers
  // through IntermediateTimes.
  auto entries = event.GetEntries(lnx::kEntriesByEntryTime, nullptr);
  if (!entries) return;
  const bool relay = event.GetSwimStyle().IsRelay();
  for (const auto& entry : *entries) {
    engine.NeedSpace(10);
    engine.PrintCell(0, HeatAndLane(*entry), 0);
    engine.PrintFittedCell(2, entry->GetName(withGender), 0);
    engine.PrintFittedCell(3, ClubName(*entry), 0);
    engine.PrintCell(4, entry->GetEntryTimeText(), 0);
    engine.Advance(10);
    if (relay) IntermediateTimes(*entry);
  }
}

void TLapscopeDrucken::AthleteList() {
  TVntReport& engine = Engine();
  const lnx::IQbLenexAthlete& athlete = *selection_.athlete;
  PrintTitle(athlete.GetFullNameWithBirthdate());
  engine.SetColumns(kAthleteLayout);
  // A language text put in front of the event number in column 0; a result or entry without an
  // event leaves that cell empty.
  const std::string eventWord = frame::Language().GetText('S', 18);
  auto eventNumber = [&](const lnx::IQbLenexEvent* event) {
    return event ? eventWord + std::to_string(event->GetNumber()) : std::string();
  };

  // Results sorted by swim style; as in EventList, entries are listed only when there are no
  // results.
  auto results = athlete.GetResults(lnx::kEntriesBySwimStyle, 0);
  if (results && results->GetCount() > 0) {
    for (const auto& result : *results) {
      if (selection_.options.validOnly && !qbsw::IsValidResultStatus(result->GetStatus())) continue;
      engine.NeedSpace(10);
      auto event = result->GetEvent();
      engine.PrintCell(0, eventNumber(event.get()), kCellCentre);
      std::string style = event ? event->GetSwimStyleText() : std::string();
      if (auto group = result->GetAgeGroup()) style += ", " + group->GetDisplayName(lnx::kAgeGroupNameGenderWhenOther);
      engine.PrintFittedCell(2, style, 0);
      engine.PrintCell(3, result->GetSwimTimeText(), kCellBold);
      // A place is printed only when positive: plain for kRoundPre or kRoundSem, bold otherwise,
      // followed by the round name in parentheses except for kRoundTim and kRoundFht. Without an
      // event the round counts as kRoundTim, so no round name appears.
      if (result->GetPlace() > 0) {
        const int round = event ? event->GetRound() : qbsw::kRoundTim;
        const bool heats = round == qbsw::kRoundPre || round == qbsw::kRoundSem;
        engine.PrintCell(4, qb::Format("%d.", result->GetPlace()), heats ? 0 : kCellBold);
        if (event && round != qbsw::kRoundTim && round != qbsw::kRoundFht)
          engine.PrintCell(5, '(' + event->GetRoundName() + ')', 0);
      }
      PrintComment(*result);
      engine.Advance(10);
      if (selection_.options.splits) IntermediateTimes(*result);
      // Three tenths of a line of extra space separate one result's block from the next.
      engine.Advance(3);
    }
    return;
  }
  auto entries = athlete.GetEntries(lnx::kEntriesBySwimStyle, 0);
  if (!entries) return;
  for (const auto& entry : *entries) {
    engine.NeedSpace(10);
    auto event = entry->GetEvent();
    engine.PrintCell(0, eventNumber(event.get()), kCellCentre);
    engine.PrintCell(2, event ? event->GetSwimStyleText() : std::string(), 0);
    engine.PrintCell(3, entry->GetEntryTimeText(), 0);
    // Heat and lane only for an entry with a lane; a missing heat passes lnx::kNoHeatNumber to the
    // language text.
    if (entry->GetLane() > 0) {
      auto heat = entry->GetHeat();
      const int heatNumber = heat ? heat->GetNumber() : lnx::kNoHeatNumber;
      engine.PrintCell(5, frame::Language().FormatText('V', 3, {heatNumber, entry->GetLane()}), 0);
    }
    engine.Advance(10);
  }
}

// The lines are the shared split walk's; here they are only laid out: relay swimmers in
// column 1 with the leg time in column 2, the times in columns 4 to 6; individual splits in two
// halves side by side.
void TLapscopeDrucken::IntermediateTimes(const IQbLenexEntry& item) {
  const app::TIntermediateTimes times = app::WalkIntermediateTimes(item);
  // An item without lines prints nothing and leaves the layout untouched.
  if (times.lines.empty()) return;
  TVntReport& engine = Engine();
  // Saved here and set back at the end, since both branches replace the caller's layout.
  const std::string layout = engine.GetColumns();
  if (times.relay) {
    engine.SetColumns(kRelayTimesLayout);
    for (const auto& line : times.lines) {
      engine.NeedSpace(10);
      if (line.swimmer) engine.PrintFittedCell(1, line.swimmer->GetFullNameWithBirthdate(), 0);
      // A line with distance 0 carries only the swimmer's name; a zero leg time leaves column 2
      // empty.
      if (line.distance != 0) {
        if (line.legTime != 0) engine.PrintCell(2, app::IntermediateTimeText(line.legTime), 0);
        engine.PrintCell(4, times.Label(line.distance), 0);
        engine.PrintCell(5, app::IntermediateTimeText(line.time), 0);
        engine.PrintCell(6, Parenthesised(line.lap), 0);
      }
      engine.Advance(10);
    }
  } else {
    engine.SetColumns(kSplitsLayout);
    const size_t count = times.lines.size();
    // Two halves side by side: with 7 splits rows = 4, so row 0 pairs split 0 with split 4, and
    // row 3 holds split 3 alone because 3 + 4 is not below 7.
    const size_t rows = (count + 1) / 2;
    auto printSplit = [&](const app::TIntermediateLine& line, int column) {
      engine.PrintCell(column, times.Label(line.distance), 0);
      // A split without a time shows only its label.
      if (line.time == 0) return;
      engine.PrintCell(column + 1, app::IntermediateTimeText(line.time), 0);
      engine.PrintCell(column + 2, Parenthesised(line.lap), 0);
    };
    for (size_t i = 0; i < rows; ++i) {
      engine.NeedSpace(10);
      printSplit(times.lines[i], 1);
      if (i + rows < count) printSplit(times.lines[i + rows], 5);
      engine.Advance(10);
    }
  }
  engine.Advance(5);
  engine.SetColumns(layout);
}

}  // namespace report
