// The data-quality check of a national-championship-sized meet (20 MB generated), on a freshly
// loaded document (its caches built within the timing). Aim: under 0.5 s.
#include <benchmark/benchmark.h>

#include "app/check/check_document.h"
#include "lenex/qb_lenex.h"
#include "lenex/reader/qb_lenex_reader_default.h"
#include "synthetic_meet.h"

namespace {

constexpr std::size_t kMeetBytes = 20u << 20;

void BM_CheckDocument(benchmark::State& state) {
  static const std::string text = lapscope::bench::MakeSyntheticMeet(kMeetBytes);
  std::size_t findings = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto reader = lnx::TQbLenexReaderDefault::FromText(text);
    auto doc = lnx::TQbLenex::FromReader(*reader, true);
    auto meet = doc->GetMeets()->GetItem(0);
    state.ResumeTiming();
    findings = app::CheckDocument(*meet).size();
    state.PauseTiming();
    meet.reset();
    doc.reset();
    state.ResumeTiming();
  }
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckDocument)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
