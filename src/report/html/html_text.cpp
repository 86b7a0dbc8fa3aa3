/*
 * Converts UTF-8 text into HTML page text in one left-to-right pass. Each pair of blanks becomes
 * two non-breaking-space entities. "&", "<" and ">" are escaped only for data text, and the
 * accented letters of the table become named entities. Every other byte is copied unchanged.
 */
#include "report/html/html_text.h"

namespace report {

namespace {

struct TLetterEntity {
  std::string_view letter;  // UTF-8
  std::string_view entity;
};

// Each letter is two UTF-8 bytes. Entries are compared byte by byte at the current position, and
// the first match wins.
constexpr TLetterEntity kLetterEntities[] = {
    {"ä", "&auml;"},   {"ë", "&euml;"},   {"ï", "&iuml;"},   {"ö", "&ouml;"},   {"ü", "&uuml;"},   {"Ä", "&Auml;"},
    {"Ö", "&Ouml;"},   {"Ü", "&Uuml;"},   {"á", "&aacute;"}, {"é", "&eacute;"}, {"í", "&iacute;"}, {"ó", "&oacute;"},
    {"ú", "&uacute;"}, {"â", "&acirc;"},  {"ê", "&ecirc;"},  {"î", "&icirc;"},  {"ô", "&ocirc;"},  {"û", "&ucirc;"},
    {"à", "&agrave;"}, {"è", "&egrave;"}, {"ì", "&igrave;"}, {"ò", "&ograve;"}, {"ù", "&ugrave;"}, {"ç", "&ccedil;"},
};

// Appends the entity of the letter at text[i] and answers its length in bytes, or 0 when the
// letter has none.
size_t AppendLetterEntity(std::string_view text, size_t i, std::string& out) {
  for (const auto& e : kLetterEntities) {
    // compare clamps the length to what is left of the text, so a lone lead byte at the very end
    // matches no entry.
    if (text.compare(i, e.letter.size(), e.letter) == 0) {
      out += e.entity;
      return e.letter.size();
    }
  }
  return 0;
}

std::string Convert(std::string_view text, bool escape) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    // Blanks are taken in pairs: three blanks give "&nbsp;&nbsp;" followed by one plain blank.
    if (c == ' ' && i + 1 < text.size() && text[i + 1] == ' ') {
      out += "&nbsp;&nbsp;";
      i += 2;
      continue;
    }
    if (escape && (c == '&' || c == '<' || c == '>')) {
      out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;";
      ++i;
      continue;
    }
    // Only a byte of 0x80 or above can start an accented letter, so ASCII skips the table search.
    // A lead byte without an entry falls through and is copied, and the bytes after it follow one
    // by one.
    if (static_cast<unsigned char>(c) >= 0x80) {
      if (size_t used = AppendLetterEntity(text, i, out)) {
        i += used;
        continue;
      }
    }
    out += c;
    ++i;
  }
  return out;
}

}  // namespace

std::string HtmlText(std::string_view text) { return Convert(text, true); }

std::string HtmlMarkupText(std::string_view markup) { return Convert(markup, false); }

}  // namespace report
