// Tables of THtmlFile: cells collected per column, written as one row per block.
#include "report/html/html_file.h"

#include <algorithm>

#include "base/qb_strings.h"
#include "report/html/html_text.h"

namespace report {

namespace {

// The separator between the lines of a block within one table cell: LineBreak appends it,
// StripBreaks trims it.
constexpr std::string_view kBreak = "<br>";

// Left alignment is the table default and needs no attribute.
std::string AlignAttribute(TColAlign align) {
  if (align == TColAlign::Centre) return " align=center";
  if (align == TColAlign::Right) return " align=right";
  return {};
}

// Trailing line breaks are dropped from a cell; the longest cell of a row keeps a run of two or
// more, which holds the blank lines below the block.
std::string StripBreaks(std::string text, bool longest) {
  // The longest cell loses a lone trailing "<br>", so "a<br>" becomes "a", but "a<br><br>" keeps
  // both.
  if (longest) {
    if (qb::EndsWith(text, kBreak) &&
        !qb::EndsWith(std::string_view(text).substr(0, text.size() - kBreak.size()), kBreak))
      text.resize(text.size() - kBreak.size());
    return text;
  }
  while (qb::EndsWith(text, kBreak)) text.resize(text.size() - kBreak.size());
  return text;
}

}  // namespace

THtmlFile::THtmlFile(int tableWidth, std::string templateFile, int baseFontSize)
    : tableWidth_(tableWidth),
      templateFile_(std::move(templateFile)),
      baseFontSize_(baseFontSize),
      textSize_(baseFontSize),
      date_(qb::Now()) {
  // The cells start at the base font size, so a first text at that size writes no size mark.
  ResetCells();
}

std::string THtmlFile::WidthText(int thousandths) const {
  // Pixel widths are thousandths of tableWidth, rounded to nearest: 250 of 720 gives 180. Percent
  // widths are truncated: 255 gives "25%".
  if (tableWidth_ > 0) return std::to_string((thousandths * static_cast<long long>(tableWidth_) + 500) / 1000);
  return std::to_string(thousandths / 10) + "%";
}

void THtmlFile::ResetCells() {
  for (auto& cell : cells_) cell = TCell{{}, TCellState::kEmpty, 0, baseFontSize_};
}

// The count is capped at kMaxCells, so cells_ is never indexed past its end, however many columns
// the layout has.
int THtmlFile::ColumnCount() const { return std::min(columns_.Count(), kMaxCells); }

void THtmlFile::SetLayout(const std::string& spec) {
  TColDivList columns(spec);
  // Comparing text forms lets a layout written another way but equal in text form keep the open
  // table.
  std::string layout = columns.Text();
  if (layout == layout_) return;
  CloseTable();
  columns_ = std::move(columns);
  layout_ = std::move(layout);
  lastCell_ = -1;
}

void THtmlFile::AddSpanningCell(int column, std::string_view text, int flags, int span) {
  state_ = TState::kRowInProgress;
  // Column -1 continues after the last cell added, across rows too, since lastCell_ resets only on
  // a new layout.
  if (column == -1) column = lastCell_ + 1;
  if (column < 0) return;
  column = std::min(column, ColumnCount() - 1);
  TCell& cell = cells_[column];
  if (!text.empty()) {
    // Each change of size within a cell adds an "<em id=fN>" mark, N being textSize_, which the
    // page's style block sizes.
    if (textSize_ != cell.markedSize) {
      cell.text += "<em id=f" + std::to_string(textSize_) + ">";
      cell.markedSize = textSize_;
    }
    cell.state = TCellState::kText;
    // The text is escaped first and then wrapped; with all three flags it becomes
    // <u><i><b>text</b></i></u>.
    std::string shown = HtmlText(text);
    if (flags & kCellBold) shown = "<b>" + shown + "</b>";
    if (flags & kCellItalic) shown = "<i>" + shown + "</i>";
    if (flags & kCellUnderline) shown = "<u>" + shown + "</u>";
    cell.text += shown;
  }
  // An empty text with a span still sets the span; span 0 leaves an earlier span in place.
  if (span > 0) cell.span = span;
  lastCell_ = column;
}

void THtmlFile::LineBreak() {
  // Outside a table a break is a body line of its own, and after a rule it also ends the rule
  // state.
  if (state_ == TState::kIdle || state_ == TState::kAfterRule) {
    lines_.emplace_back(kBreak);
    state_ = TState::kIdle;
    return;
  }
  // In a table every column gets the break, so the lines of all cells stay level; cells holding
  // only breaks are marked so RowText counts them as empty.
  for (int c = 0; c < ColumnCount(); ++c) {
    cells_[c].text += kBreak;
    if (cells_[c].state == TCellState::kEmpty) cells_[c].state = TCellState::kBreaksOnly;
  }
}

std::string THtmlFile::RowText(bool withWidths) const {
  const int count = ColumnCount();
  // The longest cell by byte length keeps its blank lines; on a tie the leftmost wins.
  int longest = 0;
  for (int c = 1; c < count; ++c)
    if (cells_[c].text.size() > cells_[longest].text.size()) longest = c;

  std::string row;
  int emptyRun = 0;
  size_t emptyRunStart = 0;
  auto countEmpty = [&] {
    if (emptyRun++ == 0) emptyRunStart = row.size();
  };
  for (int c = 0; c < count;) {
    const TColDiv& column = columns_[c];
    // Columns with zero or negative width get no table cell.
    if (column.width <= 0) {
      ++c;
      continue;
    }
    const TCell& cell = cells_[c];
    const std::string text = StripBreaks(cell.text, c == longest);
    const std::string width = WidthText(column.width);
    std::string attributes;
    int span = 0;
    if (cell.span > 0) {
      // A span is limited to the columns left: at column 3 of 5, span 4 becomes 1, written
      // colspan=2.
      span = std::min(cell.span, count - 1 - c);
      attributes = " colspan=" + std::to_string(span + 1);
    }
    attributes += AlignAttribute(column.align);
    switch (cell.state) {
      case TCellState::kText:
        // Without widths a run of more than two empty cells is rewritten as one empty cell with a
        // colspan; a run of two stays as written.
        if (!withWidths && emptyRun > 2) {
          row.resize(emptyRunStart);
          row += "<td colspan=" + std::to_string(emptyRun) + "></td>";
        }
        emptyRun = 0;
        row += "<td" + attributes + (withWidths ? " width=" + width : "") + ">" + text + "</td>";
        break;
      case TCellState::kBreaksOnly:
        countEmpty();
        row += (withWidths ? "<td width=" + width + ">" : std::string("<td>")) + text + "</td>";
        break;
      case TCellState::kEmpty:
        countEmpty();
        row += withWidths ? "<td width=" + width + "> </td>" : "<td></td>";
        break;
    }
    // Columns under a span are stepped over, so anything in their cells is not written.
    c += 1 + span;
  }
  // Without widths a trailing run of more than two empty cells is dropped.
  if (!withWidths && emptyRun > 2) row.resize(emptyRunStart);
  return row;
}

void THtmlFile::FlushRow() {
  if (state_ != TState::kRowInProgress) return;
  if (!tableOpen_) {
    // The table opens only when its first row is flushed, so breaks before it stay outside the
    // table.
    lines_.push_back("<table width=" + WidthText(1000) + " border=0 cellspacing=0 cellpadding=0>");
    tableOpen_ = true;
    tableHasWidths_ = false;
  }
  const bool anySpan =
      std::any_of(cells_.begin(), cells_.begin() + ColumnCount(), [](const TCell& c) { return c.span > 0; });
  // Widths go into the first written row of a table that has no spanning cell; until then each row
  // tries again.
  const bool withWidths = !tableHasWidths_ && !anySpan;
  std::string row = RowText(withWidths);
  // A row with no written columns adds no lines but still finishes the row.
  if (!row.empty()) {
    lines_.emplace_back("<tr valign=top>");
    lines_.push_back(std::move(row));
    lines_.emplace_back("</tr>");
    if (withWidths) tableHasWidths_ = true;
  }
  state_ = TState::kRowFinished;
  ResetCells();
}

void THtmlFile::CloseTable() {
  FlushRow();
  // "</table>" is written only right after a finished row; when idle or after a rule nothing
  // happens.
  if (state_ != TState::kRowFinished) return;
  lines_.emplace_back("</table>");
  tableOpen_ = false;
  tableHasWidths_ = false;
  state_ = TState::kIdle;
}

void THtmlFile::AddRule() {
  CloseTable();
  // A rule ends any open table and is a one-cell table of its own across the full width.
  lines_.push_back(
      "<table width=" + WidthText(1000) +
      " border=0 cellspacing=0 cellpadding=0><tr><td><hr noshade size=\"1\" color=\"black\"></td></tr></table>");
  // A line break after a rule is written as a body line, as when idle.
  state_ = TState::kAfterRule;
}

void THtmlFile::AddRawLine(const std::string& markup) { lines_.push_back(HtmlMarkupText(markup)); }

// A row still being collected counts as output, though no line holds it yet.
bool THtmlFile::HasOutput() const { return !lines_.empty() || state_ == TState::kRowInProgress; }

std::unique_ptr<TReportHtmlOutput> NewHtmlFile(const THtmlOutputSettings& settings) {
  auto file = std::make_unique<THtmlFile>(settings.tableWidth, settings.templateFile, settings.baseFontSize);
  file->SetFontName(settings.fontName);
  return file;
}

}  // namespace report
