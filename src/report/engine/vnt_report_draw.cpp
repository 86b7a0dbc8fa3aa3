// TVntReport: cells, lines, rules, fonts and the HTML calls, mapped from report units to the
// canvas's dots or to the HTML output.
#include <algorithm>
#include <cmath>

#include "report/engine/vnt_report.h"

namespace report {

namespace {

// Every conversion below rounds through here, half away from zero, so negative and positive
// positions round alike.
int RoundTo(double value) { return static_cast<int>(std::lround(value)); }

// Centre wins when both the centre and right bits are set; neither bit gives left.
TTextAlign AlignOfFlags(int flags) {
  if (flags & kCellCentre) return TTextAlign::Centre;
  if (flags & kCellRight) return TTextAlign::Right;
  return TTextAlign::Left;
}

// The column's alignment as the cell flag bit that PrintCell ORs into the caller's flags; anything
// but Right or Centre counts as left.
int AlignBit(TColAlign align) {
  switch (align) {
    case TColAlign::Right:
      return kCellRight;
    case TColAlign::Centre:
      return kCellCentre;
    default:
      return kCellLeft;
  }
}

}  // namespace

// --- units

int TVntReport::ColumnXToMm(int textColumn, int x) const {
  // x is thousandths of one text column: with a column width of 1800 (0.1 mm), x = 500 gives 900,
  // plus the left margin, plus one column width and gap for each earlier text column.
  const int columnWidth = document_.ColumnWidth();
  return RoundTo(static_cast<double>(x) * columnWidth / 1000.0) + document_.LeftMargin +
         textColumn * (columnWidth + document_.ColumnGap);
}

// y is tenths of a line: with a line height of 45 (0.1 mm), y = 20 gives 90 below the top margin.
int TVntReport::RowYToMm(int y) const {
  return RoundTo(static_cast<double>(y) * document_.LineHeight() / 10.0) + document_.TopMargin;
}

// An inch is 254 tenths of a mm: at 600 dpi, 100 becomes 236 dots, and the device offset is
// subtracted after rounding.
int TVntReport::MmToDotsX(int mm) const { return RoundTo(static_cast<double>(mm) * dpiX_ / 254.0) - offsetX_; }

int TVntReport::MmToDotsY(int mm) const { return RoundTo(static_cast<double>(mm) * dpiY_ / 254.0) - offsetY_; }

int TVntReport::PenDots(int width) const {
  // Negative widths are already dots; positive ones scale with the line height, so a rule keeps
  // its proportion to the text.
  if (width < 0) return -width;
  // width / 50 of a line, as a length on paper
  const double tenthsOfMm = static_cast<double>(width) * document_.LineHeight() / 50.0;
  // Example: width 3 with a line height of 50 is 3 tenths of a mm, which is 3 dots at 254 dpi; the
  // floor of 1 keeps a thin rule from vanishing at low resolutions.
  return std::max(1, RoundTo(tenthsOfMm * dpiY_ / 254.0));
}

// --- fonts

void TVntReport::SetFontPercent(int percent) {
  // The percent is of the document's base size in tenths of a point: base 100 at 120 % gives 120,
  // and HTML gets text size 12.
  fontSize_ = RoundTo(static_cast<double>(document_.BaseFontSize()) * percent / 100.0);
  if (IsHtml() && html_) html_->SetTextSize(percent / 10);
}

// The inverse of SetFontPercent; a base of zero or less answers 100 rather than divide by it.
int TVntReport::GetFontPercent() const {
  const int base = document_.BaseFontSize();
  if (base <= 0) return 100;
  return RoundTo(static_cast<double>(fontSize_) * 100.0 / base);
}

void TVntReport::SetFontSize(int tenthsOfPoint) { fontSize_ = tenthsOfPoint; }

void TVntReport::SetFontPitch(int pitch) { pitch_ = pitch == kPitchFixed ? kPitchFixed : kPitchVariable; }

TCanvasFont TVntReport::CurrentFont(int flags) const {
  TCanvasFont font;
  if (!fontName_.empty()) {
    font.name = fontName_;
  } else {
    font.name = pitch_ == kPitchVariable ? document_.PropFontName : document_.FixedFontName;
  }
  font.size = fontSize_;
  font.bold = (flags & kCellBold) != 0;
  font.italic = (flags & kCellItalic) != 0;
  font.underline = (flags & kCellUnderline) != 0;
  // Turned cells are rotated by 900 tenths of a degree.
  font.angle = (flags & kCellTurned) ? 900 : 0;
  font.colour = colour_;
  return font;
}

// --- cells and lines

void TVntReport::SetColumns(const std::string& spec) {
  // The HTML output gets the spec only during an HTML run, and it keeps its table when the spec's
  // text form matches its current layout.
  document_.Layout.Parse(spec);
  if (IsHtml() && html_) html_->SetLayout(spec);
}

void TVntReport::PrintLine(const std::vector<std::string>& cells, int flags) {
  // A full line of room is asked for before any cell is drawn, so a page break comes before the
  // row. Empty cells are skipped but keep their index, so cells[i] lands in column i.
  NeedSpace(10);
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i].empty()) PrintCell(static_cast<int>(i), cells[i], flags);
  }
  Advance(10);
}

void TVntReport::PrintCell(int column, const std::string& text, int flags) {
  if (IsHtml()) {
    if (html_) html_->AddCell(column, text, flags);
    return;
  }
  EnsureSheet();
  const TColDivList& layout = document_.Layout;
  // Column -1 takes the layout column under the cursor; an index past the layout falls back to its
  // last column.
  if (column < 0) column = layout.ColumnAt(x_);
  column = std::min(column, layout.Count() - 1);
  document_.CurrentColumn = column;
  const TColDiv& div = layout[column];
  // The anchor is the column's left edge, right edge or middle, in thousandths, and the canvas
  // aligns the text to that point.
  int x = div.start;
  if (div.align == TColAlign::Right) x += div.width;
  if (div.align == TColAlign::Centre) x += div.width / 2;
  if (x < 0) return;
  flags |= AlignBit(div.align);
  const int widthDots = DrawColumnText(textColumn_, x, y_, flags, text);
  const int columnWidth = document_.ColumnWidth();
  // Without a positive column width the drawn width cannot be converted back, so the cursor stays
  // where it was.
  if (columnWidth <= 0) return;
  // The drawn width goes from dots to thousandths of the column: 300 dots at 600 dpi is 127 (0.1
  // mm), which in a column 1800 wide is 71.
  const int width = RoundTo(widthDots * 254.0 / dpiX_ * 1000.0 / columnWidth);
  // The alignment comes from the merged flags, so a caller's kCellCentre outranks the column's
  // right bit. The cursor ends after left text, half its width past a centred anchor, or at the
  // anchor of right text.
  switch (AlignOfFlags(flags)) {
    case TTextAlign::Left:
      x_ = x + width;
      break;
    case TTextAlign::Centre:
      x_ = x + width / 2;
      break;
    case TTextAlign::Right:
      x_ = x;
      break;
  }
}

std::string TVntReport::FitToColumn(int column, const std::string& text, int flags) {
  const TColDivList& layout = document_.Layout;
  if (IsHtml() || canvas_ == nullptr || text.empty() || layout.Count() == 0) return text;
  column = std::clamp(column, 0, layout.Count() - 1);
  // Without an open sheet the canvas's own resolution is used, at least 10.
  const int dpi = sheetOpen_ ? dpiX_ : std::max(10, canvas_->DpiX());
  const TCanvasFont font = CurrentFont(flags);
  // Example: a 250-thousandths column in a text column 1800 wide is 450 (0.1 mm), which is 450
  // dots at 254 dpi.
  const double columnDots = layout[column].width * document_.ColumnWidth() / 1000.0 * dpi / 254.0;
  const int room = static_cast<int>(columnDots) - canvas_->TextWidth(font, " ");
  if (canvas_->TextWidth(font, text) <= room) return text;
  // The longest start of the text, cut where a character starts and without trailing blanks,
  // that fits with the ellipsis; the ellipsis alone when none does.
  static const std::string kEllipsis = "\u2026";
  // The cut points are byte offsets where a UTF-8 character starts (no 10xxxxxx continuation
  // byte), so no cut splits a character; offset 0 is left to the low == 0 case.
  std::vector<size_t> cuts;
  for (size_t i = 1; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) cuts.push_back(i);
  auto shortened = [&](size_t cut) {
    std::string head = text.substr(0, cut);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    return head + kEllipsis;
  };
  // A binary search for the last cut whose start plus ellipsis fits. Example: with 5 cuts where
  // the first 3 fit, low ends at 3 and cuts[2] is used.
  size_t low = 0, high = cuts.size();  // cuts[0 .. low) fit
  while (low < high) {
    const size_t mid = (low + high) / 2;
    if (canvas_->TextWidth(font, shortened(cuts[mid])) <= room)
      low = mid + 1;
    else
      high = mid;
  }
  // When not even the first character fits with the ellipsis, the ellipsis alone comes back, even
  // if it is wider than the room.
  return low == 0 ? kEllipsis : shortened(cuts[low - 1]);
}

int TVntReport::DrawColumnText(int textColumn, int x, int y, int flags, const std::string& text) {
  // From text-column units to paper 0.1 mm, then to device dots.
  return DrawDeviceText(MmToDotsX(ColumnXToMm(textColumn, x)), MmToDotsY(RowYToMm(y)), flags, text);
}

int TVntReport::DrawDeviceText(int xDots, int yDots, int flags, const std::string& text) {
  // Answers width 0 without a canvas, an open sheet or text, and PrintCell then leaves the cursor
  // at the cell's anchor.
  if (canvas_ == nullptr || !sheetOpen_ || text.empty()) return 0;
  const TCanvasFont font = CurrentFont(flags);
  canvas_->TextOut(xDots, yDots, AlignOfFlags(flags), font, text);
  return canvas_->TextWidth(font, text);
}

void TVntReport::Advance(int tenths) {
  if (IsHtml()) {
    if (html_) {
      // HTML counts only whole lines: 15 tenths give one break, 5 give none.
      for (int i = 0; i < tenths / 10; ++i) html_->LineBreak();
    }
    return;
  }
  // The advance scales with the font percent: 10 tenths at 150 % move 15, at 80 % 8. Each advance
  // also puts the cursor back at the column's left.
  y_ += RoundTo(static_cast<double>(tenths) * GetFontPercent() / 100.0);
  x_ = 0;
}

void TVntReport::Rule(int width) {
  if (IsHtml()) {
    if (html_) html_->AddRule();
    return;
  }
  EnsureSheet();
  // One tenth stays free above and below each rule; a double rule (-1) is two lines of width 3 two
  // tenths apart, four tenths in all.
  y_ += 1;
  if (width == -1) {
    DrawRuleAtCursor(3);
    y_ += 2;
    DrawRuleAtCursor(3);
  } else {
    DrawRuleAtCursor(width);
  }
  y_ += 1;
}

void TVntReport::DrawRuleAtCursor(int width) {
  if (canvas_ == nullptr || !sheetOpen_) return;
  const int y = MmToDotsY(RowYToMm(y_));
  // The rule runs across the current text column from its left edge (0) to its right edge (1000),
  // on the cursor's line.
  canvas_->Line(MmToDotsX(ColumnXToMm(textColumn_, 0)), y, MmToDotsX(ColumnXToMm(textColumn_, 1000)), y,
                PenDots(width));
}

void TVntReport::RuleBetween(int before, int after) {
  // A single rule of width 3, with space before and after scaled like any Advance.
  Advance(before);
  Rule(3);
  Advance(after);
}

// --- paper positions

void TVntReport::TextAt(int x, int y, int flags, const std::string& text) {
  // x and y are paper positions, converted straight to dots with no column layout or cursor; the
  // cursor does not move.
  EnsureSheet();
  DrawDeviceText(MmToDotsX(x), MmToDotsY(y), flags, text);
}

void TVntReport::LineAt(int x1, int y1, int width, int y2, int x2) {
  EnsureSheet();
  if (canvas_ == nullptr || !sheetOpen_) return;
  canvas_->Line(MmToDotsX(x1), MmToDotsY(y1), MmToDotsX(x2), MmToDotsY(y2), PenDots(width));
}

void TVntReport::ImageAt(int x, int y, const TReportPicture& picture, int alignment, int scale) {
  EnsureSheet();
  if (canvas_ == nullptr || !sheetOpen_ || !picture.IsValid()) return;
  // Picture dots at scale percent become inches at 100 dots per inch, then device dots: 200 dots
  // at 100 % on 600 dpi give 1200.
  const int width = RoundTo(static_cast<double>(picture.width) * scale * dpiX_ / 10000.0);
  const int height = RoundTo(static_cast<double>(picture.height) * scale * dpiY_ / 10000.0);
  int left = MmToDotsX(x);
  // Alignment 1 shifts left by the full width, 2 by half of it; any other value leaves x as the
  // left edge.
  if (alignment == 1) left -= width;
  if (alignment == 2) left -= width / 2;
  const int top = MmToDotsY(y);
  canvas_->DrawPicture(left, top, left + width, top + height, picture);
}

int TVntReport::TextWidthMm(const std::string& text) {
  if (canvas_ == nullptr) return 0;
  const int dpi = sheetOpen_ ? dpiX_ : std::max(10, canvas_->DpiX());
  // Measured in the current font with flags 0, so bold, italic and underline are not part of the
  // answer.
  return RoundTo(canvas_->TextWidth(CurrentFont(0), text) * 254.0 / dpi);
}

// --- HTML

void TVntReport::HtmlRaw(const std::string& text) {
  if (IsHtml() && html_) html_->AddRawLine(text);
}

void TVntReport::HtmlBreak() {
  if (IsHtml() && html_) html_->LineBreak();
}

void TVntReport::HtmlEndRow() {
  if (IsHtml() && html_) html_->FlushRow();
}

}  // namespace report
