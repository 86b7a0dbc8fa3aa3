// Converting the largest real DSV list (1.5 MB, a DSV 7 result list of an international meet)
// into a meet document: reading, preparing the lines, the walk and the check after it. The goal
// is under 0.5 s per conversion.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "import/dsv/vnt_lenex_converter_dsv45.h"

namespace {

void BM_DsvConvertLargestList(benchmark::State& state) {
  const std::string file = std::string(LAPSCOPE_REALDATA) + "/dsv/2025-06-01-Esbjerg-Pr.DSV7";
  if (!std::filesystem::exists(file)) {
    state.SkipWithError("the real DSV list is not there");
    return;
  }
  for (auto _ : state) {
    lnx::TQbLenexPtr document = dsv::OpenDsv(file, "");
    if (!document->GetErrors().empty()) state.SkipWithError(document->GetErrors()[0].c_str());
    benchmark::DoNotOptimize(document->GetMeets());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(file)));
}

}  // namespace

BENCHMARK(BM_DsvConvertLargestList)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
