// The text of a DSV file: the file itself, or the first DSV entry of a ZIP archive, converted to
// UTF-8 in the encoding of 8-bit imports.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dsv {

// The bytes of the file, or of the first entry named "*.dsv*" of a ZIP archive (none without
// such an entry). None when the file cannot be read.
std::optional<std::string> ReadDsvBytes(const std::string& file);

// The bytes in UTF-8, read in the encoding of that name ("UTF-8", "Windows-1252", "Windows-1251",
// "Windows-1250"); empty or any other name: UTF-8 when the bytes are valid UTF-8, else Windows-1252.
std::string DsvTextToUtf8(std::string_view bytes, std::string_view encodingName);

}  // namespace dsv
