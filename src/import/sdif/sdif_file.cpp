/*
 * Decodes the bytes to UTF-8 with the resolved encoding and removes a leading byte-order mark
 * before splitting. Record returns one shared blank record for any index out of range.
 */
#include "import/sdif/sdif_file.h"

#include <string>

namespace sdif {

TSDifFile::TSDifFile(std::string_view bytes, qb::TTextEncoding encoding) {
  encoding_ = qb::ResolveTextEncoding(bytes, encoding);
  const std::string text = qb::TextToUtf8(bytes, encoding_);
  std::string_view rest = text;
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  // Reserves room for about one record per full-width line plus a two-byte break.
  records_.reserve(rest.size() / (kRecordColumns + 2) + 1);
  while (!rest.empty()) {
    const size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
    if (end > 0) records_.emplace_back(rest.substr(0, end));
    size_t next = end;
    // CR LF is consumed as one break. A lone CR or LF also ends a record.
    if (next < rest.size() && rest[next] == '\r') ++next;
    if (next < rest.size() && rest[next] == '\n') ++next;
    rest.remove_prefix(next);
  }
}

const TSDifRecord& TSDifFile::Record(int n) const {
  static const TSDifRecord kBlank;
  return n >= 0 && n < Count() ? records_[static_cast<size_t>(n)] : kBlank;
}

}  // namespace sdif
