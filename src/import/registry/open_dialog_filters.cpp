/*
 * Builds the open dialog's filter lines from the rows of the format table.
 */
#include "import/registry/open_dialog_filters.h"

namespace imp {

namespace {

std::string Patterns(const std::vector<std::string>& extensions) {
  std::string patterns;
  for (const std::string& ext : extensions) patterns += (patterns.empty() ? "*" : " *") + ext;
  return patterns;
}

}  // namespace

std::vector<std::string> OpenDialogFilters(const frame::TQbLanguageTxtFiles& texts,
                                           const std::vector<TFileFormat>& formats) {
  std::vector<std::string> lines;
  std::vector<std::string> all;
  for (const TFileFormat& format : formats) {
    // Rows without a reader, a filter key or extensions add neither a line nor extensions to the
    // combined line.
    if (!format.read || format.filterKey.empty() || format.extensions.empty()) continue;
    lines.push_back(texts.LookupText(format.filterKey) + " (" + Patterns(format.extensions) + ")");
    all.insert(all.end(), format.extensions.begin(), format.extensions.end());
  }
  const std::string archive(kListedArchiveExtension);
  all.push_back(archive);
  // The combined line is built after the loop, when every extension is known, and is then put
  // first. Extensions that repeat across rows are not merged.
  lines.insert(lines.begin(), texts.LookupText("#QB.FilterResults") + " (" + Patterns(all) + ")");
  lines.push_back(texts.FileTypeText(archive) + " (" + Patterns({archive}) + ")");
  lines.push_back(texts.LookupText("#QB.FileAll"));
  return lines;
}

}  // namespace imp
