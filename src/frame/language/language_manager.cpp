/*
 * Wraps the shared text store with three languages: the screen language is the store's current
 * one, while the print and help indexes are kept here and applied on demand. Construction reads
 * the saved choices, and each falls back to the screen index. The print switch saves the screen
 * index so that RestoreScreenLanguage can return to it, and the help choice checks that the help
 * file exists on disk. One instance is created lazily for the process.
 */
#include "frame/language/language_manager.h"

#include <filesystem>
#include <memory>

#include "base/qb_strings.h"
#include "frame/app_folders.h"
#include "frame/language/language_table.h"
#include "frame/settings/lapscope_settings.h"
#include "frame/settings/settings_store.h"

namespace frame {

TLanguage::TLanguage(TQbLanguageTxtFiles& texts, const TVntIniFile& ini, std::string helpFolder)
    : texts_(texts), helpFolder_(std::move(helpFolder)) {
  settings::TLanguageChoice choice = settings::ReadLanguageChoice(ini);
  // The screen language is set with apply, so every listener of the text store runs during
  // construction; the form translator and the change callback are still unset at this point.
  int screen = IsIndex(choice.screen) ? choice.screen : ScreenIndex();
  SetScreenLanguage(screen, true);
  printIndex_ = IsIndex(choice.print) ? choice.print : screen;
  SetHelpLanguage(IsIndex(choice.help) ? choice.help : screen);
}

std::string TLanguage::TextKey(char letter, int number) { return qb::Format("#VANTOR_%c.%d", letter, number); }

std::string TLanguage::GetText(char letter, int number, int item) const {
  // The item is shifted down by one, so item 0 becomes -1, which LookupText reads as the whole
  // value, and item n becomes part n-1.
  return texts_.LookupText(TextKey(letter, number), item - 1);
}

std::string TLanguage::FormatText(char letter, int number, const std::vector<TFormatArg>& args) const {
  return texts_.FormatText(TextKey(letter, number), args);
}

std::string_view TLanguage::LanguageCode(int index) { return LanguageCodeOfIndex(index); }

int TLanguage::ScreenIndex() const { return LanguageIndexOfId(texts_.Language()); }

void TLanguage::SetScreenLanguage(int index, bool apply) {
  if (!IsIndex(index)) return;
  texts_.SetLanguage(LanguageIdOfIndex(index));
  if (apply) {
    texts_.NotifyAll();
    if (formTranslator_) formTranslator_();
  }
  if (changeCallback_) {
    // The callback is copied before the call, so it stays alive even if it replaces or clears
    // itself while it runs.
    auto callback = changeCallback_;
    callback();
  }
}

void TLanguage::SetPrintLanguage(int index) {
  if (IsIndex(index)) printIndex_ = index;
}

void TLanguage::UsePrintLanguage() {
  // Does nothing when a switch is already active or both languages match; savedScreenIndex_ then
  // stays empty and RestoreScreenLanguage does nothing either. The store's SetLanguage notifies
  // only the text listeners.
  if (savedScreenIndex_ || printIndex_ == ScreenIndex()) return;
  savedScreenIndex_ = ScreenIndex();
  texts_.SetLanguage(LanguageIdOfIndex(printIndex_));
}

void TLanguage::RestoreScreenLanguage() {
  if (!savedScreenIndex_) return;
  int index = *savedScreenIndex_;
  // The saved index is cleared before SetLanguage runs, so the text listeners it calls already see
  // no active print switch.
  savedScreenIndex_.reset();
  texts_.SetLanguage(LanguageIdOfIndex(index));
}

std::string TLanguage::HelpFileOf(int index) const { return HelpFileIn(helpFolder_, LanguageCodeOfIndex(index)); }

std::string TLanguage::HelpFileIn(const std::string& folder, std::string_view code) {
  return folder + "/lapscope" + std::string(code) + ".html";
}

void TLanguage::SetHelpLanguage(int index) {
  std::error_code ec;
  // With the error_code overloads a missing path gives false instead of throwing. If the fall-back
  // language's file is absent too, helpIndex_ still becomes the fall-back but helpFile_ is left
  // empty.
  helpIndex_ = IsIndex(index) && std::filesystem::is_regular_file(HelpFileOf(index), ec) ? index : fallbackHelpIndex_;
  std::string file = HelpFileOf(helpIndex_);
  helpFile_ = std::filesystem::is_regular_file(file, ec) ? file : std::string();
}

void TLanguage::SetChangeCallback(const void* owner, std::function<void()> callback) {
  changeOwner_ = owner;
  changeCallback_ = std::move(callback);
}

// Only the owner that set the callback can clear it, so an earlier owner clearing late leaves a
// later owner's callback in place.
void TLanguage::ClearChangeCallback(const void* owner) {
  if (owner != changeOwner_) return;
  changeOwner_ = nullptr;
  changeCallback_ = nullptr;
}

namespace {
std::unique_ptr<TLanguage> gLanguage;
}

TLanguage& Language() {
  // Built on the first call over the shared text store, the program ini and the data folder; after
  // ResetLanguage the next call builds it again and rereads the saved choices.
  if (!gLanguage) gLanguage = std::make_unique<TLanguage>(QbLanguage(), ProgramIni(), DataFolder());
  return *gLanguage;
}

void ResetLanguage() { gLanguage.reset(); }

}  // namespace frame
