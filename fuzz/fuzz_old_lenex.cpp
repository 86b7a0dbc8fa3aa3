// Fuzz target: the old LENEX (1.x) tokenizer over arbitrary bytes, the writer and a second read
// of what it wrote (which must have no errors when the first read had none), then the document
// view's browse trees of every meet.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "app/browse/clubs_tree.h"
#include "app/browse/events_tree.h"
#include "app/flag_map.h"
#include "import/lenex1/lnx_legacy_writer.h"
#include "import/lenex1/lnx_parser.h"
#include "import/view/lnx_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto document = std::make_shared<legacy::TLenex>();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  document->SetRoot(legacy::TLnxParser(*document).ParseStream(in));
  if (!document->Root()) return 0;

  legacy::TLenex again;
  std::istringstream written(legacy::LenexFileText(*document->Root()));
  bool readAgain = legacy::TLnxParser(again).ParseStream(written) != nullptr;
  if (document->Errors().empty() && (!readAgain || !again.Errors().empty())) __builtin_trap();

  if (!document->Errors().empty()) return 0;
  document->Prepare();
  if (!document->Errors().empty()) return 0;
  lnxview::TLnxTree tree(document, true, "LENEX");
  static const app::TFlagMap flags;
  auto meets = tree.GetMeets();
  for (const auto& meet : *meets) {
    app::FillEventsTree(*meet);
    app::FillClubsTree(*meet, flags);
  }
  return 0;
}
