// Text that looks decoded with the wrong code page: UTF-8 bytes read as Windows-1252 ("Ã¼" for
// "ü", "Ð¸" for "и"), or the replacement character left by a failed conversion.
#pragma once

#include <string_view>

namespace app {

// True when the UTF-8 text, written back as Windows-1252, holds a multi-byte UTF-8 sequence (the
// pair or triple a UTF-8 letter turns into when read as Windows-1252), or holds U+FFFD.
bool LooksMisdecoded(std::string_view utf8);

}  // namespace app
