/*
 * Implements the defaults, option limits and page geometry of TVntDocument. ResetDefaults copies
 * one of two preset layouts, and ApplyOptionLimits then clears whatever the current options
 * forbid. The geometry methods chain from the paper table through PageWidth, ColumnWidth,
 * BaseFontSize and LineHeight to the footer height. A change to paper, orientation, margins,
 * columns or FixCharPerLine therefore moves every later value.
 */
#include "report/engine/vnt_document.h"

#include <algorithm>
#include <cmath>

#include "frame/language/language_manager.h"
#include "report/engine/paper_table.h"

namespace report {

namespace {

struct TDefaultSet {
  int orientation, left, right, top, bottom, columns, gap;
};
// Index 0 is one portrait column and index 1 is two landscape columns with a gap; fields follow
// TDefaultSet order, with margins in 0.1 mm.
constexpr TDefaultSet kDefaultSets[2] = {
    {0, 150, 150, 100, 100, 1, 0},
    {1, 130, 130, 110, 100, 2, 150},
};

}  // namespace

// Only the run of empty lines at the end is cut, and leading or inner empty lines stay, so
// {"a","","b","",""} gives {"a","","b"}.
std::vector<std::string> WithoutTrailingEmpty(const std::vector<std::string>& lines) {
  size_t count = lines.size();
  while (count > 0 && lines[count - 1].empty()) --count;
  return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count)};
}

TVntDocument::TVntDocument() { ResetDefaults(0); }

void TVntDocument::SetOptions(unsigned options) {
  if (options & doCanSetAddressPos) options &= ~static_cast<unsigned>(doMultiCol | doChgOrientation);
  // Only stores the options; the fields are limited to them at the next ResetDefaults or
  // LoadSettings.
  options_ = options;
}

void TVntDocument::ResetDefaults(int set) {
  // Any set other than 1 falls back to set 0.
  const TDefaultSet& d = kDefaultSets[set == 1 ? 1 : 0];
  Orientation = d.orientation;
  LeftMargin = d.left;
  RightMargin = d.right;
  TopMargin = d.top;
  BottomMargin = d.bottom;
  Columns = d.columns;
  ColumnGap = d.gap;
  ApplyOptionLimits();
}

void TVntDocument::ApplyOptionLimits() {
  if (!Has(doMultiCol)) {
    Columns = 1;
    ColumnGap = 0;
  }
  if (!Has(doChgOrientation)) Orientation = 0;
  if (!Has(doCanSetMargins)) LeftMargin = RightMargin = TopMargin = BottomMargin = 0;
  // Also catches a stored column count of zero or less.
  if (Columns < 1) Columns = 1;
}

void TVntDocument::DetectPaper(int paperCode) { PaperIndex = PaperIndexOfCode(paperCode); }

int TVntDocument::PageHeight() const {
  const TPaperEntry& paper = PaperEntry(PaperIndex);
  // Landscape swaps the paper's width and height.
  return Orientation == 1 ? paper.width : paper.height;
}

int TVntDocument::PageWidth() const {
  const TPaperEntry& paper = PaperEntry(PaperIndex);
  return Orientation == 1 ? paper.height : paper.width;
}

int TVntDocument::ColumnWidth() const {
  const int width = PageWidth() - LeftMargin - RightMargin;
  if (Columns < 2) return width;
  // Example: 2710 usable width, 2 columns and gap 150 give (2710 - 150) / 2 = 1280.
  return static_cast<int>(std::lround(static_cast<double>(width - (Columns - 1) * ColumnGap) / Columns));
}

int TVntDocument::BaseFontSize() const {
  // Example: 75 characters give lround(158.7) = 159, so a 1800 wide column yields 18000 / 159 =
  // 113 by integer division. A zero or negative FixCharPerLine falls back to 100.
  const long divisor = std::lround(FixCharPerLine * 2116.0 / 1000.0);
  if (divisor <= 0) return 100;
  return static_cast<int>(ColumnWidth() * 10L / divisor);
}

// With a base size of 113 this is lround(47.8) = 48.
int TVntDocument::LineHeight() const { return static_cast<int>(std::lround(BaseFontSize() * 254.0 / 600.0)); }

int TVntDocument::FooterLineCount() const {
  return static_cast<int>(std::max({WithoutTrailingEmpty(FooterLeft).size(), WithoutTrailingEmpty(FooterCentre).size(),
                                    WithoutTrailingEmpty(FooterRight).size()}));
}

int TVntDocument::FooterHeight() const {
  const int lines = FooterLineCount();
  if (lines == 0) return 0;
  // Adds four fifths of a line as spacing: 2 lines at 48 give 96 + 38 = 134.
  return lines * LineHeight() + static_cast<int>(std::lround(LineHeight() * 4.0 / 5.0));
}

std::string TVntDocument::Description() const {
  const frame::TLanguage& language = frame::Language();
  std::string text =
      std::string(PaperEntry(PaperIndex).name) + " - " + language.GetText('G', Orientation == 1 ? 53 : 52);
  // Paper index 0 stands for unknown paper, so the size in mm is left out.
  if (PaperIndex == 0) return text + language.GetText('G', 54);
  text += ",  (" + std::to_string(ColumnWidth() / 10) + " x " + std::to_string(PrintableHeight() / 10) + " mm";
  if (Columns >= 2) text += ";  " + std::to_string(Columns) + "x";
  return text + ")";
}

}  // namespace report
