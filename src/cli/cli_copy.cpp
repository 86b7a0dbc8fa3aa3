// "list" and "athlete": the text the viewer's copy action puts on the clipboard.
#include <ostream>

#include "cli/cli_commands.h"
#include "cli/cli_document.h"
#include "report/app_reports/copy_text.h"

namespace lapscope::cli {

// Prints the copy text of one event, or of one age group in it when --agegroup is given;
// --valid-only and --splits pass straight into the copy options.
int RunList(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static const char kUsageLine[] =
      "usage: lapscope-cli list FILE --event ID [--agegroup ID] [--splits] [--valid-only] [--lang CODE] [--meet N]\n";
  TMeetOptions options;
  TOpenedMeet opened;
  if (int status =
          PrepareMeet(args, {"--event", "--agegroup", "--splits", "--valid-only"}, kUsageLine, options, opened, err))
    return status;
  // PrepareMeet accepts --event but does not require it, so a missing --event is caught here.
  if (!options.event) {
    err << "lapscope-cli: list needs --event ID\n" << kUsageLine;
    return kUsage;
  }
  std::shared_ptr<const lnx::IQbLenexEvent> event;
  std::shared_ptr<const lnx::IQbLenexAgeGroup> ageGroup;
  // FindEventSelection reports an unknown event or age group id itself. When no age group was
  // asked for it leaves ageGroup null, which makes the whole event the source.
  if (int status = FindEventSelection(*opened.meet, options, event, ageGroup, err)) return status;
  out << report::CopyEventText(*event, ageGroup.get(), {options.validOnly, options.splits});
  return kUsable;
}

int RunAthlete(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  static const char kUsageLine[] =
      "usage: lapscope-cli athlete FILE --athlete ID [--splits] [--valid-only] [--lang CODE] [--meet N]\n";
  TMeetOptions options;
  TOpenedMeet opened;
  if (int status = PrepareMeet(args, {"--athlete", "--splits", "--valid-only"}, kUsageLine, options, opened, err))
    return status;
  if (!options.athlete) {
    err << "lapscope-cli: athlete needs --athlete ID\n" << kUsageLine;
    return kUsage;
  }
  // The athlete is looked up in the selected meet only, and a missing one answers kUnknownId, the
  // same status as an unknown event.
  auto athlete = opened.meet->FindAthlete(*options.athlete);
  if (!athlete) {
    err << "lapscope-cli: the meet has no athlete with id " << *options.athlete << "\n";
    return kUnknownId;
  }
  out << report::CopyAthleteText(*athlete, {options.validOnly, options.splits});
  return kUsable;
}

}  // namespace lapscope::cli
