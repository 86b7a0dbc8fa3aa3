// "convert": the meet document written as LENEX 3.
#include <algorithm>
#include <ostream>

#include "app/export/lenex3_writer.h"
#include "cli/cli_commands.h"
#include "cli/cli_document.h"

namespace lapscope::cli {

// Returns kUsage when -o is missing or would overwrite the input, kNoMeet when the selected meet
// is absent, kRefused when writing fails and kUsable when the file is written.
int RunConvert(const std::vector<std::string>& args, std::ostream& err) {
  static const char kUsageLine[] =
      "usage: lapscope-cli convert FILE -o OUT.lef|OUT.lxf [--meet N] [--lang CODE] [--encoding NAME]\n";
  TMeetOptions options;
  TOpenedMeet opened;
  if (int status = PrepareMeet(args, {"-o"}, kUsageLine, options, opened, err)) return status;
  if (options.output.empty()) {
    err << "lapscope-cli: convert needs -o OUT\n" << kUsageLine;
    return kUsage;
  }
  // options.meet holds a number whether or not --meet was given, so the raw arguments decide
  // between writing one meet and writing all meets.
  const bool oneMeet = std::find(args.begin(), args.end(), "--meet") != args.end();
  switch (app::WriteLenex3(*opened.document, options.file, options.output, oneMeet ? options.meet : app::kAllMeets)) {
    case app::TLenex3Outcome::Written:
      return kUsable;
    case app::TLenex3Outcome::SameFile:
      err << "lapscope-cli: will not write over the file being converted: " << options.output << "\n";
      return kUsage;
    case app::TLenex3Outcome::NoMeet:
      err << "lapscope-cli: the file holds no meet " << options.meet << ": " << options.file << "\n";
      return kNoMeet;
    case app::TLenex3Outcome::WriteFailed:
      // A failed write falls through to the shared message below, as does any outcome value not
      // listed.
      break;
  }
  err << "lapscope-cli: could not write " << options.output << "\n";
  return kRefused;
}

}  // namespace lapscope::cli
