// The text encoding of 8-bit input files (SDIF, DSV and other fixed-column formats): the names a
// user can choose from, the guess when the choice is "auto", and the conversion to UTF-8.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace qb {

enum class TTextEncoding { Auto, Windows1252, Windows1251, Windows1250, Utf8 };

// Every choice, in the order offered to the user.
std::span<const TTextEncoding> TextEncodings();
// "auto", "Windows-1252", "Windows-1251", "Windows-1250", "UTF-8": shown, stored and typed.
std::string_view TextEncodingName(TTextEncoding encoding);
// The encoding of a name, ignoring case, blanks and "-"/"_" ("utf8", "windows1251", "CP1251"
// and the bare code page number "1251" are taken too); none for any other text.
std::optional<TTextEncoding> TextEncodingOfName(std::string_view name);

// Whether the bytes above 0x7F read best as Cyrillic letters of Windows-1251: more than half of
// them stand in words made mostly of such bytes. Western names carry a single accented letter
// among plain ones ("Müller"); Cyrillic names are made of upper-half bytes only ("Кравцова").
bool LooksLikeWindows1251(std::string_view bytes);

// The encoding to read the bytes with: the chosen one, or for Auto UTF-8 when the bytes are valid
// UTF-8, else Windows-1251 when they look like it, else Windows-1252. Never answers Auto.
TTextEncoding ResolveTextEncoding(std::string_view bytes, TTextEncoding chosen);

// The bytes in UTF-8. A resolved encoding is expected; Auto is resolved first. For UTF-8 a text
// that is not valid UTF-8 is read as Windows-1252, so no invalid UTF-8 goes on.
std::string TextToUtf8(std::string_view bytes, TTextEncoding encoding);

}  // namespace qb
