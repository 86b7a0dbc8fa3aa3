// Saving a document's text to a file, plain or as a ZIP archive with one entry.
#pragma once

#include <string>
#include <string_view>

namespace lnx {

// Writes the text to `file`: plain when `packed` is false and the name is a plain LENEX name
// (".lef", ".xml"), else as a ZIP archive holding "<stem>.lef". The text goes into a unique file
// beside the target first and is renamed over it, so a failed save leaves an existing file as it
// was. Answers false when the file could not be written.
bool SaveDocumentText(const std::string& file, std::string_view text, bool packed);

}  // namespace lnx
