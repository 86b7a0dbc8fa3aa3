// An SDIF file as a sequence of records. The text is converted to UTF-8 first (with the chosen
// encoding, or the guess for "auto"), then split into records at every line break -- CR LF, LF or
// CR -- so files written on any system keep each record in step. Empty lines hold no record.
#pragma once

#include <string_view>
#include <vector>

#include "base/text_encoding.h"
#include "import/sdif/sdif_record.h"

namespace sdif {

class TSDifFile {
 public:
  TSDifFile() = default;
  TSDifFile(std::string_view bytes, qb::TTextEncoding encoding);

  int Count() const { return static_cast<int>(records_.size()); }
  // Record n (0-based); a blank record out of range.
  const TSDifRecord& Record(int n) const;
  // The encoding the text was read with (never Auto).
  qb::TTextEncoding Encoding() const { return encoding_; }

 private:
  std::vector<TSDifRecord> records_;
  qb::TTextEncoding encoding_ = qb::TTextEncoding::Utf8;
};

}  // namespace sdif
