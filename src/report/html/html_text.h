// Text conversion of the HTML writer. Our text is UTF-8 and the page declares UTF-8, so only the
// accented letters of the old Western code page become named entities (older templates and
// readers expect them); every other letter (Cyrillic, Polish, ...) is written as it is.
#pragma once

#include <string>
#include <string_view>

namespace report {

// A data text (a name, a time, a title) as page text: "&", "<" and ">" are escaped first, then
// the accented letters and every two blanks become entities. Nothing in a data text can make
// markup.
std::string HtmlText(std::string_view text);

// A line of markup written by the program itself (a page frame's head table): the accented
// letters and every two blanks become entities, markup passes unchanged. Data put into such a
// line must go through HtmlText first.
std::string HtmlMarkupText(std::string_view markup);

}  // namespace report
