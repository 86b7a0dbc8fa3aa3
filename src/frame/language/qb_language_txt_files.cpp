/*
 * Loads one language file into upper-cased form and data sections, answers text lookups from the
 * data sections, and keeps listeners that are told when the texts change. SetLanguage looks for a
 * file along the language fall-back chain, replaces every section through LoadFromText, refreshes
 * the date names from "#QB" entries and then notifies the text listeners. A lookup that finds
 * nothing returns the key itself, which HasText and the date-name update use to tell a present
 * text from a missing one. One store is created lazily for the process, in the language
 * InitialLanguageId chooses.
 */
#include "frame/language/qb_language_txt_files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "base/code_pages.h"
#include "base/qb_strings.h"
#include "base/temp_files.h"
#include "frame/app_folders.h"
#include "frame/language/language_table.h"
#include "frame/settings/lapscope_settings.h"
#include "frame/settings/settings_store.h"
#include "frame/settings/vnt_ini_file.h"

namespace fs = std::filesystem;

namespace frame {

namespace {

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// Builds "<folder>/<base>.x<code>": folder "/d", base "lapscope" and a language with code "de"
// give "/d/lapscope.xde".
std::string FileOf(const std::string& folder, const std::string& base, int id) {
  return folder + "/" + base + ".x" + std::string(LanguageCodeOfId(id));
}

// "\n" (any case) to a line feed, "_" to a blank.
std::string Unescape(std::string_view value) {
  // A backslash that is not followed by n or N is copied as it is; "Page_1\nend" gives "Page 1", a
  // line feed and "end".
  std::string r;
  r.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size() && (value[i + 1] == 'n' || value[i + 1] == 'N')) {
      r += '\n';
      ++i;
    } else if (value[i] == '_') {
      r += ' ';
    } else {
      r += value[i];
    }
  }
  return r;
}

template <size_t N>
void ReplaceNames(std::array<std::string, N>& names, const TQbLanguageTxtFiles& texts, const char* key) {
  // Names are replaced only when the entry exists; an empty part keeps that default name, and
  // parts beyond N are ignored.
  if (!texts.HasText(key)) return;
  for (size_t i = 0; i < N; ++i) {
    std::string item = texts.LookupText(key, static_cast<int>(i));
    if (!item.empty()) names[i] = item;
  }
}

}  // namespace

TQbDateNames::TQbDateNames()
    : shortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
      longMonthNames{"January", "February", "March",     "April",   "May",      "June",
                     "July",    "August",   "September", "October", "November", "December"},
      shortDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
      longDayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
      longDateFormat("d mmmm yyyy"),
      shortDateFormat("dd.mm.yyyy") {}

TQbLanguageTxtFiles::TQbLanguageTxtFiles(TLanguageFileSearch search) : search_(std::move(search)) {
  // The counter is shared by every store, so each new store gets a higher serial than every store
  // before it.
  static unsigned long serials = 0;
  serial_ = ++serials;
}

std::string TQbLanguageTxtFiles::FindLanguageFile(int id, int* foundId) const {
  // The program name is tried along its whole chain before the product group; an empty base is
  // skipped.
  for (const std::string& base : {search_.programName, search_.productGroup}) {
    if (base.empty()) continue;
    // The chain ends at English, whose fall-back is none. German Swiss asked for itself also
    // tries German before English (the table sends it to English directly); a language already
    // tried is skipped for English.
    bool tried[kLanguageIdCount] = {};
    // An id outside the table starts the search at kLanguageNone.
    int l = IsLanguageId(id) ? id : kLanguageNone;
    for (;;) {  // every step goes to a language not tried yet, or ends
      tried[l] = true;
      std::string file = FileOf(search_.folder, base, l);
      if (FileExists(file)) {
        if (foundId) *foundId = l;
        return file;
      }
      int next = (l == kLanguageGermanSwiss && id == kLanguageGermanSwiss) ? kLanguageGerman : FallbackLanguage(l);
      // A language already tried is replaced by English, or ends this base's search when English
      // was tried too; each pass therefore marks a new entry of tried, and the loop cannot cycle.
      if (next != kLanguageNone && tried[next]) next = tried[kLanguageEnglish] ? kLanguageNone : kLanguageEnglish;
      if (next == kLanguageNone) break;
      l = next;
    }
  }
  // Reached only when no file was found in either place: foundId gets kLanguageNone and the name
  // is empty.
  if (foundId) *foundId = kLanguageNone;
  return {};
}

std::set<int> TQbLanguageTxtFiles::AvailableLanguages() const {
  std::set<int> ids;
  // Id 0 is never listed, and unlike FindLanguageFile no fall-back is followed: only a file of the
  // id's own code counts.
  for (int id = 1; id < kLanguageIdCount; ++id)
    for (const std::string& base : {search_.programName, search_.productGroup})
      if (!base.empty() && FileExists(FileOf(search_.folder, base, id))) ids.insert(id);
  return ids;
}

void TQbLanguageTxtFiles::SetLanguage(int id) {
  // Because of languageSet_, the first call loads even for id 0, the initial value of language_;
  // later calls with the current id load nothing and notify no one.
  if (id == language_ && languageSet_) return;
  language_ = id;
  languageSet_ = true;
  int found = kLanguageNone;
  std::string file = FindLanguageFile(id, &found);
  LoadFile(file);
  // When no file is found, language_ still records the id asked for, but the texts are empty, so
  // every lookup returns its key.
  loadedLanguage_ = file.empty() ? kLanguageNone : found;
  Notify(false);
}

void TQbLanguageTxtFiles::LoadFile(const std::string& fileName) {
  std::string content;
  loadedFile_.clear();
  // A failed read leaves content empty, so LoadFromText still clears every section and resets the
  // date names.
  if (!fileName.empty() && qb::ReadWholeFile(fileName, content)) loadedFile_ = fileName;
  LoadFromText(content);
}

void TQbLanguageTxtFiles::LoadFromText(std::string_view raw) {
  forms_.clear();
  data_.clear();
  if (qb::StartsWith(raw, "\xEF\xBB\xBF")) raw.remove_prefix(3);
  std::string content = qb::Utf8OrWindows1252(raw);

  std::vector<std::string>* form = nullptr;
  std::map<std::string, std::string>* data = nullptr;
  for (std::string& rawLine : qb::Split(content, '\n')) {
    std::string line = qb::Trim(rawLine);
    std::erase(line, '$');
    if (qb::StartsWithNoCaseAscii(line, "[Form.") || qb::StartsWithNoCaseAscii(line, "[Data.")) {
      size_t close = line.find(']');
      // The name runs to the first ']' or to the line's end and is upper-cased, so "[Form.Main]"
      // and "[FORM.MAIN]" fill one section; a repeated header adds to that section instead of
      // replacing it.
      std::string name = qb::ToUpperAscii(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      if (qb::StartsWith(name, "FORM.")) {
        form = &forms_[name];
        data = nullptr;
      } else {
        data = &data_[name];
        form = nullptr;
      }
      continue;
    }
    // Checked after the section headers; lines before any section match neither branch below and
    // are dropped.
    if (line.empty() || line.front() == ';') continue;
    if (form) {
      form->push_back(line == "." ? std::string() : line);
    } else if (data) {
      size_t eq = line.find('=');
      // A data line without '=' is skipped; the value is everything after the first '='.
      if (eq == std::string::npos) continue;
      std::string key = qb::ToUpperAscii(qb::TrimView(std::string_view(line).substr(0, eq)));
      data->emplace(key, line.substr(eq + 1));  // the first entry of a key wins
    }
  }
  UpdateDateNames();
}

void TQbLanguageTxtFiles::UpdateDateNames() {
  // Starts again from the English defaults on each load, so names from an earlier language do not
  // survive a switch.
  dateNames_ = TQbDateNames();
  ReplaceNames(dateNames_.shortMonthNames, *this, "#QB.ShortMonthNames");
  ReplaceNames(dateNames_.longMonthNames, *this, "#QB.LongMonthNames");
  ReplaceNames(dateNames_.shortDayNames, *this, "#QB.ShortDayNames");
  ReplaceNames(dateNames_.longDayNames, *this, "#QB.LongDayNames");
  if (HasText("#QB.LongDateFormat")) dateNames_.longDateFormat = LookupText("#QB.LongDateFormat");
  if (HasText("#QB.ShortDateFormat")) dateNames_.shortDateFormat = LookupText("#QB.ShortDateFormat");
}

std::string TQbLanguageTxtFiles::LookupText(std::string_view key, int item) const {
  std::string value;
  if (qb::StartsWith(key, "#")) {
    size_t dot = key.find('.');
    if (dot != std::string_view::npos) {
      // The section is the part between '#' and the first dot, and the entry is everything after
      // that dot: "#QB.LongDateFormat" reads entry LONGDATEFORMAT of section DATA.QB.
      auto section = data_.find("DATA." + qb::ToUpperAscii(key.substr(1, dot - 1)));
      if (section != data_.end()) {
        auto entry = section->second.find(qb::ToUpperAscii(key.substr(dot + 1)));
        if (entry != section->second.end()) value = Unescape(entry->second);
      }
    }
  }
  if (value.empty()) return std::string(key);
  // With value "a;b;c", item 1 gives "b" and item 3 gives empty; an empty part comes back empty,
  // not as the key.
  if (item < 0) return value;
  std::vector<std::string> items = qb::Split(value, ';');
  return static_cast<size_t>(item) < items.size() ? items[static_cast<size_t>(item)] : std::string();
}

std::string TQbLanguageTxtFiles::FormatText(std::string_view key, const std::vector<TFormatArg>& args) const {
  return FormatWithArgs(LookupText(key), args);
}

// A key whose stored value equals the key's own text also counts as missing.
bool TQbLanguageTxtFiles::HasText(std::string_view key) const { return LookupText(key) != key; }

const std::vector<std::string>& TQbLanguageTxtFiles::FormSection(std::string_view className) const {
  static const std::vector<std::string> kEmpty;
  auto it = forms_.find("FORM." + qb::ToUpperAscii(className));
  return it == forms_.end() ? kEmpty : it->second;
}

const std::map<std::string, std::string>& TQbLanguageTxtFiles::DataSection(std::string_view name) const {
  static const std::map<std::string, std::string> kEmpty;
  auto it = data_.find("DATA." + qb::ToUpperAscii(name));
  return it == data_.end() ? kEmpty : it->second;
}

std::string TQbLanguageTxtFiles::FileTypeText(std::string_view extension) const {
  // ".lef" and "lef" both look up "#QB.FileLEF"; with no such text, or no extension, FileGeneric
  // is formatted with the upper-cased extension.
  std::string ext = qb::ToUpperAscii(qb::StartsWith(extension, ".") ? extension.substr(1) : extension);
  std::string key = qb::Format("#QB.File%s", ext.c_str());
  if (!ext.empty() && HasText(key)) return LookupText(key);
  return FormatText("#QB.FileGeneric", {ext});
}

TQbLanguageTxtFiles::ListenerId TQbLanguageTxtFiles::AddListener(int list, TLanguageListener callback,
                                                                 bool callNow) {
  ListenerId id = nextListenerId_++;
  // Any list value other than kScreenListeners is stored as kTextListeners; with callNow the
  // callback runs before the id is returned.
  listeners_.push_back(Listener{id, list == kScreenListeners ? kScreenListeners : kTextListeners, callback});
  if (callNow && callback) callback();
  return id;
}

void TQbLanguageTxtFiles::RemoveListener(ListenerId id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void TQbLanguageTxtFiles::NotifyAll() { Notify(true); }

void TQbLanguageTxtFiles::Notify(bool screenListenersToo) {
  // A listener may add or remove listeners while it runs: work on the ids of this moment and
  // skip those that have gone meanwhile.
  std::vector<ListenerId> ids;
  // Screen listeners are collected before text listeners, so NotifyAll runs every screen listener
  // first, each list in the order it was added.
  for (int list : {kScreenListeners, kTextListeners})
    for (const Listener& l : listeners_)
      if (l.list == list && (screenListenersToo || list == kTextListeners)) ids.push_back(l.id);
  for (ListenerId id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
    if (it == listeners_.end() || !it->callback) continue;
    // Copied before the call, because the callback may remove itself and so erase the element that
    // holds it.
    TLanguageListener callback = it->callback;
    callback();
  }
}

TFormTexts SplitFormSection(const std::vector<std::string>& lines) {
  TFormTexts texts;
  size_t i = 0;
  if (!lines.empty() && !qb::StartsWith(lines[0], ".@")) {
    texts.caption = lines[0] == "." ? std::string() : lines[0];
  }
  for (; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (qb::StartsWith(line, ".@")) {
      std::string name = line.substr(2);
      if (qb::EndsWith(name, "$")) name.pop_back();
      texts.blocks.push_back(TFormTexts::Block{qb::Trim(name), {}});
    } else if (!texts.blocks.empty()) {
      texts.blocks.back().lines.push_back(line);
    }
  }
  return texts;
}

namespace {
std::unique_ptr<TQbLanguageTxtFiles> gTexts;
}

TQbLanguageTxtFiles& QbLanguage() {
  if (!gTexts) {
    // Only the folder is given, so the program name and the product group keep their defaults.
    gTexts = std::make_unique<TQbLanguageTxtFiles>(TLanguageFileSearch{DataFolder()});
    gTexts->SetLanguage(InitialLanguageId(UserStore()));
  }
  return *gTexts;
}

void ResetQbLanguage() { gTexts.reset(); }

int InitialLanguageId(const TVntIniFile& userStore, const std::function<const char*(const char*)>& getEnv) {
  int id = settings::ReadActiveLanguage(userStore);
  // A stored id that is positive and valid wins; otherwise the first non-empty locale variable
  // decides, and English is used when none of them is set.
  if (id > 0 && IsLanguageId(id)) return id;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getEnv ? getEnv(name) : std::getenv(name);
    if (value && *value) return LanguageIdOfLocale(value);
  }
  return kLanguageEnglish;
}

}  // namespace frame
