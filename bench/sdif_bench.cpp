// Converting a 1 MB SDIF results file: reading the records, building the legacy meet tree and
// the check after the conversion -- what opening such a file costs before the first page is drawn.
#include <benchmark/benchmark.h>

#include <fstream>

#include "base/temp_files.h"
#include "import/sdif/vnt_lenex_converter_sdif.h"
#include "synthetic_sdif.h"

namespace {

constexpr std::size_t kFileBytes = 1u << 20;

const std::string& SdifFile() {
  static const std::string path = [] {
    std::string p = qb::TempFolder() + "/lapscope-bench-meet.cl2";
    std::ofstream(p, std::ios::binary) << lapscope::bench::MakeSyntheticSdif(kFileBytes);
    return p;
  }();
  return path;
}

void BM_SdifOpen(benchmark::State& state) {
  const std::string& file = SdifFile();
  for (auto _ : state) {
    auto document = sdif::OpenSdif(file, qb::TTextEncoding::Auto);
    if (!document->GetErrors().empty()) state.SkipWithError(document->GetErrors()[0].c_str());
    if (document->GetMeets()->GetCount() != 1) state.SkipWithError("no meet");
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileBytes));
}
BENCHMARK(BM_SdifOpen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
