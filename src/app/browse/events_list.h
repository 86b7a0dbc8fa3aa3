// The list of the events page: the ranked results of an event or age group, or, for an event
// without results, its entries by entry time.
#pragma once

#include <memory>
#include <vector>

#include "app/browse/list_painter.h"
#include "lenex/model/qb_lenex_event_intf.h"

namespace app {

struct TEventsListRequest {
  std::shared_ptr<const lnx::IQbLenexEvent> event;
  std::shared_ptr<const lnx::IQbLenexAgeGroup> ageGroup;  // none: the event node is selected
  bool split = false;                                     // chkEvSplit
  bool onlyValids = false;                                // chkEvOnlyValids
  int foundRow = -1;
  std::vector<int> widths;     // the five header sections
  int paneWidth = 0;           // the list's visible width (0: unknown), see FitColumns
  bool shareFreeWidth = true;  // the user has not dragged a column
  bool pointTable = true;      // the meet gives a point table
};

struct TEventsListOutcome {
  // The event (and age group) whose list is shown; none when nothing is drawn.
  bool shown = false;
  bool resultsMode = false;
  int rowHeight = 15;
  // Where the row after the found row starts (the found row with its detail lines ends there),
  // from the top of the first row; -1 when no found row is drawn.
  int foundRowEnd = -1;
  TListHeader header;
};

// The rows the list shows for an event or one of its age groups: the age group's results; the
// event's results, or nothing when its age groups claim them; its entries by entry time when it
// has no results. Drawing and the search both take them from here.
struct TEventsListRows {
  bool shown = false;
  bool resultsMode = true;
  bool mixed = false;  // names carry the gender (an event that is neither men's nor women's)
  std::shared_ptr<const lnx::IQbLenexResults> results;
  std::shared_ptr<const lnx::IQbLenexEntries> entries;
};
TEventsListRows EventsListRows(const lnx::IQbLenexEvent& event,
                               const std::shared_ptr<const lnx::IQbLenexAgeGroup>& ageGroup);

// Steps 4 to 8 of a change of the events tree's selection: draws the rows and says what the
// header and the window should show.
TEventsListOutcome DrawEventsList(TListPainter& painter, const TEventsListRequest& request);

// The vertical scroll position that brings the found row into view with two rows below it, or -1
// to stay at the top. foundRowEnd as in TEventsListOutcome: rows with intermediate times or relay
// swimmers are taller than rowHeight, and rows left out by "valid only" take no room.
int FoundRowScrollPosition(int foundRowEnd, int rowHeight, int clientHeight);

}  // namespace app
