/*
 * Implements the shared test helpers. Fixture and real-data paths are built from the
 * LAPSCOPE_TEST_DATA and LAPSCOPE_REALDATA macros. ScratchDir makes a unique temporary folder and
 * deletes it with its contents on destruction. Whole files are read as bytes, and two functions
 * switch the swim value texts between the English language files and the built-in texts.
 */
#include "test_support.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/qb_strings.h"
#include "frame/language/language_manager.h"
#include "frame/language/language_table.h"
#include "frame/language/qb_language_txt_files.h"
#include "frame/language/swim_text_bridge.h"
#include "swim/qbsw_language.h"

namespace fs = std::filesystem;

namespace testing_support {

std::string DataPath(const std::string& relative) { return std::string(LAPSCOPE_TEST_DATA) + "/" + relative; }

std::string RealDataDir() {
  std::error_code ec;
  // The error_code overload turns a missing or unreadable real-data folder into an empty string
  // instead of an exception.
  return fs::is_directory(LAPSCOPE_REALDATA, ec) ? std::string(LAPSCOPE_REALDATA) : std::string();
}

std::vector<std::string> RealDataFiles(const std::string& subfolder, const std::vector<std::string>& exts) {
  std::vector<std::string> files;
  std::string dir = RealDataDir();
  std::error_code ec;
  if (dir.empty() || !fs::is_directory(dir + "/" + subfolder, ec)) return files;
  for (const auto& e : fs::directory_iterator(dir + "/" + subfolder)) {
    std::string ext = qb::ExtractFileExtLower(e.path().string());
    if (std::find(exts.begin(), exts.end(), ext) != exts.end()) files.push_back(e.path().string());
  }
  // Sorted so the tests visit files in the same order whatever order the directory iteration
  // yields.
  std::sort(files.begin(), files.end());
  return files;
}

ScratchDir::ScratchDir() {
  std::string templ = (fs::temp_directory_path() / "lapscope-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place and creates the folder. If it fails it returns null, and
  // path_ keeps the template, which names no created folder.
  char* made = mkdtemp(templ.data());
  path_ = made ? std::string(made) : templ;
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing, even when the folder is already
  // gone.
  fs::remove_all(path_, ec);
}

std::string ScratchDir::Write(const std::string& name, const std::string& content) const {
  std::string p = File(name);
  std::ofstream out(p, std::ios::binary);
  out << content;
  return p;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void UseEnglishTexts() {
  // The texts are connected and the language service created before English is chosen. The swim
  // language instance is reloaded last so it reads the newly chosen texts.
  frame::ConnectSwimValueTexts();
  frame::Language();
  frame::QbLanguage().SetLanguage(frame::kLanguageEnglish);
  qbsw::TQbSwLanguage::Instance().Reload();
}

void UseBuiltInTexts() {
  // The text source is cleared before the reset, so the new instance has no language files to read
  // from.
  qbsw::TQbSwLanguage::SetTextSource(nullptr);
  qbsw::TQbSwLanguage::ResetInstance();
}

}  // namespace testing_support
