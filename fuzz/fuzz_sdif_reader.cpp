// Fuzz target: the SDIF reader and converter over arbitrary bytes, the check that follows a
// conversion, and every event list of the converted meet through the document view.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "import/sdif/vnt_lenex_converter_sdif.h"
#include "import/view/lnx_tree.h"
#include "report/app_reports/copy_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto document = std::make_shared<legacy::TLenex>();
  sdif::TVntLenexConverterSDIF converter(*document, qb::TTextEncoding::Auto);
  converter.ConvertText(std::string_view(reinterpret_cast<const char*>(data), size));
  // Nothing the converter does may throw.
  if (converter.Failed()) __builtin_trap();
  if (!document->Errors().empty()) return 0;
  document->Prepare();
  auto view = std::make_shared<lnxview::TLnxTree>(document, false, sdif::TVntLenexConverterSDIF::kFormatName);
  auto meets = view->GetMeets();
  for (int m = 0; m < meets->GetCount(); ++m) {
    auto events = meets->GetItem(m)->GetEvents(lnx::kEventsByNumber, 0);
    for (int e = 0; e < events->GetCount(); ++e) report::CopyEventText(*events->GetItem(e), nullptr, {false, true});
  }
  return 0;
}
