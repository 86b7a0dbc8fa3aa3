#include "import/dsv/dsv_source.h"

#include <fstream>
#include <sstream>

#include "base/code_pages.h"
#include "base/qb_strings.h"
#include "lenex/container/zip_archive.h"
#include "lenex/container/zip_entry_names.h"

namespace dsv {

namespace {

std::optional<std::string> ReadZipEntry(const std::string& file) {
  lnx::TZipArchive zip;
  if (!zip.Open(file)) return std::nullopt;
  for (std::int64_t i = 0; i < zip.Count(); ++i)
    if (!zip.IsFolder(i) && lnx::MatchesFileMask(qb::ExtractFileName(zip.Name(i)), "*.dsv*")) return zip.Read(i);
  return std::string();
}

}  // namespace

std::optional<std::string> ReadDsvBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string text = std::move(bytes).str();
  if (qb::StartsWith(text, "PK\x03\x04")) return ReadZipEntry(file);
  return text;
}

std::string DsvTextToUtf8(std::string_view bytes, std::string_view encodingName) {
  // The choice of the 8-bit import encoding (Special/ImportEncoding) is read here.
  std::string name = qb::ToUpperAscii(qb::ReplaceAll(qb::ReplaceAll(encodingName, "-", ""), "_", ""));
  if (name == "UTF8") return qb::Utf8OrWindows1252(bytes);
  for (int codePage : {1250, 1251, 1252})
    if (name == "WINDOWS" + std::to_string(codePage) || name == "CP" + std::to_string(codePage))
      return qb::CodePageToUtf8(bytes, codePage);
  return qb::Utf8OrWindows1252(bytes);
}

}  // namespace dsv
