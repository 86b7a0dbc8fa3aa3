// Fuzz target: arbitrary bytes as a W.A.S. XML file: the pull reader, both conversion passes, the
// document view, then both browse trees, every list and every copied text.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/temp_files.h"
#include "draw_pages.h"
#include "import/was/vnt_lenex_converter_was_xml.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string file = qb::MakeUniqueTempFile("fuzz-was-", ".xml");
  if (!qb::WriteWholeFile(file, std::string_view(reinterpret_cast<const char*>(data), size))) __builtin_trap();
  lnx::TQbLenexPtr doc = was::OpenWas(file);
  if (doc->GetErrors().empty()) fuzz::DrawEveryPage(*doc);
  return 0;
}
