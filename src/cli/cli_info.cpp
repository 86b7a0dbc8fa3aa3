/*
 * Prints a result file's header data, one line per meet with its competition information below it,
 * and then the file's errors and warnings. It ends by turning the open outcome into an exit
 * status. Unlike the other meet commands it opens the file itself rather than through PrepareMeet,
 * so a file with errors or without a meet is still listed in full before the status is chosen.
 */
#include <ostream>

#include "app/viewer_texts.h"
#include "cli/cli_commands.h"
#include "cli/cli_competition_info.h"
#include "cli/cli_document.h"

namespace lapscope::cli {

namespace {
const char kInfoUsage[] = "usage: lapscope-cli info FILE [--lang CODE] [--encoding NAME]\n";
}  // namespace

int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TMeetOptions options;
  // No command-specific options are allowed. A --meet value is parsed but not used, since every
  // meet of the file is printed.
  if (!ParseMeetOptions(args, {}, options, err)) {
    err << kInfoUsage;
    return kUsage;
  }
  if (!UseLanguage(options.lang)) {
    err << "lapscope-cli: unknown language code: " << options.lang << "\n";
    return kUsage;
  }
  const std::string& file = options.file;
  imp::TOpenOutcome outcome = OpenDocument(file, options.encoding);
  // Only an unsupported file stops before printing. For the Errors and NoMeets outcomes the
  // document is printed first, and the last line on err then explains the status.
  if (outcome.kind == imp::TOpenOutcome::Kind::Unsupported) {
    err << "lapscope-cli: file type not supported: " << file << "\n";
    return kNotSupported;
  }
  const lnx::TQbLenexPtr& doc = outcome.document;
  auto meets = doc->GetMeets();
  out << "format: " << doc->GetFormatName() << "\n"
      << "version: " << doc->GetVersion() << "\n"
      << "version-text: " << doc->GetVersionText() << "\n"
      << "constructor: " << doc->GetConstructorName() << " " << doc->GetConstructorVersion() << "\n"
      << "encoding: " << static_cast<int>(doc->GetEncoding()) << "\n"
      << "meets: " << meets->GetCount() << "\n";
  for (int i = 0; i < meets->GetCount(); ++i) {
    auto meet = meets->GetItem(i);
    out << "meet " << i << ": " << app::CompetitionItemText(meet->GetName(), meet->GetCity(), meet->GetCourseName())
        << "\n";
    PrintCompetitionInfo(*meet, out);
  }
  out << "errors: " << doc->GetErrors().size() << "\n";
  for (const auto& e : doc->GetErrors()) out << "  " << e << "\n";
  out << "warnings: " << doc->GetWarnings().size() << "\n";
  for (const auto& w : doc->GetWarnings()) out << "  " << w << "\n";
  // Errors are checked before NoMeets, so a file with errors and no meet exits with kRefused.
  if (outcome.kind == imp::TOpenOutcome::Kind::Errors) {
    err << "lapscope-cli: the file cannot be used (" << doc->GetErrors().size() << " errors): " << file << "\n";
    return kRefused;
  }
  if (outcome.kind == imp::TOpenOutcome::Kind::NoMeets) {
    err << "lapscope-cli: the file holds no meet: " << file << "\n";
    return kNoMeet;
  }
  return kUsable;
}

}  // namespace lapscope::cli
