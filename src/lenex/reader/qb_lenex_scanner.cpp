/*
 * Tokenizes LENEX XML held in memory, one token per Next call, with the scan mode carrying state
 * between calls: content, inside a start tag, or waiting for "=", a value or ">". Next skips
 * blanks and then dispatches on the mode. The Scan methods move pos_, set tokenText_ and tagName_
 * as views into the input (or into textBuffer_ after decoding), and choose the next mode. Blanks,
 * names and short attribute values have SSE2 paths that find the same boundaries as the byte loops
 * after them. Lines are counted only while skipping blanks, and the last instruction's encoding
 * governs how later text is decoded.
 */
#include "lenex/reader/qb_lenex_scanner.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/qb_strings.h"

namespace lnx {

namespace {
// These are bit flags, so one table entry can hold several classes: letters are both name
// characters and letters.
enum : unsigned char { kBlank = 1, kName = 2, kLetter = 4 };

struct CharClasses {
  unsigned char of[256] = {};
  constexpr CharClasses() {
    // Every control byte and the space count as blanks; the zero byte stays classless.
    for (int c = 1; c <= 32; ++c) of[c] = kBlank;
    // Digits and the colon are name characters but cannot start an attribute name.
    for (int c = '0'; c <= ':'; ++c) of[c] = kName;
    for (int c = 'A'; c <= 'Z'; ++c) of[c] = kName | kLetter;
    for (int c = 'a'; c <= 'z'; ++c) of[c] = kName | kLetter;
    of[static_cast<unsigned char>('$')] = kName;
    of[static_cast<unsigned char>('.')] = kName;
    of[static_cast<unsigned char>('_')] = kName;
  }
};
constexpr CharClasses kClasses;

// The cast keeps bytes above 0x7F from indexing with a negative value; none of them has a class.
inline bool Is(char c, unsigned char cls) { return kClasses.of[static_cast<unsigned char>(c)] & cls; }
bool IsNameChar(char c) { return Is(c, kName); }
bool IsLetter(char c) { return Is(c, kLetter); }
bool IsBlankChar(char c) { return Is(c, kBlank); }

#if defined(__SSE2__)
// Sixteen bytes at a time: a mask bit per byte of the class (the same classes as above).
__m128i InRange(__m128i x, unsigned char lo, unsigned char hi) {
  __m128i width = _mm_set1_epi8(static_cast<char>(hi - lo));
  __m128i shifted = _mm_sub_epi8(x, _mm_set1_epi8(static_cast<char>(lo)));
  // Subtracting lo wraps bytes below lo to large values, so one unsigned compare tests lo <= x <=
  // hi. Example with lo 1 and hi 32: a zero byte becomes 255 and fails.
  return _mm_cmpeq_epi8(_mm_max_epu8(shifted, width), width);  // shifted <= width, unsigned
}
unsigned BlankBits(__m128i x) { return static_cast<unsigned>(_mm_movemask_epi8(InRange(x, 1, 32))); }
unsigned NameBits(__m128i x) {
  // Setting bit 0x20 folds upper case onto lower case, so one range covers both letter cases.
  __m128i letters = InRange(_mm_or_si128(x, _mm_set1_epi8(0x20)), 'a', 'z');
  __m128i others = _mm_or_si128(_mm_or_si128(InRange(x, '0', ':'), _mm_cmpeq_epi8(x, _mm_set1_epi8('$'))),
                                _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('.')), _mm_cmpeq_epi8(x, _mm_set1_epi8('_'))));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(letters, others)));
}
__m128i Load16(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
#endif
}  // namespace

TQbLenexScanner::TQbLenexScanner(std::string_view input, Reporter report)
    : input_(input.substr(0, input.find('\0'))), report_(std::move(report)) {}

void TQbLenexScanner::SkipBlankRun() {
  const char* p = input_.data();
  const size_t n = input_.size();
  size_t pos = pos_;
  // Precondition from SkipBlanks: the byte at pos_ is a blank.
  if (pos + 1 < n && !Is(p[pos + 1], kBlank)) {  // one blank: the most common run
    if (p[pos] == '\n') ++line_;
    pos_ = pos + 1;
    return;
  }
#if defined(__SSE2__)
  for (; pos + 16 <= n; pos += 16) {
    __m128i x = Load16(p + pos);
    unsigned others = ~BlankBits(x) & 0xFFFFu;
    // others & -others isolates the lowest non-blank bit, and minus one gives the blanks before
    // it. Example: others 0b1000 gives run 0b0111, three blanks, and newlines are counted among
    // only those.
    unsigned run = others ? (others & (0u - others)) - 1 : 0xFFFFu;  // the blanks before the first other byte
    unsigned newLines = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8('\n')))) & run;
    // Each pass clears the lowest set bit, counting one newline.
    for (; newLines; newLines &= newLines - 1) ++line_;
    if (others) {
      pos_ = pos + static_cast<size_t>(__builtin_ctz(others));
      return;
    }
  }
#endif
  // Finishes the last fewer than sixteen bytes, or all of them without SSE2.
  while (pos < n && Is(p[pos], kBlank)) {
    if (p[pos] == '\n') ++line_;
    ++pos;
  }
  pos_ = pos;
}

std::string_view TQbLenexScanner::ReadName() {
  const char* p = input_.data();
  const size_t n = input_.size();
  size_t start = pos_, pos = pos_;
#if defined(__SSE2__)
  // A name may be empty: a non-name byte at pos_ returns an empty view without moving.
  for (; pos + 16 <= n; pos += 16) {
    unsigned others = ~NameBits(Load16(p + pos)) & 0xFFFFu;
    if (others) {
      pos += static_cast<size_t>(__builtin_ctz(others));
      pos_ = pos;
      return input_.substr(start, pos - start);
    }
  }
#endif
  while (pos < n && IsNameChar(p[pos])) ++pos;
  pos_ = pos;
  return input_.substr(start, pos - start);
}

// The result views either the input or textBuffer_, so it lasts only until the next decoded token.
void TQbLenexScanner::SetProcessedText(std::string_view raw) { tokenText_ = DecodeLenexText(raw, encoding_, textBuffer_); }

TQbTokenType TQbLenexScanner::Next() {
  SkipBlanks();
  // Cleared so that tokens without text, such as Nothing or the EndTag of an empty element, carry
  // none.
  tokenText_ = {};
  if (pos_ >= input_.size()) return TQbTokenType::EndOfInput;
  switch (mode_) {
    case TQbScanMode::InStartTag:
      return ScanInStartTag();
    case TQbScanMode::ExpectValue:
      mode_ = TQbScanMode::InStartTag;
      return ScanValue();
    case TQbScanMode::ExpectEquals:
      // Reached only when blanks separate the name from "=", since ScanInStartTag consumes an
      // adjacent "=" itself.
      if (input_[pos_] == '=') {
        ++pos_;
        mode_ = TQbScanMode::ExpectValue;
      } else {
        Report("= expected !");
        // Without "=" the attribute has no value, and scanning resumes inside the tag.
        mode_ = TQbScanMode::InStartTag;
      }
      return TQbTokenType::Nothing;
    case TQbScanMode::ExpectClose:
      if (input_[pos_] == '>')
        ++pos_;
      else
        Report("> expected !");
      // The mode returns to content either way; a missing ">" is only reported.
      mode_ = TQbScanMode::Content;
      tagName_ = {};
      return TQbTokenType::Nothing;
    case TQbScanMode::Content:
      break;
  }
  return ScanContent();
}

TQbTokenType TQbLenexScanner::ScanInStartTag() {
  char c = input_[pos_];
  // A "/" inside a start tag ends an empty element: it gives an EndTag with no text, and then ">"
  // is expected.
  if (c == '/') {
    ++pos_;
    mode_ = TQbScanMode::ExpectClose;
    return TQbTokenType::EndTag;
  }
  if (c == '<') {
    ++pos_;
    // A "<" inside a tag is skipped unless it opens a comment.
    if (input_.substr(pos_, 3) == "!--") return ScanComment();
    return TQbTokenType::Nothing;
  }
  if (c == '>') {
    ++pos_;
    mode_ = TQbScanMode::Content;
    tagName_ = {};
    return TQbTokenType::Nothing;
  }
  if (IsLetter(c)) {
    tokenText_ = ReadName();
    mode_ = TQbScanMode::ExpectEquals;
    if (pos_ < input_.size() && input_[pos_] == '=') {  // the usual case, taken at once
      ++pos_;
      mode_ = TQbScanMode::ExpectValue;
    }
    return TQbTokenType::AttributeName;
  }
  // Any other byte, such as a quote without a name, is skipped one at a time.
  ++pos_;
  return TQbTokenType::Nothing;
}

TQbTokenType TQbLenexScanner::ScanValue() {
  if (input_[pos_] != '"') {
    // No opening quote: an empty value; the rest is read again inside the tag.
    Report("Quote \" expected !");
    return TQbTokenType::AttributeValue;
  }
  ++pos_;
#if defined(__SSE2__)
  // The usual value: its closing quote within sixteen bytes and nothing to convert before it.
  if (pos_ + 16 <= input_.size()) {
    __m128i x = Load16(input_.data() + pos_);
    unsigned quotes = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8('"'))));
    unsigned special =  // "&" or a byte at or above 0x80
        static_cast<unsigned>(_mm_movemask_epi8(x) | _mm_movemask_epi8(_mm_cmpeq_epi8(x, _mm_set1_epi8('&'))));
    // Accepted when the first quote comes before any "&" or high byte; bits at or after the quote
    // do not matter. Example: 100" gives quote bit 3, and special is checked only under 0b111.
    if (quotes && !(special & ((quotes & (0u - quotes)) - 1))) {
      size_t length = static_cast<size_t>(__builtin_ctz(quotes));
      std::string_view raw = input_.substr(pos_, length);
      pos_ += length + 1;
      // Trimmed only when an end is blank, so the common value stays an untouched view.
      tokenText_ = raw.empty() || !(IsBlankChar(raw.front()) || IsBlankChar(raw.back())) ? raw : qb::TrimView(raw);
      return TQbTokenType::AttributeValue;
    }
  }
#endif
  // Slow path: long values, values with entities or non-ASCII bytes, and values within the last
  // fifteen bytes of the input.
  size_t end = input_.find('"', pos_);
  std::string_view raw;
  if (end == std::string_view::npos) {
    Report("Quote \" expected !");
    // An unterminated value takes the rest of the input, which ends the scan.
    raw = input_.substr(pos_);
    pos_ = input_.size();
  } else {
    raw = input_.substr(pos_, end - pos_);
    pos_ = end + 1;
  }
  SetProcessedText(raw);
  return TQbTokenType::AttributeValue;
}

TQbTokenType TQbLenexScanner::ScanContent() {
  // Text runs to the next "<" or the end and is then trimmed and decoded; blanks before it were
  // already skipped by SkipBlanks.
  if (input_[pos_] != '<') {
    size_t end = input_.find('<', pos_);
    if (end == std::string_view::npos) end = input_.size();
    std::string_view raw = input_.substr(pos_, end - pos_);
    pos_ = end;
    SetProcessedText(raw);
    return TQbTokenType::Text;
  }
  ++pos_;  // the "<"
  // At returns a zero byte past the end, so a lone "<" at the end reads as a start tag with an
  // empty name.
  char c = At(pos_);
  // "<!-" goes to comments; any other "<!" is a declaration.
  if (c == '!') return At(pos_ + 1) == '-' ? ScanComment() : ScanDeclaration();
  if (c == '?') return ScanInstruction();
  if (c == '/') {
    ++pos_;
    tagName_ = ReadName();
    tokenText_ = tagName_;
    mode_ = TQbScanMode::ExpectClose;
    return TQbTokenType::EndTag;
  }
  tagName_ = ReadName();
  tokenText_ = tagName_;
  mode_ = TQbScanMode::InStartTag;
  return TQbTokenType::StartTag;
}

TQbTokenType TQbLenexScanner::ScanComment() {
  while (pos_ < input_.size() && (input_[pos_] == '!' || input_[pos_] == '-')) ++pos_;
  size_t end = input_.find("-->", pos_);
  std::string_view body;
  if (end == std::string_view::npos) {
    body = input_.substr(pos_);
    // Without "-->" the comment takes the rest of the input.
    pos_ = input_.size();
  } else {
    body = input_.substr(pos_, end - pos_);
    pos_ = end + 3;
  }
  tokenText_ = qb::TrimView(body);
  return TQbTokenType::Comment;
}

TQbTokenType TQbLenexScanner::ScanDeclaration() {
  // "<!DOCTYPE ...>": runs to the first ">" outside a bracketed internal subset.
  ++pos_;  // the "!"
  size_t start = pos_;
  // Example: in <!DOCTYPE x [<!ENTITY a '>'>]> the inner ">" characters sit at depth 1, so the
  // declaration ends at the last ">".
  int depth = 0;
  while (pos_ < input_.size()) {
    char c = input_[pos_];
    if (c == '[') ++depth;
    else if (c == ']' && depth > 0) --depth;
    else if (c == '>' && depth == 0) break;
    ++pos_;
  }
  tokenText_ = qb::TrimView(input_.substr(start, pos_ - start));
  // Steps over the ">" only when one was found.
  if (pos_ < input_.size()) ++pos_;
  return TQbTokenType::Declaration;
}

TQbTokenType TQbLenexScanner::ScanInstruction() {
  ++pos_;  // the "?"
  size_t end = input_.find("?>", pos_);
  std::string_view content;
  if (end == std::string_view::npos) {
    content = input_.substr(pos_);
    pos_ = input_.size();
  } else {
    content = input_.substr(pos_, end - pos_);
    pos_ = end + 2;
  }
  // Every instruction replaces the encoding, so one with no encoding name resets it to none
  // declared.
  encoding_ = TQbDeclaredEncoding::FromName(EncodingNameOf(content));
  return TQbTokenType::Instruction;
}

}  // namespace lnx
