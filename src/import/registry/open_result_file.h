// Opening a result file through the format table: what the viewer and lapscope-cli both do.
#pragma once

#include <string>
#include <vector>

#include "import/registry/file_formats.h"

namespace imp {

struct TOpenOutcome {
  enum class Kind { Loaded, Unsupported, Errors, NoMeets };
  Kind kind = Kind::Unsupported;
  const TFileFormat* format = nullptr;  // set unless Unsupported
  lnx::TQbLenexPtr document;            // set unless Unsupported
};

// Recognises the file, reads it with its row's read function and tells what came of it:
// Unsupported when no row takes it or the row has no reader yet, Errors when the document
// reports errors, NoMeets when it holds no meet.
TOpenOutcome OpenResultDocument(const std::string& file, const TReadOptions& options = {},
                                const std::vector<TFileFormat>& formats = FileFormats());

}  // namespace imp
