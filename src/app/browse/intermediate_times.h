// The intermediate times under one row of a list, walked once for every place that shows them:
// the detail lines of the pages, the copied text and the printed lists. The walk decides what
// each line holds; the callers only lay the lines out.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lenex/model/qb_lenex_entry_intf.h"
#include "lenex/model/qb_lenex_participants_intf.h"

namespace app {

// One line of intermediate times. Times are milliseconds; 0 stands for none.
struct TIntermediateLine {
  // Relay: the swimmer whose leg starts on this line; none on the other lines.
  std::shared_ptr<const lnx::IQbLenexAthlete> swimmer;
  // Where the time was taken; 0 on a relay line that only names a swimmer.
  int distance = 0;
  // The time at that distance; 0 for an individual split listed without a time.
  std::int32_t time = 0;
  // Time since the previous time; 0 when unknown (next to a split listed without a time).
  std::int32_t lap = 0;
  // Relay: the time of the leg this line ends, when the lap is not already that (the leg had
  // times inside it) and the leg's start time is known; else 0.
  std::int32_t legTime = 0;
};

struct TIntermediateTimes {
  // A relay event: lines in the order of the race, each leg's swimmer on the line where the leg
  // starts (together with the first time of the leg when that is one pool length later). Else
  // the splits by distance, one line each, also those without a time.
  bool relay = false;
  // Distances are yards (the session swims a yards course).
  bool yards = false;
  std::vector<TIntermediateLine> lines;

  // The distance label: "50m:", "25y:".
  std::string Label(int distance) const;
};

// The walk over a result's splits and, in a relay event, the swimmers of a result or entry.
// Relay lines: the legs are the swim style's distance d, the relay count n; positions numbered
// 1..n name their legs (when their athlete id is above 0 and the athlete is found); split times
// count at distances that are whole pool lengths of the session's course in (0, n x d]. A split
// listed without a time makes no line. The walk goes over the splits and positions that exist,
// never over the distance itself, so an absurd distance or relay count costs nothing.
TIntermediateTimes WalkIntermediateTimes(const lnx::IQbLenexEntry& item);

// A time text without "NT": empty for 0 (none).
std::string IntermediateTimeText(std::int32_t time);

}  // namespace app
