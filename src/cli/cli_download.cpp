// lapscope-cli servers | meets | download: the result servers of the application information,
// a server's meet list and the download of a meet's result file.
#include <algorithm>
#include <iostream>
#include <optional>

#include "base/qb_strings.h"
#include "cli/cli_commands.h"
#include "cli/cli_document.h"
#include "download/meets_factory.h"
#include "frame/language/language_manager.h"
#include "frame/settings/settings_store.h"

namespace lapscope::cli {

namespace {

// The options of the three download commands. positional holds the words that are not options, in
// their order. -o fills folder and --nation fills nation. lang defaults to "us", as in
// TMeetOptions.
struct TDownloadOptions {
  std::vector<std::string> positional;
  std::string lang = "us";
  std::string nation;
  std::string folder;
};

// Scans args once. A word starting with "-" that is not one of the three valued options is
// refused; any other word is positional. --lang is always accepted, while --nation and -o only
// when listed in allowed. Each valued option takes the next word, so "--nation GER x" gives nation
// "GER" and positional {"x"}. A repeated option overwrites the earlier value.
bool ParseDownloadOptions(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                          TDownloadOptions& options, std::ostream& err) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool valued = a == "--lang" || a == "--nation" || a == "-o";
    if (!valued) {
      if (qb::StartsWith(a, "-")) {
        err << "lapscope-cli: unknown option: " << a << "\n";
        return false;
      }
      options.positional.push_back(a);
      continue;
    }
    if (a != "--lang" && std::find(allowed.begin(), allowed.end(), a) == allowed.end()) {
      err << "lapscope-cli: unknown option: " << a << "\n";
      return false;
    }
    // A valued option given as the last word has no value to take.
    if (i + 1 >= args.size()) {
      err << "lapscope-cli: " << a << " needs a value\n";
      return false;
    }
    std::string value = args[++i];
    (a == "--lang" ? options.lang : a == "--nation" ? options.nation : options.folder) = value;
  }
  return true;
}

// Wraps qb::TryParseInt so a caller can test for a number and use it in one step. The optional is
// empty when the text is not an integer.
std::optional<int> Number(const std::string& text) {
  int n = 0;
  if (!qb::TryParseInt(text, n)) return std::nullopt;
  return n;
}

// The servers of the application information; on failure writes G.120 and answers false.
bool ServerList(dl::TMeetsFactory& factory, std::ostream& err) {
  // An empty server map stands both for information that could not be fetched and for information
  // without usable ResultServers keys.
  if (!factory.GetServerList().empty()) return true;
  err << frame::Language().GetText('G', 120) << "\n";
  return false;
}

// Loads the meet list of SERVER_ID; answers 0 or the exit status.
int LoadMeets(dl::TMeetsFactory& factory, const std::string& serverText, std::ostream& err) {
  // The id is checked before anything is fetched, so a malformed id is a usage error without any
  // network access.
  std::optional<int> id = Number(serverText);
  if (!id) {
    err << "lapscope-cli: not a server id: " << serverText << "\n";
    return kUsage;
  }
  if (!ServerList(factory, err)) return kRefused;
  // The id must be a key of the server map; the meet list is loaded only for a known server.
  if (!factory.GetServerList().count(*id)) {
    err << "lapscope-cli: no result server " << *id << "\n";
    return kUnknownId;
  }
  factory.LoadMeetList(*id);
  return 0;
}

// The common start of the three commands. It parses the arguments, requires the exact count of
// positional words (0 for servers, 1 for meets, 2 for download) and then switches the text
// language. A parse fault or a wrong count prints usage and answers kUsage.
int Prepare(const std::vector<std::string>& args, const std::vector<std::string>& allowed, size_t positional,
            const char* usage, TDownloadOptions& options, std::ostream& err) {
  if (!ParseDownloadOptions(args, allowed, options, err) || options.positional.size() != positional) {
    err << usage;
    return kUsage;
  }
  if (!UseLanguage(options.lang)) {
    err << "lapscope-cli: unknown language: " << options.lang << "\n";
    return kUsage;
  }
  return 0;
}

// The download settings are read from the program's ini settings anew for each command run.
dl::TDownloadSettings Settings() { return dl::ReadDownloadSettings(frame::ProgramIni()); }

}  // namespace

int RunServers(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TDownloadOptions options;
  if (int status = Prepare(args, {}, 0, "usage: lapscope-cli servers [--lang CODE]\n", options, err)) return status;
  dl::TMeetsFactory factory(Settings());
  if (!ServerList(factory, err)) return kRefused;
  // The server map is ordered by id, so the lines come out in ascending id order.
  for (const auto& [id, name] : factory.GetServerList()) out << id << '\t' << name << '\n';
  return 0;
}

int RunMeets(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TDownloadOptions options;
  if (int status = Prepare(args, {"--nation"}, 1, "usage: lapscope-cli meets SERVER_ID [--nation CODE] [--lang CODE]\n",
                           options, err))
    return status;
  dl::TMeetsFactory factory(Settings());
  if (int status = LoadMeets(factory, options.positional[0], err)) return status;
  // The two date words of the range text come from the current language, so they follow --lang.
  const auto& texts = frame::Language().Texts();
  std::string from = texts.LookupText("#QB.FromDate"), to = texts.LookupText("#QB.ToDate");
  const auto& meets = factory.MeetList().meets;
  // The printed index is the meet's position in the full list, even when --nation skips lines.
  // That is why it stays valid as MEET_INDEX for download.
  for (size_t i = 0; i < meets.size(); ++i) {
    const dl::TNodeDownloadMeet& m = meets[i];
    if (!dl::MeetMatchesNation(m, options.nation)) continue;
    out << i << '\t' << dl::MeetDateRangeText(m.first, m.last, from, to) << '\t' << m.name << '\t' << m.city << '\t'
        << m.nation << '\n';
  }
  return 0;
}

int RunDownload(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  TDownloadOptions options;
  if (int status = Prepare(args, {"-o"}, 2,
                           "usage: lapscope-cli download SERVER_ID MEET_INDEX [-o DIR] [--lang CODE]\n", options, err))
    return status;
  // The index is parsed before the list is fetched. A negative number passes here and is refused
  // against the list size below.
  std::optional<int> index = Number(options.positional[1]);
  if (!index) {
    err << "lapscope-cli: not a meet index: " << options.positional[1] << "\n";
    return kUsage;
  }
  dl::TMeetsFactory factory(Settings());
  if (int status = LoadMeets(factory, options.positional[0], err)) return status;
  const auto& meets = factory.MeetList().meets;
  if (*index < 0 || *index >= static_cast<int>(meets.size())) {
    err << "lapscope-cli: no meet " << *index << " in the list of server " << options.positional[0] << "\n";
    return kUnknownId;
  }
  dl::TDownloadOutcome outcome = factory.DownloadResult(meets[*index], options.folder);
  // An empty path marks a failed download. The message adds the transfer's error text in
  // parentheses.
  if (outcome.file.empty()) {
    err << frame::Language().GetText('G', 140) << " (" << outcome.get.error << ")\n";
    return kRefused;
  }
  out << outcome.file << '\n';
  return 0;
}

}  // namespace lapscope::cli
