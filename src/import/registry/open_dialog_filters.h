// The filter lines of the open dialog, made from the format table: all readable result files
// first, then one line per readable format that names a filter text, the listed archive, and
// all files.
#pragma once

#include <string>
#include <vector>

#include "frame/language/qb_language_txt_files.h"
#include "import/registry/file_formats.h"

namespace imp {

// Lines "Text (*.a *.b)"; texts come from the language files.
std::vector<std::string> OpenDialogFilters(const frame::TQbLanguageTxtFiles& texts,
                                           const std::vector<TFileFormat>& formats = FileFormats());

}  // namespace imp
