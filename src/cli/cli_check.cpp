// "check": the data-quality findings of a meet, one per line, then a count line.
#include <ostream>

#include "app/check/check_document.h"
#include "cli/cli_commands.h"
#include "cli/cli_document.h"

namespace lapscope::cli {

// Usage, language and opening errors come back from PrepareMeet unchanged. Otherwise the status is
// kCheckErrors when any finding is an error, so warnings alone still give kUsable.
int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static const char kUsageLine[] = "usage: lapscope-cli check FILE [--lang CODE] [--meet N]\n";
  TMeetOptions options;
  TOpenedMeet opened;
  if (int status = PrepareMeet(args, {}, kUsageLine, options, opened, err)) return status;
  const auto findings = app::CheckDocument(*opened.meet);
  // Each finding is one tab-separated line: kind, severity code, location tags and message.
  for (const auto& finding : findings)
    out << finding.kind << '\t' << app::SeverityCode(finding.severity) << '\t' << app::WhereTags(finding.where) << '\t'
        << app::CheckMessage(finding) << '\n';
  const app::TCheckCounts counts = app::CountFindings(findings);
  out << app::CountsText(counts) << '\n';
  return counts.errors > 0 ? kCheckErrors : kUsable;
}

}  // namespace lapscope::cli
