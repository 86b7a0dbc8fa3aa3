// Generator of large synthetic SDIF result files for benchmarks: teams with swimmers in prelims
// and finals with splits, and relays with their four swimmers and their splits.
#pragma once

#include <cstddef>
#include <string>

namespace lapscope::bench {

// An SDIF results file (Windows-1252 names, CR LF) of roughly targetBytes bytes; the same seed
// gives the same text.
std::string MakeSyntheticSdif(std::size_t targetBytes, unsigned seed = 1);

}  // namespace lapscope::bench
