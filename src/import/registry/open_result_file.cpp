/*
 * Opens a result file: it samples the file, finds its row and reads it with that row's read
 * function. Errors are checked before meets, so a document with both errors and meets counts as
 * Errors.
 */
#include "import/registry/open_result_file.h"

#include "import/registry/file_recognition.h"

namespace imp {

TOpenOutcome OpenResultDocument(const std::string& file, const TReadOptions& options,
                                const std::vector<TFileFormat>& formats) {
  TOpenOutcome outcome;
  const TFileFormat* format = RecognizeFormat(SampleFile(file), formats);
  if (!format || !format->read) return outcome;
  outcome.document = format->read(file, options);
  // A read function that returns no document leaves the outcome Unsupported with no format set.
  if (!outcome.document) return outcome;
  outcome.format = format;
  auto meets = outcome.document->GetMeets();
  if (!outcome.document->GetErrors().empty())
    outcome.kind = TOpenOutcome::Kind::Errors;
  else if (!meets || meets->GetCount() == 0)
    outcome.kind = TOpenOutcome::Kind::NoMeets;
  else
    outcome.kind = TOpenOutcome::Kind::Loaded;
  return outcome;
}

}  // namespace imp
