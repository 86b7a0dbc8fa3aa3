/*
 * Draws the events page list for a selected event or age group. EventsListRows chooses the rows:
 * results in ranked order, or entries by entry time when the event has none. The search can use
 * the same choice. DrawEventsList builds the header, fits five column widths to the measured
 * names, clubs and times, and draws the rows with DrawResults or DrawEntries. It also reports
 * where the found row ends, which FoundRowScrollPosition turns into a scroll position.
 */
#include "app/browse/events_list.h"

#include "app/browse/club_name.h"
#include "app/browse/detail_lines.h"
#include "app/browse/list_columns.h"
#include "base/qb_strings.h"
#include "frame/language/language_manager.h"
#include "lenex/model/qb_lenex_agegroup_intf.h"
#include "lenex/model/qb_lenex_heat_intf.h"
#include "swim/qbsw_codes.h"

namespace app {

namespace {
std::string ClubText(const lnx::IQbLenexEntry& item) {
  auto club = item.GetClub();
  return club ? ClubDisplayName(*club) : std::string();
}

// Results times are bold when valid and italic when not. Entry times are plain.
int TimeFlags(bool resultsMode, bool valid) { return resultsMode ? (valid ? kDrawBold : kDrawItalic) : kDrawLeft; }

// The widths the list is drawn with: its widest names, clubs and times measured.
std::vector<int> FittedWidths(const TListPainter& painter, const TEventsListRequest& request, std::vector<int> widths,
                              const lnx::IQbLenexResults* results, const lnx::IQbLenexEntries* entries, bool mixed) {
  // Names are measured with the same mixed flag the rows use, and the filter on invalid results
  // matches DrawResults, so widths fit the drawn texts.
  TColumnNeed name, club, time;
  auto measure = [&](const lnx::IQbLenexEntry& item, const std::string& timeText, int timeFlags) {
    name.Measure(painter, item.GetName(mixed), kDrawLeft);
    club.Measure(painter, ClubText(item), kDrawLeft);
    time.Measure(painter, timeText, timeFlags);
  };
  if (results) {
    for (const auto& result : *results) {
      const bool valid = qbsw::IsValidResultStatus(result->GetResultStatus());
      if (request.onlyValids && !valid) continue;
      measure(*result, result->GetSwimTimeText(), TimeFlags(true, valid));
    }
  } else if (entries) {
    for (const auto& entry : *entries) measure(*entry, entry->GetEntryTimeText(), TimeFlags(false, true));
  }
  return FitTextsAndTime(std::move(widths), name.Get(), club.Get(), time.Get(), request.paneWidth,
                         request.shareFreeWidth);
}

// True only when there are at least two age groups and one of them holds a result. A single age
// group never claims the event's results.
bool AgeGroupsClaimResults(const lnx::IQbLenexEvent& event) {
  auto ageGroups = event.GetAgeGroups();
  if (!ageGroups || ageGroups->GetCount() <= 1) return false;
  for (const auto& ageGroup : *ageGroups) {
    auto results = ageGroup->GetResults();
    if (results && results->GetCount() > 0) return true;
  }
  return false;
}

constexpr int kFirstRowY = 5;

// Both draw their rows and answer the found row's end (TEventsListOutcome::foundRowEnd).
int DrawResults(TListPainter& painter, const TEventsListRequest& request, const TColumnEdges& cols,
                const lnx::IQbLenexResults& results, bool mixed, bool relay, int rowHeight) {
  int y = kFirstRowY;
  int foundRowEnd = -1;
  // i counts every result, including those skipped as invalid, so foundRow indexes the full list
  // rather than the shown rows.
  int i = -1;
  for (const auto& result : results) {
    ++i;
    const bool valid = qbsw::IsValidResultStatus(result->GetResultStatus());
    if (request.onlyValids && !valid) continue;
    PutFittedText(painter, cols.Width(0) / 2, y, 0, kDrawCentre, result->GetPlaceText());
    const int highlight = i == request.foundRow ? kDrawHighlight : 0;
    PutFittedText(painter, cols.Left(1) + 3, y, cols.Width(1) - 6, highlight, result->GetName(mixed));
    PutFittedText(painter, cols.Left(2) + 3, y, cols.Width(2) - 6, kDrawLeft, ClubText(*result));
    PutFittedText(painter, cols.Right(3) - 3, y, 0, kDrawRight | TimeFlags(true, valid), result->GetSwimTimeText());
    PutFittedText(painter, cols.Right(4) + 5, y, 0, kDrawLeft, result->GetComment());
    if (result->GetPoints() > 0)
      PutFittedText(painter, (cols.Left(4) + cols.Right(4)) / 2 - 2, y, 0, kDrawCentre,
                    std::to_string(result->GetPoints()));
    // Split results and all relay results get detail lines and a separator ending at column 3's
    // right edge, which makes their rows taller than rowHeight.
    if (request.split || relay) {
      y = DrawDetailLines(painter, *result, cols.Right(3) - 5, cols.Width(0), y);
      painter.DrawLine(5, y + 14, cols.Right(3) - 1, y + 14, 1);
    }
    y += rowHeight;
    // Measured from the first row's top. For example, with a found row at 2, rowHeight 15 and no
    // details, y is 5 + 45 = 50, so foundRowEnd is 45.
    if (highlight) foundRowEnd = y - kFirstRowY;
  }
  return foundRowEnd;
}

int DrawEntries(TListPainter& painter, const TEventsListRequest& request, const TColumnEdges& cols,
                const lnx::IQbLenexEntries& entries, bool mixed, bool relay, int rowHeight) {
  int y = kFirstRowY;
  int foundRowEnd = -1;
  int i = -1;
  for (const auto& entry : entries) {
    ++i;
    const int highlight = i == request.foundRow ? kDrawHighlight : 0;
    PutFittedText(painter, cols.Left(1) + 3, y, cols.Width(1) - 6, highlight, entry->GetName(mixed));
    PutFittedText(painter, cols.Left(2) + 3, y, cols.Width(2) - 6, kDrawLeft, ClubText(*entry));
    PutFittedText(painter, cols.Right(3) - 3, y, 0, kDrawRight, entry->GetEntryTimeText());
    auto heat = entry->GetHeat();
    if (heat && heat->GetNumber() > 0)
      PutFittedText(painter, cols.Left(4) + 10, y, 0, kDrawLeft,
                    qb::Format("%d / %d", heat->GetNumber(), entry->GetLane()));
    if (relay) {
      y = DrawDetailLines(painter, *entry, cols.Right(3) - 5, cols.Width(0), y);
      painter.DrawLine(5, y + 14, cols.Right(3) - 1, y + 14, 1);
    }
    y += rowHeight;
    if (highlight) foundRowEnd = y - kFirstRowY;
  }
  return foundRowEnd;
}
}  // namespace

// A selected age group gives its results in results mode, even when they are empty.
TEventsListRows EventsListRows(const lnx::IQbLenexEvent& event,
                               const std::shared_ptr<const lnx::IQbLenexAgeGroup>& ageGroup) {
  TEventsListRows rows;
  if (ageGroup) {
    rows.results = ageGroup->GetResults();
  } else {
    rows.results = event.GetResults();
    if (rows.results && rows.results->GetCount() > 0) {
      // The results belong to the age groups: the user picks one. When no age group names any
      // of them (LENEX 3 results carry no age group), the event shows them all.
      if (AgeGroupsClaimResults(event)) return rows;
    } else {
      // An event without results switches to entries by entry time.
      rows.results.reset();
      rows.resultsMode = false;
      rows.entries = event.GetEntries(lnx::kEntriesByEntryTime, nullptr);
    }
  }
  rows.shown = true;
  const int gender = event.GetGender();
  // Any gender other than male or female counts as mixed, so names carry the gender.
  rows.mixed = gender != qbsw::kGenderMale && gender != qbsw::kGenderFemale;
  return rows;
}

TEventsListOutcome DrawEventsList(TListPainter& painter, const TEventsListRequest& request) {
  TEventsListOutcome outcome;
  if (!request.event) return outcome;
  const lnx::IQbLenexEvent& event = *request.event;
  // Split rows are 17 high, including in entries mode, where only relays draw detail lines.
  outcome.rowHeight = request.split ? 17 : 15;
  const TEventsListRows rows = EventsListRows(event, request.ageGroup);
  outcome.resultsMode = rows.resultsMode;
  if (!rows.shown) return outcome;
  outcome.shown = true;
  const auto& results = rows.results;
  const auto& entries = rows.entries;
  const bool mixed = rows.mixed;
  const bool relay = event.GetSwimStyle().IsRelay();

  frame::TLanguage& language = frame::Language();
  TColumnEdges cols(request.widths);
  // count feeds only the header's visibility.
  const int count = outcome.resultsMode ? (results ? results->GetCount() : 0) : (entries ? entries->GetCount() : 0);
  TListHeader& header = outcome.header;
  if (outcome.resultsMode) {
    header.timeTitle = language.GetText('V', 11);
    header.lastTitle = language.GetText('V', 12);
    header.lastAlign = TListHeader::Align::Centre;
    // Column 4 shows points when the meet has a point table and is hidden at width 0 otherwise.
    header.lastWidth = request.pointTable ? 40 : 0;
  } else {
    header.timeTitle = language.GetText('S', 17);
    header.lastTitle = language.GetText('V', 13);
    header.lastAlign = TListHeader::Align::Left;
    header.lastWidth = 70;
  }
  cols.SetWidth(4, header.lastWidth);
  cols = TColumnEdges(FittedWidths(painter, request, cols.Widths(), outcome.resultsMode ? results.get() : nullptr,
                                   outcome.resultsMode ? nullptr : entries.get(), mixed));
  header.widths = cols.Widths();
  // The header is shown only when there are rows.
  header.visible = count > 0;

  if (outcome.resultsMode && results)
    outcome.foundRowEnd = DrawResults(painter, request, cols, *results, mixed, relay, outcome.rowHeight);
  else if (entries)
    outcome.foundRowEnd = DrawEntries(painter, request, cols, *entries, mixed, relay, outcome.rowHeight);
  return outcome;
}

// Scrolls only when the found row plus two rows reaches past the client height. For example, with
// foundRowEnd 300, rowHeight 15 and clientHeight 200, bottom is 330 and the answer is 130. With
// clientHeight 400 the answer is -1.
int FoundRowScrollPosition(int foundRowEnd, int rowHeight, int clientHeight) {
  if (foundRowEnd < 0) return -1;
  const int bottom = foundRowEnd + 2 * rowHeight;
  return bottom >= clientHeight ? bottom - clientHeight : -1;
}

}  // namespace app
