// The HTML target of the report engine: turns column layouts into tables, keeps the lines of
// every column of a block in one table cell separated by "<br>", marks font sizes with style ids,
// wraps the body in a template and writes one UTF-8 file.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "report/engine/col_div_list.h"
#include "report/engine/report_canvas.h"

namespace report {

// Texts of the page's two comment lines.
struct THtmlCreator {
  std::string applicationTitle = "lapscope";  // written in upper case
  std::string makerText = "Tarnwell";
};

class THtmlFile : public TReportHtmlOutput {
 public:
  static constexpr int kMaxCells = 101;

  // tableWidth: pixels, or -1 for widths in percent. The template file may be empty.
  THtmlFile(int tableWidth, std::string templateFile, int baseFontSize = 10);

  // Column layout (TColDivList text form, "L120;R100"), completed to 1000 with a left column; a
  // new layout closes the table in progress.
  void SetLayout(const std::string& spec) override;
  // The layout's text form ("L120;R100;L780;").
  const std::string& Layout() const { return layout_; }
  // Adds a data text to a cell of the row in progress (column -1: the cell after the last one; a
  // column beyond the layout: its last column). flags: kCellBold, kCellItalic, kCellUnderline.
  void AddCell(int column, const std::string& text, int flags) override { AddSpanningCell(column, text, flags, 0); }
  // The same for a cell that reaches over span further columns (a row with such a cell carries
  // no column widths).
  void AddSpanningCell(int column, std::string_view text, int flags, int span);
  // Outside a table a line "<br>"; in a table a "<br>" in every cell of the row in progress.
  void LineBreak() override;
  // Writes the row in progress as a table row (opening the table when needed).
  void FlushRow() override;
  void CloseTable() override;
  void AddRule() override;
  // A line of the program's own markup (accented letters converted, nothing escaped).
  void AddRawLine(const std::string& markup) override;
  // The font size of the following cell texts (the engine's percent / 10).
  void SetTextSize(int size) override { textSize_ = size; }
  int TextSize() const { return textSize_; }

  bool HasOutput() const override;
  void SetFontName(std::string name) { fontName_ = std::move(name); }
  // A data text: escaped when the page is made.
  void SetTitle(const std::string& title) override { title_ = title; }
  const std::string& Title() const override { return title_; }
  void SetCreator(THtmlCreator creator) { creator_ = std::move(creator); }
  // The date of "@DATE@" (default: when the file object was made).
  void SetDate(qb::TDateTime date) { date_ = date; }

  // Closes the table and answers the whole page (lines joined by CR LF, with a final CR LF):
  // template, style block, body.
  std::string PageText();
  // Writes PageText to the file; false when it cannot be written.
  bool SaveToFile(const std::string& fileName) override;

  // The body lines written so far.
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  enum class TState { kIdle, kAfterRule, kRowFinished, kRowInProgress };
  enum class TCellState { kEmpty, kBreaksOnly, kText };
  struct TCell {
    std::string text;
    TCellState state = TCellState::kEmpty;
    int span = 0;
    int markedSize = 0;
  };

  std::string WidthText(int thousandths) const;
  void ResetCells();
  int ColumnCount() const;
  std::string RowText(bool withWidths) const;

  std::vector<std::string> lines_;
  int tableWidth_;
  std::string templateFile_;
  int baseFontSize_;
  int textSize_;
  std::string fontName_ = "Arial";
  std::string title_;
  THtmlCreator creator_;
  qb::TDateTime date_;

  TColDivList columns_;
  std::string layout_ = columns_.Text();
  TState state_ = TState::kIdle;
  std::array<TCell, kMaxCells> cells_;
  int lastCell_ = -1;
  bool tableOpen_ = false;
  bool tableHasWidths_ = false;
};

// The engine's HTML output: a THtmlFile of the run's settings.
std::unique_ptr<TReportHtmlOutput> NewHtmlFile(const THtmlOutputSettings& settings);

}  // namespace report
