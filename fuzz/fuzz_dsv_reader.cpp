// Fuzz target: arbitrary bytes as a DSV file -- the encoding guess, the preparation of the lines
// (free text of formats 4 and 5, lines of formats 6 and 7), every walk of the converter and the
// check after it -- then what the window and the copy action make of the meet.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/temp_files.h"
#include "draw_pages.h"
#include "import/dsv/vnt_lenex_converter_dsv45.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = qb::TempFolder() + "/lapscope-fuzz-dsv-" + std::to_string(getpid()) + ".dsv";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  const bool written = std::fwrite(data, 1, size, f) == size;
  if (std::fclose(f) != 0 || !written) return 0;
  lnx::TQbLenexPtr document = dsv::OpenDsv(path, "");
  if (document->GetErrors().empty()) fuzz::DrawEveryPage(*document);
  return 0;
}
