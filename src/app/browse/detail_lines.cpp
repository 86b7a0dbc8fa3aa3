#include "app/browse/detail_lines.h"

#include <algorithm>

#include "app/browse/intermediate_times.h"
#include "app/browse/list_columns.h"

namespace app {

namespace {

std::string Lap(std::int32_t lap) { return lap == 0 ? std::string() : "(" + IntermediateTimeText(lap) + ")"; }

// Swimmers at c, their times one column (w) further right, the leg time right-aligned before it.
// A swimmer's name too long for the room left of the leg time on its line ends in "…".
int DrawRelayLines(TListPainter& painter, const TIntermediateTimes& times, int c, int w, int y) {
  for (const auto& line : times.lines) {
    y += 15;
    const std::string legTime = line.distance == 0 ? std::string() : IntermediateTimeText(line.legTime);
    if (line.swimmer) {
      const int legRoom = legTime.empty() ? 0 : painter.TextWidth(legTime, kDrawRight) + kColumnMargin;
      PutFittedText(painter, c + 3, y, w - 5 - legRoom, kDrawLeft, line.swimmer->GetFullName());
    }
    if (line.distance == 0) continue;
    PutFittedText(painter, c + w + 3, y, 0, kDrawLeft, times.Label(line.distance));
    PutFittedText(painter, c + w + 85, y, 0, kDrawLeft, IntermediateTimeText(line.time));
    PutFittedText(painter, c + w + 137, y, 0, kDrawLeft, Lap(line.lap));
    PutFittedText(painter, c + w - 5, y, 0, kDrawRight, legTime);
  }
  return y;
}

// The second split column starts w further right, yet never over the first column's lap times
// (drawn 137 right of the column, about 50 wide): with a narrow list w is only 160.
int SecondColumnOffset(int w) { return std::max(w, 190); }

int DrawSplitColumns(TListPainter& painter, const TIntermediateTimes& times, int c, int w, int y) {
  const int g = static_cast<int>(times.lines.size());
  const int k = (g - 1) / 2 + 1;
  const int startY = y;
  for (int i = 0; i < g; ++i) {
    if (i == k) y = startY;
    const int x = i < k ? c : c + SecondColumnOffset(w);
    const TIntermediateLine& line = times.lines[static_cast<size_t>(i)];
    y += 15;
    PutFittedText(painter, x + 3, y, 0, kDrawLeft, times.Label(line.distance));
    PutFittedText(painter, x + 85, y, 0, kDrawLeft, IntermediateTimeText(line.time));
    PutFittedText(painter, x + 137, y, 0, kDrawLeft, Lap(line.lap));
  }
  return startY + 15 * k;
}
}  // namespace

int DrawDetailLines(TListPainter& painter, const lnx::IQbLenexEntry& element, int right, int left, int y) {
  const TIntermediateTimes times = WalkIntermediateTimes(element);
  y += 1;
  const int w = std::clamp(right - left - 137, 160, 220);
  if (times.relay)
    y = DrawRelayLines(painter, times, left, w, y);
  else if (!times.lines.empty())
    y = DrawSplitColumns(painter, times, left, w, y);
  return y + 5;
}

}  // namespace app
