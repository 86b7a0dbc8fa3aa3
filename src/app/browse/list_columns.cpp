/*
 * Cuts texts to a column's width and sets the columns' widths. FitText asks the painter for text
 * widths and binary-searches the longest whole-code-point start that fits with the ellipsis after
 * it. DrawFittedText and PutFittedText draw through FitText and hand the painter the whole text
 * when it was cut. FitTextsAndTime fills a TColumnFit for a four-column list, and FitColumns
 * widens its time column and splits the pane's free width between the two shared columns.
 */
#include "app/browse/list_columns.h"

#include <algorithm>
#include <numeric>

namespace app {

namespace {
constexpr const char* kEllipsis = "\xE2\x80\xA6";  // "…"

// The byte offsets where code points start, and the end.
std::vector<size_t> CodePointEnds(const std::string& text) {
  std::vector<size_t> ends;
  // Starting at 1 skips offset 0, and continuation bytes (10xxxxxx) never start a code point, so
  // ends[k] is the byte end of the first k + 1 code points; "aé" (3 bytes) gives {1, 3}.
  for (size_t i = 1; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ends.push_back(i);
  ends.push_back(text.size());
  return ends;
}
}  // namespace

std::string FitText(const TListPainter& painter, const std::string& text, int width, int flags) {
  if (width <= 0 || painter.TextWidth(text, flags) <= width) return text;
  // Binary search over the starts that end on a code point: the widths grow with the length.
  const std::vector<size_t> ends = CodePointEnds(text);
  // low and high count code points kept, and mid is always at least 1, so ends[mid - 1] is valid;
  // the search relies on a longer start never measuring narrower.
  size_t low = 0, high = ends.size();  // low fits (0: nothing), high does not
  while (high - low > 1) {
    size_t mid = (low + high) / 2;
    std::string candidate = text.substr(0, ends[mid - 1]) + kEllipsis;
    if (painter.TextWidth(candidate, flags) <= width)
      low = mid;
    else
      high = mid;
  }
  // low 0 means not even one code point fit, so only the ellipsis is returned.
  std::string start = low == 0 ? std::string() : text.substr(0, ends[low - 1]);
  // No blank before the "…".
  while (!start.empty() && start.back() == ' ') start.pop_back();
  return start + kEllipsis;
}

void DrawFittedText(TListPainter& painter, int x, int y, int width, int flags, const std::string& text) {
  std::string shown = FitText(painter, text, width, flags);
  // FitText returns text unchanged only when it fits, so only a cut text goes to
  // DrawShortenedText.
  if (shown == text)
    painter.DrawText(x, y, width, flags, text);
  else
    painter.DrawShortenedText(x, y, width, flags, shown, text);
}

void PutFittedText(TListPainter& painter, int x, int y, int width, int flags, const std::string& text) {
  if (!text.empty()) DrawFittedText(painter, x, y, width, flags, text);
}

std::vector<int> FitTextsAndTime(std::vector<int> widths, int firstTextNeed, int secondTextNeed, int timeNeed,
                                 int paneWidth, bool shareFreeWidth) {
  TColumnFit fit;
  fit.widths = std::move(widths);
  fit.needs = {0, firstTextNeed, secondTextNeed, timeNeed};
  fit.timeColumn = 3;
  fit.shared[0] = 1;
  fit.shared[1] = 2;
  fit.paneWidth = paneWidth;
  fit.shareFreeWidth = shareFreeWidth;
  return FitColumns(fit);
}

std::vector<int> FitColumns(const TColumnFit& fit) {
  std::vector<int> widths = fit.widths;
  const int count = static_cast<int>(widths.size());
  // A column without an entry in needs counts as needing 0, so needs may be shorter than widths.
  auto need = [&fit](int k) { return k >= 0 && k < static_cast<int>(fit.needs.size()) ? fit.needs[k] : 0; };
  auto valid = [count](int k) { return k >= 0 && k < count; };
  if (valid(fit.timeColumn)) widths[fit.timeColumn] = std::max(widths[fit.timeColumn], need(fit.timeColumn));
  const int a = fit.shared[0], b = fit.shared[1];
  if (!fit.shareFreeWidth || fit.paneWidth <= 0 || !valid(a) || !valid(b)) return widths;
  // Measured after the time column has been widened, so that widening is paid for before the
  // shared columns grow.
  const int free = fit.paneWidth - std::accumulate(widths.begin(), widths.end(), 0);
  if (free <= 0) return widths;
  const int wantA = std::max(0, need(a) - widths[a]);
  const int wantB = std::max(0, need(b) - widths[b]);
  // Half each; what one needs less of goes to the other.
  int giveA = std::min(wantA, std::max(free / 2, free - wantB));
  const int giveB = std::min(wantB, free - giveA);
  giveA = std::min(wantA, free - giveB);
  widths[a] += giveA;
  widths[b] += giveB;
  return widths;
}

}  // namespace app
