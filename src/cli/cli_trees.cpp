// "events" and "participants": the two browse trees, one node per line, as the pages show them.
#include <ostream>
#include <string>

#include "app/browse/tree_text.h"
#include "cli/cli_commands.h"
#include "cli/cli_document.h"

namespace lapscope::cli {

namespace {

const char kEventsUsage[] = "usage: lapscope-cli events FILE [--lang CODE] [--meet N]\n";
const char kParticipantsUsage[] = "usage: lapscope-cli participants FILE [--lang CODE] [--meet N]\n";

}  // namespace

int RunEvents(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TOpenedMeet opened;
  TMeetOptions options;
  if (int status = PrepareMeet(args, {}, kEventsUsage, options, opened, err)) return status;
  app::WriteEventsTree(*opened.meet, out);
  return kUsable;
}

int RunParticipants(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TOpenedMeet opened;
  TMeetOptions options;
  if (int status = PrepareMeet(args, {}, kParticipantsUsage, options, opened, err)) return status;
  app::WriteParticipantsTree(*opened.meet, out);
  return kUsable;
}

}  // namespace lapscope::cli
