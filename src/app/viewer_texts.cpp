/*
 * Pure string helpers behind the main window: each builds one text or answers one file question
 * from its arguments alone, with no shared state, so they can be called in any order.
 */
#include "app/viewer_texts.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace app {

std::string CaptionText(const std::string& applicationTitle, const std::string& fullFileName) {
  std::string caption = "VANTOR " + applicationTitle;
  if (!fullFileName.empty()) caption += " - " + fullFileName;
  return caption;
}

std::string ApplicationTitle(const std::string& programPath) {
  std::string stem = fs::path(programPath).stem().string();
  // A path with no stem, such as an empty one, falls back to the fixed title.
  return stem.empty() ? "lapscope" : stem;
}

std::string FullFileName(const std::string& file) {
  std::error_code ec;
  fs::path full = fs::absolute(file, ec);
  // If absolute() fails, the name is handed back exactly as given.
  return ec ? file : full.lexically_normal().string();
}

std::string CompetitionItemText(const std::string& name, const std::string& city, const std::string& courseName) {
  return name + ",  " + city + "   ( " + courseName + " )";
}

std::string ErrorListMessage(const std::string& intro, const std::vector<std::string>& errors) {
  // CR LF separates the lines, and the intro is followed by a break even when errors is empty.
  std::string text = intro + "\r\n";
  for (size_t i = 0; i < errors.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += errors[i];
  }
  return text;
}

// Negative indices give "de" as well.
std::string HelpCodeForScreenIndex(int screenIndex) { return screenIndex > 1 ? "us" : "de"; }

bool CompanionEditorExists(const std::string& folder) {
  std::error_code ec;
  for (const char* name : {"scribra", "scribra.exe"})
    if (fs::is_regular_file(fs::path(folder) / name, ec)) return true;
  return false;
}

}  // namespace app
