#include "import/dsv/dsv_source.h"

#include <fstream>
#include <sstream>

#include "base/qb_strings.h"
#include "base/text_encoding.h"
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
  // The 8-bit import encoding chosen by the user (Special/ImportEncoding), else the shared guess.
  const auto chosen = qb::TextEncodingOfName(encodingName).value_or(qb::TTextEncoding::Auto);
  return qb::TextToUtf8(bytes, qb::ResolveTextEncoding(bytes, chosen));
}

}  // namespace dsv
