/*
 * Turns the UTF-8 text of a DSV list into a vector of keyword lines and walks them with one shared
 * cursor. Prepare resets all state, strips a UTF-8 byte order mark and "(* *)" comments, and looks
 * at the first FORMAT line. A known list name with version 6 or higher keeps the file's own lines;
 * anything else goes through PrepareFreeText, which rebuilds the lines so each one starts at a
 * keyword. Find, Next and Back all move current_, so callers that mix them depend on where the
 * last call left it. Find and Next also report that line to the optional progress meter.
 */
#include "import/dsv/dsv_reader.h"

#include <array>
#include <cctype>

#include "base/qb_strings.h"
#include "import/dsv/dsv_fields.h"

namespace dsv {

namespace {

// Order matters: ListName and ListKindOfName map kind n to entry n-1, matching TDsvListKind's
// values 1 to 4.
constexpr std::array<std::string_view, 4> kListNames = {"VEREINSMELDELISTE", "VEREINSERGEBNISLISTE",
                                                        "WETTKAMPFERGEBNISLISTE", "WETTKAMPFDEFINITIONSLISTE"};

// Every keyword starts a line in a list of format 4 or 5.
constexpr std::array<std::string_view, 30> kLineKeywords = {"DATEIENDE",
                                                            "FORMAT",
                                                            "VERANSTALTUNG",
                                                            "ABSCHNITT",
                                                            "WETTKAMPF",
                                                            "VEREINSMELDELISTE",
                                                            "VEREIN",
                                                            "VNKENNZAHL",
                                                            "LSV",
                                                            "NATION",
                                                            "ANSPRECHPARTNER",
                                                            "PNMELDUNG",
                                                            "STMELDUNG",
                                                            "STARTS",
                                                            "PNERGEBNIS",
                                                            "STERGEBNIS",
                                                            "WK",
                                                            "DSBEM",
                                                            "REKORD",
                                                            "AUSSCHREIBUNGIMNETZ",
                                                            "MELDEADRESSE",
                                                            "MELDESCHLUSS",
                                                            "BESONDERES",
                                                            "EINLASS",
                                                            "WERTUNG",
                                                            "PFLICHTZEIT",
                                                            "MELDEGELDPAUSCHALE",
                                                            "EINZELMELDEGELD",
                                                            "STAFFELMELDEGELD",
                                                            "WKMELDEGELD"};

// Compares word, which must already be upper case, with text from position at, upper-casing only
// text's bytes; false when fewer than word.size() bytes remain.
bool MatchesNoCase(std::string_view text, size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
  return true;
}

// Whether a keyword followed by ":" starts at that place. The end mark "DATEIENDE" is written
// without one too; it counts when nothing but blanks follows.
bool KeywordAt(std::string_view text, size_t at) {
  // Only the keyword and the ':' right after it are checked, not the character before, so the test
  // holds at any position where that text occurs.
  for (std::string_view keyword : kLineKeywords)
    if (MatchesNoCase(text, at, keyword) && at + keyword.size() < text.size() && text[at + keyword.size()] == ':')
      return true;
  // 9 is the length of "DATEIENDE"; the short-circuit keeps substr from running when fewer than 9
  // bytes remain.
  return MatchesNoCase(text, at, "DATEIENDE") && qb::TrimView(text.substr(at + 9)).empty();
}

// Splits at '\n', trims each piece and drops pieces that are empty after trimming, so blank lines
// never reach lines_. The loop runs once more with start == text.size() to take a last line
// without a newline; e.g. "A\n\nB" yields {"A", "B"}.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = qb::TrimView(text.substr(start, end - start));
    if (!line.empty()) lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

// Joins lines[from, to) with one blank between them; an empty range gives an empty string.
std::string JoinLines(const std::vector<std::string>& lines, size_t from, size_t to) {
  std::string joined;
  for (size_t i = from; i < to; ++i) {
    if (i > from) joined += ' ';
    joined += lines[i];
  }
  return joined;
}

}  // namespace

// Kinds outside 1..4, kNoList included, give an empty view.
std::string_view ListName(int kind) { return kind >= 1 && kind <= 4 ? kListNames[kind - 1] : std::string_view{}; }

// The name is trimmed before the case-insensitive compare; no two of the four names are equal, so
// the search order does not change the answer.
int ListKindOfName(std::string_view name) {
  for (int kind = 4; kind >= 1; --kind)
    if (qb::EqualsNoCaseAscii(qb::TrimView(name), kListNames[kind - 1])) return kind;
  return kNoList;
}

// A line without ':' is its own keyword, e.g. a bare "DATEIENDE".
std::string_view LineKeyword(std::string_view line) {
  size_t colon = line.find(':');
  return qb::TrimView(colon == std::string_view::npos ? line : line.substr(0, colon));
}

// Everything after the first ':', untrimmed; later colons stay in the fields. Empty when the line
// has no ':'.
std::string_view LineFields(std::string_view line) {
  size_t colon = line.find(':');
  return colon == std::string_view::npos ? std::string_view{} : line.substr(colon + 1);
}

// A line needs a ':' to have a keyword, so a bare "DATEIENDE" never matches here.
bool HasKeyword(std::string_view line, std::string_view keyword) {
  return line.find(':') != std::string_view::npos && qb::EqualsNoCaseAscii(LineKeyword(line), keyword);
}

// Comments do not nest: "a(*b(*c*)d*)e" gives "ad*)e", because the first "*)" ends the comment.
std::string RemoveComments(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    size_t open = text.find("(*", at);
    if (open == std::string_view::npos) {
      kept.append(text.substr(at));
      break;
    }
    kept.append(text.substr(at, open - at));
    size_t close = text.find("*)", open + 2);
    // An unclosed "(*" drops everything after it.
    if (close == std::string_view::npos) break;
    at = close + 2;
  }
  return kept;
}

// Every field is reset first, so one reader can be prepared again for another text.
void TVntDsvReader::Prepare(std::string_view text) {
  lines_.clear();
  current_ = -1;
  listKind_ = kNoList;
  formatVersion_.clear();
  lineFormat_ = false;
  // Drops a UTF-8 byte order mark so it cannot become part of the first keyword.
  if (qb::StartsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);
  std::string uncommented = RemoveComments(qb::TrimView(text));
  // A FORMAT line naming the list and a version from 6 on: the list keeps its lines.
  for (const std::string& line : SplitLines(uncommented)) {
    // Only the first FORMAT line decides: the break below ends the search when that line does not
    // name a list of version 6 or later.
    if (!HasKeyword(line, "FORMAT")) continue;
    const int kind = ListKindOfName(Field(LineFields(line), 1));
    int version = 0;
    // The stored version is the parsed number written in decimal, e.g. "6" or "7".
    if (kind != kNoList && qb::TryParseInt(Field(LineFields(line), 2), version) && version >= 6) {
      listKind_ = kind;
      formatVersion_ = std::to_string(version);
      lineFormat_ = true;
      PrepareLines(uncommented);
      return;
    }
    break;
  }
  // Lists without such a FORMAT line, including those with no FORMAT line at all, are read as free
  // text.
  PrepareFreeText(std::move(uncommented));
}

// Keeps the file's line breaks; SplitLines has already trimmed the lines and dropped blank ones,
// and any '\r' left at a line's end is removed here.
void TVntDsvReader::PrepareLines(const std::string& text) {
  lines_ = SplitLines(text);
  for (std::string& line : lines_)
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

void TVntDsvReader::PrepareFreeText(std::string text) {
  // Quotes and every "PFLICHTZEIT:" are removed before splitting, so neither can start a line or
  // reach a field.
  text = qb::ReplaceAll(qb::ReplaceAll(text, "\"", ""), "PFLICHTZEIT:", "");
  std::vector<std::string> lines = SplitLines(text);
  // Keyword lines may run over several lines of the file: join them (the result lines of an
  // event result list, after the first "WK:", are one result each and stay).
  size_t firstWk = lines.size();
  // Only an event result list keeps its lines apart from the first line starting with "WK:"
  // onward; for other lists firstWk stays at lines.size() and every line is joined.
  if (text.find("WETTKAMPFERGEBNISLISTE:") != std::string::npos) {
    firstWk = 0;
    while (firstWk < lines.size() && !qb::StartsWith(lines[firstWk], "WK:")) ++firstWk;
  }
  // Joining with blanks first and breaking at keywords afterwards puts each keyword's fields on
  // one line, even when the file wrapped them.
  std::string joined = JoinLines(lines, 0, firstWk);
  for (size_t i = firstWk; i < lines.size(); ++i) joined += "\n" + lines[i];
  // The other club keyword is renamed to VEREIN before the keyword breaks, which only know
  // "VEREIN:".
  joined = qb::ReplaceAll(joined, "VEREINSBEZEICHNUNG:", "VEREIN:");

  std::string broken;
  // One extra eighth of room holds the inserted newlines in most texts without growing the string
  // again.
  broken.reserve(joined.size() + joined.size() / 8);
  for (size_t at = 0; at < joined.size(); ++at) {
    // A newline goes before each keyword position: "WK: 1;A; VEREIN: X" becomes "WK: 1;A;" and
    // "VEREIN: X". A keyword already at the text's start only gains an empty line, which
    // SplitLines drops.
    if (KeywordAt(joined, at)) broken += '\n';
    broken += joined[at];
  }
  lines = SplitLines(broken);

  // A DSBEM remark ends at its first ";": join lines until there is one; fields after it get a
  // line of their own.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!qb::StartsWith(lines[i], "DSBEM:")) continue;
    // Pulls the following lines into the remark until it holds a ';'. On the last line, when it
    // still has none, a ';' is appended so the loop ends.
    while (lines[i].find(';') == std::string::npos) {
      if (i + 1 < lines.size()) {
        lines[i] += " " + lines[i + 1];
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      } else {
        lines[i] += ";";
      }
    }
    // Text after the first ';' moves to a new line right after the remark: "DSBEM: late; 1;2"
    // gives "DSBEM: late;" and "1;2". The outer loop then checks that new line as well.
    const size_t semicolon = lines[i].find(';');
    std::string rest = qb::Trim(std::string_view(lines[i]).substr(semicolon + 1));
    if (!rest.empty()) {
      lines[i].resize(semicolon + 1);
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
    }
  }
  lines_ = std::move(lines);

  // Find moves current_ and reports progress, so the cursor is set back to before the first line
  // afterwards.
  if (auto version = Find("FORMAT", 0, 1)) formatVersion_ = *version;
  current_ = -1;
  // The list kind comes from the first line only, which after the keyword breaks starts with the
  // list name when the file has one; the loop stops at the first match.
  if (!lines_.empty())
    for (int kind = 4; kind >= 1 && listKind_ == kNoList; --kind)
      if (qb::StartsWithNoCaseAscii(lines_.front(), ListName(kind))) listKind_ = kind;
}

// Negative starts count as 0. Only the first match is taken; callers continue from Current() + 1
// to find the next one.
std::optional<std::string> TVntDsvReader::Find(std::string_view keyword, int start, int field) {
  for (int i = std::max(start, 0); i < static_cast<int>(lines_.size()); ++i) {
    if (!HasKeyword(lines_[i], keyword)) continue;
    current_ = i;
    ReportLine(i);
    std::string_view fields = LineFields(lines_[i]);
    // Field gets the untrimmed field text; with field 0 or less the whole field text comes back
    // trimmed.
    return field > 0 ? Field(fields, field) : qb::Trim(fields);
  }
  return std::nullopt;
}

bool TVntDsvReader::Next(std::string& keyword, std::string& fields) {
  // At the end current_ is parked at lines_.size(), so Current() no longer names a line; one Back
  // brings it to the last line.
  if (current_ + 1 >= static_cast<int>(lines_.size())) {
    current_ = static_cast<int>(lines_.size());
    return false;
  }
  ++current_;
  ReportLine(current_);
  const std::string& line = lines_[current_];
  // Keywords come back upper case, so callers compare only against upper-case words.
  keyword = qb::ToUpperAscii(LineKeyword(line));
  fields.clear();
  bool first = true;
  // The fields are split and joined again with ';', so the caller sees each part in the form
  // SplitFields gives it.
  for (std::string_view part : SplitFields(LineFields(line))) {
    if (!first) fields += ';';
    fields += part;
    first = false;
  }
  return true;
}

// Steps back one line so the next Next returns the same line again; at -1 it stays put.
void TVntDsvReader::Back() {
  if (current_ > -1) --current_;
}

}  // namespace dsv
