// TVntDsvReader: the text of a DSV file prepared into keyword lines, with line access for the
// converter's walks.
//
// Lists of formats 4 and 5 are free-flowing text: comments, quotes and the "PFLICHTZEIT:" word are
// removed, lines are joined and broken again before every keyword, and a "DSBEM" remark running
// over several lines is joined into one. Lists of formats 6 and 7 (a FORMAT line naming the list
// and the version) keep their own lines; only comments are removed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/read_progress.h"

namespace dsv {

enum TDsvListKind : int {
  kNoList = 0,
  kClubEntryList = 1,
  kClubResultList = 2,
  kEventResultList = 3,
  kEventDefinitionList = 4,
};

// The list name of a kind ("VEREINSMELDELISTE" ...), empty for kNoList.
std::string_view ListName(int kind);
// The kind of a list name, ignoring case; kNoList for any other text.
int ListKindOfName(std::string_view name);

// The text before a line's first ":" (trimmed), and the text after it.
std::string_view LineKeyword(std::string_view line);
std::string_view LineFields(std::string_view line);
// Whether the line's keyword is the word, ignoring case.
bool HasKeyword(std::string_view line, std::string_view keyword);

// Deletes every "(* ... *)" comment; an unclosed one deletes the rest of the text.
std::string RemoveComments(std::string_view text);

class TVntDsvReader {
 public:
  // Prepares UTF-8 text.
  void Prepare(std::string_view text);

  int ListKind() const { return listKind_; }
  // Field 1 of the FORMAT line of formats 4 and 5 ("4", "5"); the version number of a list of
  // format 6 or 7 ("6", "7").
  const std::string& FormatVersion() const { return formatVersion_; }
  // A list of format 6 or later, kept in its own lines.
  bool IsLineFormat() const { return lineFormat_; }

  const std::vector<std::string>& Lines() const { return lines_; }
  int Current() const { return current_; }

  // From the start line on, the first line with the keyword: its text after the keyword (leading
  // ":" and blanks removed), or with field above 0 that field. The found line becomes the current
  // one. None when no line has it.
  std::optional<std::string> Find(std::string_view keyword, int start, int field);
  // Advances to the next line; false at the end. Its keyword and its fields (trimmed, ";"-joined).
  bool Next(std::string& keyword, std::string& fields);
  void Back();

  // A meter told the lines passed (of all lines, its total) by Find, Next and ReportLine.
  void SetProgress(qb::TProgressMeter* progress) { progress_ = progress; }
  // The walk has come to that line.
  void ReportLine(int line) const {
    if (progress_) progress_->Report(line + 1);
  }

 private:
  void PrepareFreeText(std::string text);
  void PrepareLines(const std::string& text);

  std::vector<std::string> lines_;
  int current_ = -1;
  int listKind_ = kNoList;
  std::string formatVersion_;
  bool lineFormat_ = false;
  qb::TProgressMeter* progress_ = nullptr;
};

}  // namespace dsv
