// Fuzz target: the default LENEX reader, the id check and the writer over arbitrary bytes; then
// what the window and the copy action make of the document: both browse trees, every list they
// draw and every copied text, with and without intermediate times.
#include <cstddef>
#include <cstdint>
#include <string>

#include "draw_pages.h"
#include "lenex/qb_id_ref_checker.h"
#include "lenex/qb_lenex.h"
#include "lenex/reader/qb_lenex_reader_default.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto reader = lnx::TQbLenexReaderDefault::FromText(std::string(reinterpret_cast<const char*>(data), size));
  auto doc = lnx::TQbLenex::FromReader(*reader, true);
  // A tree the reader found clean must be clean to the check of the tree too.
  if (reader->IdReferencesKnownClean() && !lnx::CheckIdReferences(*reader->Root()).empty()) __builtin_trap();
  std::string text = doc->GetRoot()->AsXmlText(true);
  // What we write must read back without errors.
  auto again = lnx::TQbLenexReaderDefault::FromText(text);
  auto doc2 = lnx::TQbLenex::FromReader(*again, false);
  if (!doc2->GetErrors().empty()) __builtin_trap();

  fuzz::DrawEveryPage(*doc);
  return 0;
}
