// Fuzz target: arbitrary bytes as the tables of a PCE 3 archive (split at byte 0x1E, in the order
// of pce3::kAllTables): the reader with its lookups, rounds and places, then both browse trees,
// every list and every copied text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "draw_pages.h"
#include "import/pce3/qb_lenex_reader_pce3.h"
#include "lenex/qb_lenex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  pce3::TPce3Tables tables;
  for (std::string_view table : pce3::kAllTables) {
    size_t end = input.find('\x1E');
    tables.Put(table, input.substr(0, end));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  auto reader = pce3::TQbLenexReaderPCE3::FromTables(std::move(tables));
  auto doc = lnx::TQbLenex::FromReader(*reader, false);
  if (doc->GetErrors().empty()) fuzz::DrawEveryPage(*doc);
  return 0;
}
