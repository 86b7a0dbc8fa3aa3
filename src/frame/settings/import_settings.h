// The import options of the program's ini file: the text encoding of 8-bit files (SDIF, DSV),
// "Special" "ImportEncoding", one of the encoding names ("auto" by default).
#pragma once

#include "base/text_encoding.h"
#include "frame/settings/vnt_ini_file.h"

namespace frame::settings {

inline constexpr const char* kSpecial = "Special";
inline constexpr const char* kImportEncoding = "ImportEncoding";

// A missing or unknown name reads as auto.
qb::TTextEncoding ReadImportEncoding(const TVntIniFile& ini);
void WriteImportEncoding(TVntIniFile& ini, qb::TTextEncoding encoding);

}  // namespace frame::settings
