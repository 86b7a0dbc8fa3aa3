// Tables of THtmlFile: cells collected per column, written as one row per block.
#include "report/html/html_file.h"

#include <algorithm>

#include "base/qb_strings.h"
#include "report/html/html_text.h"

namespace report {

namespace {

constexpr std::string_view kBreak = "<br>";

// The width of a layout item: at most four digits after its letter; anything else gives 0.
int ItemWidth(std::string_view item) {
  int width = 0;
  for (size_t i = 1; i < item.size() && i <= 4 && item[i] >= '0' && item[i] <= '9'; ++i)
    width = width * 10 + (item[i] - '0');
  return width;
}

std::string AlignAttribute(char align) {
  if (align == 'C') return " align=center";
  if (align == 'R' || align == 'D') return " align=right";
  return {};
}

// Trailing line breaks are dropped from a cell; the longest cell of a row keeps a run of two or
// more, which holds the blank lines below the block.
std::string StripBreaks(std::string text, bool longest) {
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
  ResetCells();
}

std::string THtmlFile::WidthText(int thousandths) const {
  if (tableWidth_ > 0) return std::to_string((thousandths * static_cast<long long>(tableWidth_) + 500) / 1000);
  return std::to_string(thousandths / 10) + "%";
}

void THtmlFile::ResetCells() {
  for (auto& cell : cells_) cell = TCell{{}, TCellState::kEmpty, 0, baseFontSize_};
}

void THtmlFile::SetLayout(std::string_view spec) {
  std::string layout(spec);
  std::vector<TColumn> columns;
  int sum = 0;
  for (const auto& item : qb::Split(spec, ';')) {
    if (item.empty()) continue;
    columns.push_back({item[0], ItemWidth(item)});
    sum += columns.back().width;
  }
  if (sum < 1000) {
    if (!layout.empty() && layout.back() != ';') layout += ';';
    layout += "L" + std::to_string(1000 - sum);
    columns.push_back({'L', 1000 - sum});
  }
  if (layout == layout_) return;
  CloseTable();
  layout_ = std::move(layout);
  columns_ = std::move(columns);
  if (columns_.size() > kMaxCells) columns_.resize(kMaxCells);
  lastCell_ = -1;
}

void THtmlFile::AddCell(int column, std::string_view text, int flags, int span) {
  state_ = TState::kRowInProgress;
  if (column == -1) column = lastCell_ + 1;
  if (column < 0) return;
  column = std::min(column, static_cast<int>(columns_.size()) - 1);
  TCell& cell = cells_[column];
  if (!text.empty()) {
    if (textSize_ != cell.markedSize) {
      cell.text += "<em id=f" + std::to_string(textSize_) + ">";
      cell.markedSize = textSize_;
    }
    cell.state = TCellState::kText;
    std::string shown = HtmlText(text);
    if (flags & kHtmlBold) shown = "<b>" + shown + "</b>";
    if (flags & kHtmlItalic) shown = "<i>" + shown + "</i>";
    if (flags & kHtmlUnderline) shown = "<u>" + shown + "</u>";
    cell.text += shown;
  }
  if (span > 0) cell.span = span;
  lastCell_ = column;
}

void THtmlFile::LineBreak() {
  if (state_ == TState::kIdle || state_ == TState::kAfterRule) {
    lines_.emplace_back(kBreak);
    state_ = TState::kIdle;
    return;
  }
  for (size_t c = 0; c < columns_.size(); ++c) {
    cells_[c].text += kBreak;
    if (cells_[c].state == TCellState::kEmpty) cells_[c].state = TCellState::kBreaksOnly;
  }
}

std::string THtmlFile::RowText(bool withWidths) const {
  const int count = static_cast<int>(columns_.size());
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
    const TColumn& column = columns_[c];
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
      span = std::min(cell.span, count - 1 - c);
      attributes = " colspan=" + std::to_string(span + 1);
    }
    attributes += AlignAttribute(column.align);
    switch (cell.state) {
      case TCellState::kText:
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
    c += 1 + span;
  }
  if (!withWidths && emptyRun > 2) row.resize(emptyRunStart);
  return row;
}

void THtmlFile::FlushRow() {
  if (state_ != TState::kRowInProgress) return;
  if (!tableOpen_) {
    lines_.push_back("<table width=" + WidthText(1000) + " border=0 cellspacing=0 cellpadding=0>");
    tableOpen_ = true;
    tableHasWidths_ = false;
  }
  const bool anySpan =
      std::any_of(cells_.begin(), cells_.begin() + columns_.size(), [](const TCell& c) { return c.span > 0; });
  const bool withWidths = !tableHasWidths_ && !anySpan;
  std::string row = RowText(withWidths);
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
  if (state_ != TState::kRowFinished) return;
  lines_.emplace_back("</table>");
  tableOpen_ = false;
  tableHasWidths_ = false;
  state_ = TState::kIdle;
}

void THtmlFile::AddRule() {
  CloseTable();
  lines_.push_back(
      "<table width=" + WidthText(1000) +
      " border=0 cellspacing=0 cellpadding=0><tr><td><hr noshade size=\"1\" color=\"black\"></td></tr></table>");
  state_ = TState::kAfterRule;
}

void THtmlFile::AddRawLine(std::string_view markup) { lines_.push_back(HtmlMarkupText(markup)); }

}  // namespace report
