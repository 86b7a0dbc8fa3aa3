// How wide the columns of a list are drawn and how a text too wide for its column is cut. The
// lists decide this here, for every surface they are drawn on; a surface only measures texts.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/browse/list_painter.h"

namespace app {

// The text that fits width: the whole text, or the longest start of it (whole code points) that
// fits together with a following "…"; "…" alone when not even one letter does.
std::string FitText(const TListPainter& painter, const std::string& text, int width, int flags);

// Draws text at x clipped to width, as DrawText does; a text wider than width is drawn shortened
// (FitText) and the painter learns its whole text.
void DrawFittedText(TListPainter& painter, int x, int y, int width, int flags, const std::string& text);
// DrawFittedText for a text that is there: an empty one draws nothing.
void PutFittedText(TListPainter& painter, int x, int y, int width, int flags, const std::string& text);

// The room a text needs in a column: its width and the 3 pixels on either side of it.
inline constexpr int kColumnMargin = 6;

struct TColumnFit {
  std::vector<int> widths;  // as stored, or as the user dragged them
  std::vector<int> needs;   // per column: the widest text plus kColumnMargin, 0 for none
  int timeColumn = -1;
  // The two columns that share the free width of the pane (name and club).
  int shared[2] = {-1, -1};
  int paneWidth = 0;           // the list's visible width, 0 when unknown
  bool shareFreeWidth = true;  // false once the user has dragged a column
};

// The widths a list is drawn with: the time column is at least as wide as it needs (so the text
// before it is cut before the time); when the pane is wider than the columns and the user has not
// dragged any, the two shared columns grow towards what their widest texts need, the free width
// split evenly while both need more. No column is made narrower than given.
std::vector<int> FitColumns(const TColumnFit& fit);
// FitColumns for a list of place, two texts that share the free width and the time (columns 0
// to 3), from what the texts and the time need.
std::vector<int> FitTextsAndTime(std::vector<int> widths, int firstTextNeed, int secondTextNeed, int timeNeed,
                                 int paneWidth, bool shareFreeWidth);

// The widest of the texts measured, plus kColumnMargin; 0 when there is none.
class TColumnNeed {
 public:
  void Measure(const TListPainter& painter, const std::string& text, int flags) {
    if (!text.empty()) widest_ = std::max(widest_, painter.TextWidth(text, flags) + kColumnMargin);
  }
  int Get() const { return widest_; }

 private:
  int widest_ = 0;
};

}  // namespace app
