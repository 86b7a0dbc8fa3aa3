/*
 * Shared front end of the CLI commands. PrepareMeet parses the arguments into TMeetOptions,
 * switches the program language and opens the file, filling TOpenedMeet with the document and the
 * selected meet. Commands then call FindEventSelection to resolve --event and --agegroup. Once
 * KeepDocumentsUntilExit has been called, OpenDocument also stores every opened document in a
 * process-wide vector, so those documents outlive the command.
 */
#include "cli/cli_document.h"

#include <algorithm>
#include <ostream>

#include "app/legacy_texts.h"
#include "base/qb_strings.h"
#include "base/text_encoding.h"
#include "cli/cli_commands.h"
#include "frame/language/language_manager.h"
#include "frame/language/language_table.h"
#include "frame/language/qb_language_txt_files.h"
#include "frame/language/swim_text_bridge.h"
#include "import/registry/open_result_file.h"

namespace lapscope::cli {

namespace {

// On success i moves past the number, so the caller's loop continues after it; a missing or
// non-integer value leaves i unchanged and writes the error.
bool ReadNumber(const std::vector<std::string>& args, size_t& i, int& value, std::ostream& err) {
  if (i + 1 >= args.size() || !qb::TryParseInt(args[i + 1], value)) {
    err << "lapscope-cli: " << args[i] << " needs a number\n";
    return false;
  }
  ++i;
  return true;
}

}  // namespace

bool ParseMeetOptions(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                      TMeetOptions& options, std::ostream& err) {
  bool haveFile = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // --lang, --encoding and --meet are taken by every command. The other options count only when
    // the command lists them in allowed; otherwise they fall through to the file or error
    // branches.
    bool takes = std::find(allowed.begin(), allowed.end(), a) != allowed.end();
    int number = 0;
    if (a == "--lang") {
      if (i + 1 >= args.size()) {
        err << "lapscope-cli: --lang needs a language code\n";
        return false;
      }
      options.lang = args[++i];
    } else if (a == "--encoding") {
      // The name is only checked here; options.encoding keeps the text as typed.
      if (i + 1 >= args.size() || !qb::TextEncodingOfName(args[i + 1])) {
        err << "lapscope-cli: --encoding needs one of auto, Windows-1252, Windows-1251, Windows-1250, UTF-8\n";
        return false;
      }
      options.encoding = args[++i];
    } else if (a == "--meet") {
      if (!ReadNumber(args, i, options.meet, err)) return false;
    } else if (takes && (a == "--event" || a == "--agegroup" || a == "--athlete")) {
      if (!ReadNumber(args, i, number, err)) return false;
      (a == "--event" ? options.event : a == "--agegroup" ? options.ageGroup : options.athlete) = number;
    } else if (takes && a == "--splits") {
      options.splits = true;
    } else if (takes && a == "--valid-only") {
      options.validOnly = true;
    } else if (takes && a == "--club-stats") {
      options.clubStats = true;
    } else if (takes && a == "-o") {
      if (i + 1 >= args.size()) {
        err << "lapscope-cli: -o needs a file name\n";
        return false;
      }
      options.output = args[++i];
    } else if (!haveFile && !qb::StartsWith(a, "--")) {
      options.file = a;
      haveFile = true;
    } else {
      err << "lapscope-cli: unexpected argument: " << a << "\n";
      return false;
    }
  }
  if (!haveFile) {
    err << "lapscope-cli: no file given\n";
    return false;
  }
  return true;
}

bool UseLanguage(const std::string& code) {
  int id = frame::LanguageIdOfCode(code);
  // Unknown codes give an id of 0 or below and are refused before any language state changes.
  if (id <= 0) return false;
  frame::ConnectSwimValueTexts();
  // The manager reads the screen language of the ini file; the code given here wins over it.
  frame::Language();
  frame::QbLanguage().SetLanguage(id);
  app::LoadLegacyTexts();  // converted documents show their status words in the language too
  // Printed reports switch to the print language; here it is the same.
  frame::Language().SetPrintLanguage(frame::LanguageIndexOfId(id));
  return true;
}

namespace {
// Never freed: the documents in it go with the process.
std::vector<lnx::TQbLenexPtr>* keptDocuments = nullptr;
}  // namespace

// Only documents opened after this call are kept, and a second call reuses the existing vector.
void KeepDocumentsUntilExit() {
  if (!keptDocuments) keptDocuments = new std::vector<lnx::TQbLenexPtr>();
}

imp::TOpenOutcome OpenDocument(const std::string& file, const std::string& encoding) {
  imp::TOpenOutcome outcome = imp::OpenResultDocument(file, {encoding});
  if (keptDocuments && outcome.document) keptDocuments->push_back(outcome.document);
  return outcome;
}

int OpenMeet(const TMeetOptions& options, TOpenedMeet& opened, std::ostream& err) {
  imp::TOpenOutcome outcome = OpenDocument(options.file, options.encoding);
  opened.document = outcome.document;
  // opened.document is set even when the open fails, so the caller can still reach it.
  if (outcome.kind == imp::TOpenOutcome::Kind::Unsupported) {
    err << "lapscope-cli: file type not supported: " << options.file << "\n";
    return kNotSupported;
  }
  if (outcome.kind == imp::TOpenOutcome::Kind::Errors) {
    // An Errors outcome shows only the first of the document's errors.
    err << "lapscope-cli: the file cannot be used (" << opened.document->GetErrors().front() << "): " << options.file
        << "\n";
    return kRefused;
  }
  opened.meet = opened.document->GetMeets()->GetItem(options.meet);
  if (!opened.meet) {
    err << "lapscope-cli: the file holds no meet " << options.meet << ": " << options.file << "\n";
    return kNoMeet;
  }
  return kUsable;
}

// The language is set before the file opens, so converted documents take their status words from
// the chosen language. When the arguments fail to parse, the usage line follows the parse message.
int PrepareMeet(const std::vector<std::string>& args, const std::vector<std::string>& allowed, const char* usage,
                TMeetOptions& options, TOpenedMeet& opened, std::ostream& err) {
  if (!ParseMeetOptions(args, allowed, options, err)) {
    err << usage;
    return kUsage;
  }
  if (!UseLanguage(options.lang)) {
    err << "lapscope-cli: unknown language code: " << options.lang << "\n";
    return kUsage;
  }
  return OpenMeet(options, opened, err);
}

int FindEventSelection(const lnx::IQbLenexMeet& meet, const TMeetOptions& options,
                       std::shared_ptr<const lnx::IQbLenexEvent>& event,
                       std::shared_ptr<const lnx::IQbLenexAgeGroup>& ageGroup, std::ostream& err) {
  // Without --event the event stays null, and the message shows id 0.
  event = options.event ? meet.FindEvent(*options.event) : nullptr;
  if (!event) {
    err << "lapscope-cli: the meet has no event with id " << options.event.value_or(0) << "\n";
    return kUnknownId;
  }
  ageGroup = nullptr;
  // Without --agegroup, ageGroup stays null and the whole event is selected.
  if (!options.ageGroup) return 0;
  // The first group with a matching id is used. An event with no age group list, or with no group
  // of that id, gets the same unknown-id message.
  if (auto groups = event->GetAgeGroups()) {
    for (const auto& g : *groups)
      if (g->GetId() == *options.ageGroup) {
        ageGroup = g;
        return 0;
      }
  }
  err << "lapscope-cli: event " << *options.event << " has no age group with id " << *options.ageGroup << "\n";
  return kUnknownId;
}

}  // namespace lapscope::cli
