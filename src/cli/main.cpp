// lapscope-cli: reads result files without a display and prints what the viewer would show.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/cli_document.h"
#include "report/app_reports/report_outputs.h"

namespace {

// The full help text. It goes to stdout for --help, -h and help, and to stderr after a missing or
// unknown command. Exit status 5 in it is the kUnknownId of cli_document.h.
const char kUsageText[] =
    "usage: lapscope-cli COMMAND [ARGUMENTS]\n"
    "\n"
    "Commands:\n"
    "  info FILE   Reads a result file and prints, one item per line: format, version,\n"
    "              version-text, constructor, encoding, meets (their number), one line\n"
    "              per meet as the competitions box shows it with the meet's competition\n"
    "              information indented below it (contact, timing, deadline, point table;\n"
    "              lines without a value left out), errors (count, then each message\n"
    "              indented) and warnings (likewise).\n"
    "  events FILE Prints the events tree as the events page shows it: one node per line,\n"
    "              two blanks of indentation per level, then a tab and [eventid=ID] or\n"
    "              [agegroupid=ID].\n"
    "  participants FILE\n"
    "              Prints the participants tree likewise, with [athleteid=ID] for athletes and\n"
    "              [relay=C.R] for relays (club C of the file's clubs, relay R of the club's\n"
    "              relays, both counting from 0); below a group or club its non-zero\n"
    "              counters, \"# \" label, tab, number, one level deeper.\n"
    "  list FILE --event ID [--agegroup ID] [--splits] [--valid-only]\n"
    "              Prints the event (or one of its age groups) with its results, or its\n"
    "              entries when it has none, as the viewer copies it to the clipboard:\n"
    "              columns separated by tabs, lines ended by CR LF. --splits adds the\n"
    "              intermediate times, --valid-only leaves out results that are not valid.\n"
    "  athlete FILE --athlete ID [--splits] [--valid-only]\n"
    "              Prints the athlete with his results, or his entries, likewise.\n"
    "  search FILE TEXT\n"
    "              Prints, in tree order and without indentation, the athlete and relay lines\n"
    "              of the participants tree whose text holds TEXT, ignoring case (as the find\n"
    "              dialog); nothing when none does.\n"
    "  check FILE  Checks the meet's data: one finding per line, kind, tab, severity (error,\n"
    "              warning, note), tab, where ([eventid=E] [agegroupid=A] [athleteid=N]\n"
    "              [relay=C.R], those that apply), tab, message; then a line with the counts.\n"
    "  pdf FILE (--event ID [--agegroup ID] | --athlete ID | --club-stats) -o OUT\n"
    "              Writes the printed list of the event (or age group) or the athlete, or\n"
    "              the club statistics, to the PDF file OUT, as the viewer's print dialog\n"
    "              does; --splits and --valid-only as for list.\n"
    "  html FILE (--event ID [--agegroup ID] | --athlete ID | --club-stats) -o OUT\n"
    "              Writes the same report to the HTML file OUT (UTF-8).\n"
    "  convert FILE -o OUT\n"
    "              Writes the meets of the file (only meet N with --meet N) as LENEX 3 to OUT:\n"
    "              plain XML for OUT.lef or OUT.xml, a ZIP archive for any other name (OUT.lxf).\n"
    "              OUT must not be FILE.\n"
    "  servers     Prints the result servers of the application information, one per line: id,\n"
    "              tab, name. The address of the information is \"Special\" \"AppInfoURL\" of\n"
    "              lapscope.ini (in $LAPSCOPE_CONFIG_DIR when set).\n"
    "  meets SERVER_ID [--nation CODE]\n"
    "              Prints the meet list of a result server, one meet per line in list order: index\n"
    "              from 0, tab, dates, tab, name, tab, city, tab, nation. A list that cannot be\n"
    "              fetched or read holds no meets.\n"
    "  download SERVER_ID MEET_INDEX [-o DIR]\n"
    "              Downloads the meet's result file into DIR (default the temporary folder) and\n"
    "              prints its path as the last line.\n"
    "  --help      Shows this text.\n"
    "\n"
    "Options of info, events, participants, list, athlete, search, check, pdf, html and convert (--lang\n"
    "also of servers, meets, download):\n"
    "  --lang CODE  Language of the texts, a language file lapscope.xCODE (default us).\n"
    "  --meet N     The meet of the file, counting from 0 (default 0; info shows all).\n"
    "  --encoding NAME\n"
    "               Text encoding of 8-bit files (SDIF, DSV): auto (default: UTF-8 when\n"
    "               valid, else Windows-1251 for Cyrillic names, else Windows-1252),\n"
    "               Windows-1252, Windows-1251, Windows-1250 or UTF-8.\n"
    "\n"
    "Output is UTF-8.\n"
    "Exit status: 0 usable, 1 refused (the file has errors), 2 usage,\n"
    "             3 file type not supported, 4 no meet in the file (or no meet N),\n"
    "             5 the meet has no event, age group or athlete with that id,\n"
    "             7 check found errors.\n"
    "pdf, html and convert exit 1 when OUT cannot be written (and leave no partial file);\n"
    "convert exits 2 when OUT is FILE.\n";

}  // namespace

// Dispatches on the first argument to one command function and returns that function's status as
// the process exit status. Nothing is done after a command returns.
int main(int argc, char** argv) {
  using namespace lapscope::cli;
  // Called before any command runs, so every report a command makes is set up the same way.
  report::UseFileOutputs();
  // Turned on here and not by the commands, so commands run in another process still free their
  // documents as usual. lapscope-cli itself leaves a large tree to be released at process end.
  KeepDocumentsUntilExit();
  // With no command the usage text goes to stderr with the usage status. An explicit help request
  // instead goes to stdout and exits 0.
  if (argc < 2) {
    std::cerr << kUsageText;
    return ExitStatus::kUsage;
  }
  std::string command = argv[1];
  // args drops the program name and the command, so each command sees only its own words, starting
  // with FILE or SERVER_ID.
  std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kUsageText;
    return 0;
  }
  // The streams are passed in rather than used directly by the commands, so the commands can also
  // write to other streams. pdf, html and convert get only err, because their output goes to the
  // file named by -o.
  if (command == "info") return RunInfo(args, std::cout, std::cerr);
  if (command == "events") return RunEvents(args, std::cout, std::cerr);
  if (command == "participants") return RunParticipants(args, std::cout, std::cerr);
  if (command == "list") return RunList(args, std::cout, std::cerr);
  if (command == "athlete") return RunAthlete(args, std::cout, std::cerr);
  if (command == "check") return RunCheck(args, std::cout, std::cerr);
  if (command == "search") return RunSearch(args, std::cout, std::cerr);
  if (command == "servers") return RunServers(args, std::cout, std::cerr);
  if (command == "meets") return RunMeets(args, std::cout, std::cerr);
  if (command == "download") return RunDownload(args, std::cout, std::cerr);
  if (command == "pdf") return RunPdf(args, std::cerr);
  if (command == "html") return RunHtml(args, std::cerr);
  if (command == "convert") return RunConvert(args, std::cerr);
  // An unknown command prints its name, a blank line and the full usage text, then exits with the
  // usage status.
  std::cerr << "lapscope-cli: unknown command: " << command << "\n\n" << kUsageText;
  return ExitStatus::kUsage;
}
