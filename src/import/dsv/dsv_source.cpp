/*
 * Reads a DSV file's bytes, taking the first "*.dsv*" entry when the file is a ZIP archive, and
 * converts them to UTF-8 with a chosen or detected encoding.
 */
#include "import/dsv/dsv_source.h"

#include <fstream>
#include <sstream>

#include "base/qb_strings.h"
#include "base/text_encoding.h"
#include "lenex/container/zip_archive.h"

namespace dsv {

std::optional<std::string> ReadDsvBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string text = std::move(bytes).str();
  // Bytes that do not start with the ZIP local file header signature are returned as they are; an
  // archive without a matching entry gives an empty string, not none.
  if (!qb::StartsWith(text, "PK\x03\x04")) return text;
  lnx::TZipArchive zip;
  if (!zip.Open(file)) return std::nullopt;
  const std::int64_t entry = zip.FindFirstFile("*.dsv*");
  if (entry < 0) return std::string();
  return zip.Read(entry);
}

std::string DsvTextToUtf8(std::string_view bytes, std::string_view encodingName) {
  // The 8-bit import encoding chosen by the user (Special/ImportEncoding), else the shared guess.
  const auto chosen = qb::TextEncodingOfName(encodingName).value_or(qb::TTextEncoding::Auto);
  return qb::TextToUtf8(bytes, qb::ResolveTextEncoding(bytes, chosen));
}

}  // namespace dsv
