// Saving the 20 MB generated meet as LENEX 3 beside loading it: the save (walk of the model,
// text written as it is made, file) should take less than twice the load.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>

#include "app/export/lenex3_writer.h"
#include "base/temp_files.h"
#include "lenex/qb_lenex.h"
#include "synthetic_meet.h"

namespace {

constexpr std::size_t kMeetBytes = 20u << 20;

const std::string& MeetFile() {
  static const std::string path = [] {
    std::string p = qb::TempFolder() + "/lapscope-bench-convert-meet.lef";
    std::ofstream(p, std::ios::binary) << lapscope::bench::MakeSyntheticMeet(kMeetBytes);
    return p;
  }();
  return path;
}

// The meet is written, and everything a first load and save set up once is done, before any timing.
void WarmUp() {
  static const bool done = [] {
    auto doc = lnx::ReadLenexDocument(MeetFile());
    const std::string out = qb::TempFolder() + "/lapscope-bench-convert-warm.lef";
    app::WriteLenex3(*doc, MeetFile(), out);
    std::remove(out.c_str());
    return true;
  }();
  benchmark::DoNotOptimize(done);
}

void BM_Load(benchmark::State& state) {
  WarmUp();
  for (auto _ : state) {
    auto doc = lnx::ReadLenexDocument(MeetFile());
    if (!doc->GetErrors().empty()) state.SkipWithError(doc->GetErrors()[0].c_str());
    benchmark::DoNotOptimize(doc->GetRoot());
  }
}

// The save of the loaded document, as plain text (.lef) and as a ZIP archive (.lxf).
void BM_SaveAsLenex3(benchmark::State& state, const char* extension) {
  WarmUp();
  auto doc = lnx::ReadLenexDocument(MeetFile());
  const std::string out = qb::TempFolder() + "/lapscope-bench-convert-out" + extension;
  for (auto _ : state)
    if (app::WriteLenex3(*doc, MeetFile(), out) != app::TLenex3Outcome::Written) state.SkipWithError("not written");
  std::remove(out.c_str());
}

// Load and save together, as `lapscope-cli convert` does.
void BM_LoadAndSave(benchmark::State& state) {
  WarmUp();
  const std::string out = qb::TempFolder() + "/lapscope-bench-convert-out.lef";
  for (auto _ : state) {
    auto doc = lnx::ReadLenexDocument(MeetFile());
    if (app::WriteLenex3(*doc, MeetFile(), out) != app::TLenex3Outcome::Written) state.SkipWithError("not written");
  }
  std::remove(out.c_str());
}

}  // namespace

BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_SaveAsLenex3, lef, ".lef")->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_SaveAsLenex3, lxf, ".lxf")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndSave)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
