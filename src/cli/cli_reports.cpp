// "pdf" and "html": the printed result lists and the club statistics written to a file, the
// same reports the viewer's print dialog writes.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

#include "cli/cli_commands.h"
#include "cli/cli_document.h"
#include "report/app_reports/club_stats.h"
#include "report/app_reports/lapscope_drucken.h"
#include "report/engine/vnt_report.h"

namespace lapscope::cli {

namespace {

enum class TOutputKind { Pdf, Html };

// The shared body of pdf and html; the kind chooses only the usage text and the save call. After
// PrepareMeet, exactly one of --event, --athlete or --club-stats must be given, --agegroup only
// together with --event, and -o is required. For example, "--event 3 --athlete 7" counts 2 and is
// a usage error.
int RunReport(TOutputKind kind, const std::vector<std::string>& args, std::ostream& err) {
  const char* usage = kind == TOutputKind::Pdf
                          ? "usage: lapscope-cli pdf FILE (--event ID [--agegroup ID] | --athlete ID | --club-stats)\n"
                            "       [--splits] [--valid-only] [--lang CODE] [--meet N] -o OUT\n"
                          : "usage: lapscope-cli html FILE (--event ID [--agegroup ID] | --athlete ID | --club-stats)\n"
                            "       [--splits] [--valid-only] [--lang CODE] [--meet N] -o OUT\n";
  TMeetOptions options;
  TOpenedMeet opened;
  if (int status =
          PrepareMeet(args, {"--event", "--agegroup", "--athlete", "--club-stats", "--splits", "--valid-only", "-o"},
                      usage, options, opened, err))
    return status;
  const int chosen = (options.event ? 1 : 0) + (options.athlete ? 1 : 0) + (options.clubStats ? 1 : 0);
  if (chosen != 1 || (options.ageGroup && !options.event) || options.output.empty()) {
    err << "lapscope-cli: give exactly one of --event, --athlete or --club-stats, and -o OUT\n" << usage;
    return kUsage;
  }

  // Both writers are constructed on engine, and engine's save calls below write the file. writer
  // stays in scope until the function returns.
  report::TVntReport engine;
  engine.Document().Name = "Hoch75";
  std::unique_ptr<report::TVantorReport> writer;
  if (options.clubStats) {
    writer = std::make_unique<report::TClubStats>(engine, opened.meet);
  } else {
    report::TPrintSelection selection;
    // The aggregate order is validOnly first, then splits.
    selection.options = {options.validOnly, options.splits};
    if (options.event) {
      if (int status = FindEventSelection(*opened.meet, options, selection.event, selection.ageGroup, err))
        return status;
    } else {
      // An empty answer for an unknown athlete id gives kUnknownId, the same status as an unknown
      // event.
      selection.athlete = opened.meet->FindAthlete(*options.athlete);
      if (!selection.athlete) {
        err << "lapscope-cli: the meet has no athlete with id " << *options.athlete << "\n";
        return kUnknownId;
      }
    }
    auto lists = std::make_unique<report::TLapscopeDrucken>(engine, opened.meet);
    lists->SetSelection(std::move(selection));
    writer = std::move(lists);
  }

  // The report is written beside OUT first and renamed when it is complete, so a failed run
  // leaves no partial file.
  const std::filesystem::path out(options.output);
  // For example, OUT "a.pdf" is first written as "a.pdf.partial".
  const std::filesystem::path partial = out.string() + ".partial";
  report::TSilentReportStatus status;
  const bool written =
      kind == TOutputKind::Pdf ? engine.SavePdf(partial.string(), status) : engine.SaveHtml(partial.string(), status);
  std::error_code ec;
  // The rename runs only after a complete write. A failed rename sets ec and takes the same path
  // as a failed save.
  if (written) std::filesystem::rename(partial, out, ec);
  if (!written || ec) {
    // remove reuses ec, and its result is not checked because the run fails either way.
    std::filesystem::remove(partial, ec);
    err << "lapscope-cli: could not write " << options.output << "\n";
    return kRefused;
  }
  return kUsable;
}

}  // namespace

int RunPdf(const std::vector<std::string>& args, std::ostream& err) { return RunReport(TOutputKind::Pdf, args, err); }

int RunHtml(const std::vector<std::string>& args, std::ostream& err) { return RunReport(TOutputKind::Html, args, err); }

}  // namespace lapscope::cli
