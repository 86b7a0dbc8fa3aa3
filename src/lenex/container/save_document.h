// Saving a document's text to a file, plain or as a ZIP archive with one entry.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lnx {

class ITextWriter;

// Writes the text that `write` hands its writer to `file`: plain when `packed` is false and the
// name is a plain LENEX name (".lef", ".xml"), straight into the file as it comes; else as a ZIP
// archive holding "<stem>.lef" (the text is gathered whole first). The text goes into a unique
// file beside the target first and is renamed over it, so a failed save leaves an existing file
// as it was. Answers false when the file could not be written.
bool SaveDocument(const std::string& file, bool packed, const std::function<void(ITextWriter&)>& write);
// The same for a text at hand.
bool SaveDocumentText(const std::string& file, std::string_view text, bool packed);

}  // namespace lnx
