// Writing any opened meet document as LENEX 3: the element-tree documents and the converted ones
// (SDIF, DSV, W.A.S., PCE 3, LENEX 1.x) alike, as the writer reads only the model interfaces.
#pragma once

#include <string>

#include "lenex/model/qb_lenex_intf.h"

namespace app {

// Every meet of the document.
inline constexpr int kAllMeets = -1;

// The LENEX 3 text (UTF-8, CR LF) of the document's meets, or of the one at meetIndex.
std::string Lenex3Text(const lnx::IQbLenex& document, int meetIndex = kAllMeets);

enum class TLenex3Outcome {
  Written,
  SameFile,     // the output names the file the document was read from
  NoMeet,       // meetIndex names no meet of the document
  WriteFailed,  // the file could not be written; an existing one is left as it was
};

// Writes the document to `output`: plain for ".lef" and ".xml", as a ZIP archive for any other
// name (".lxf"). The text goes into a temporary file beside the output first and is renamed over
// it; the file the document was read from (`source`) is never written.
TLenex3Outcome WriteLenex3(const lnx::IQbLenex& document, const std::string& source, const std::string& output,
                           int meetIndex = kAllMeets);

}  // namespace app
