// "events", "participants" and "search": the two browse trees, one node per line, as the pages
// show them, and the participants the search finds.
#include <ostream>
#include <string>

#include "app/browse/tree_text.h"
#include "base/qb_strings.h"
#include "cli/cli_commands.h"
#include "cli/cli_document.h"

namespace lapscope::cli {

namespace {

const char kEventsUsage[] = "usage: lapscope-cli events FILE [--lang CODE] [--meet N]\n";
const char kParticipantsUsage[] = "usage: lapscope-cli participants FILE [--lang CODE] [--meet N]\n";
const char kSearchUsage[] = "usage: lapscope-cli search FILE TEXT [--lang CODE] [--meet N]\n";

}  // namespace

// events and participants take no options of their own. PrepareMeet does the parsing, language and
// opening, and the tree is written only when it answers 0.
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

// TEXT is removed from the arguments before option parsing, so ParseMeetOptions sees FILE and
// options as for the other commands. For example, "f.lef Smith --meet 1" becomes "f.lef --meet 1"
// with text "Smith". Neither of the first two words may start with "--", so a search text cannot
// begin with "--".
int RunSearch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // FILE TEXT, then the options.
  if (args.size() < 2 || qb::StartsWith(args[0], "--") || qb::StartsWith(args[1], "--")) {
    err << kSearchUsage;
    return kUsage;
  }
  std::vector<std::string> rest = args;
  const std::string text = rest[1];
  rest.erase(rest.begin() + 1);
  TOpenedMeet opened;
  TMeetOptions options;
  if (int status = PrepareMeet(rest, {}, kSearchUsage, options, opened, err)) return status;
  app::WriteParticipantMatches(*opened.meet, text, out);
  return kUsable;
}

}  // namespace lapscope::cli
