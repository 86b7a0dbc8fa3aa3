// The HTML target of the report engine: turns column layouts into tables, keeps the lines of
// every column of a block in one table cell separated by "<br>", marks font sizes with style ids,
// wraps the body in a template and writes one UTF-8 file.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

namespace report {

// Cell flags of the report engine that the HTML writer shows.
inline constexpr int kHtmlBold = 8;
inline constexpr int kHtmlItalic = 16;
inline constexpr int kHtmlUnderline = 32;

// Texts of the page's two comment lines.
struct THtmlCreator {
  std::string applicationTitle = "lapscope";  // written in upper case
  std::string makerText = "Tarnwell";
};

class THtmlFile {
 public:
  static constexpr int kMaxCells = 101;

  // tableWidth: pixels, or -1 for widths in percent. The template file may be empty.
  THtmlFile(int tableWidth, std::string templateFile, int baseFontSize = 10);

  // Column layout text ("L120;R100"): completed to 1000 with a left column; a new layout closes
  // the table in progress.
  void SetLayout(std::string_view spec);
  const std::string& Layout() const { return layout_; }
  // Adds a data text to a cell of the row in progress (column -1: the cell after the last one; a
  // column beyond the layout: its last column). span: the cell reaches over that many further
  // columns.
  void AddCell(int column, std::string_view text, int flags, int span = 0);
  // Outside a table a line "<br>"; in a table a "<br>" in every cell of the row in progress.
  void LineBreak();
  // Writes the row in progress as a table row (opening the table when needed).
  void FlushRow();
  void CloseTable();
  void AddRule();
  // A line of the program's own markup (accented letters converted, nothing escaped).
  void AddRawLine(std::string_view markup);
  // The font size of the following cell texts (the engine's percent / 10).
  void SetTextSize(int size) { textSize_ = size; }
  int TextSize() const { return textSize_; }

  void SetFontName(std::string name) { fontName_ = std::move(name); }
  // A data text: escaped when the page is made.
  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& Title() const { return title_; }
  void SetCreator(THtmlCreator creator) { creator_ = std::move(creator); }
  // The date of "@DATE@" (default: when the file object was made).
  void SetDate(qb::TDateTime date) { date_ = date; }

  // Closes the table and answers the whole page (lines joined by CR LF, with a final CR LF):
  // template, style block, body.
  std::string PageText();
  // Writes PageText to the file; false when it cannot be written.
  bool SaveToFile(const std::string& fileName);

  // The body lines written so far.
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  enum class TState { kIdle, kAfterRule, kRowFinished, kRowInProgress };
  enum class TCellState { kEmpty, kBreaksOnly, kText };
  struct TColumn {
    char align = 'L';
    int width = 0;
  };
  struct TCell {
    std::string text;
    TCellState state = TCellState::kEmpty;
    int span = 0;
    int markedSize = 0;
  };

  std::string WidthText(int thousandths) const;
  void ResetCells();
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

  std::string layout_ = "L1000";
  std::vector<TColumn> columns_{TColumn{'L', 1000}};
  TState state_ = TState::kIdle;
  std::array<TCell, kMaxCells> cells_;
  int lastCell_ = -1;
  bool tableOpen_ = false;
  bool tableHasWidths_ = false;
};

}  // namespace report
