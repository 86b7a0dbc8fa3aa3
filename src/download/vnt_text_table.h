// TVntTextTable: a text file of separated fields read row by row, with the column names of its
// first line when it has a header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dl {

class TVntTextTable {
 public:
  // Reads the whole file (false when it cannot be read; the table is then empty). Zero bytes
  // become blanks; lines end with CR LF, LF or CR. With a header, line 1 names the columns and
  // is no data line. The row is -1 afterwards (before the first).
  bool LoadFromFile(const std::string& fileName, bool hasHeader = true, char separator = '\t');
  // The same over text in memory.
  void LoadFromText(std::string_view text, bool hasHeader = true, char separator = '\t');

  void First();
  void Next();
  bool Eof() const { return row_ >= static_cast<int>(lines_.size()); }
  int Row() const { return row_; }
  int RowCount() const { return static_cast<int>(lines_.size()); }
  int ColumnCount() const { return columnCount_; }
  const std::vector<std::string>& ColumnNames() const { return columnNames_; }

  // The column of a name (any ASCII case) with a header, else of a 0-based column number;
  // -1 when there is none.
  int ColumnIndex(std::string_view name) const;
  // The trimmed value of the current row in that column; empty when the column or the value is
  // not there.
  std::string Field(std::string_view name) const;

 private:
  void MoveTo(int row);

  std::vector<std::string> lines_;
  char separator_ = '\t';
  bool hasHeader_ = true;
  int columnCount_ = 0;
  std::vector<std::string> columnNames_;
  std::vector<std::string> values_;
  int row_ = -1;
};

}  // namespace dl
