/*
 * Report scales positions to 0..99 (done 150 of 200 gives 74), and only Finish tells 100. Tell
 * drops any percent not above the last one, and with no callback or no positive total nothing is
 * told.
 */
#include "base/read_progress.h"

#include <algorithm>

namespace qb {

void TProgressMeter::Report(std::int64_t done) {
  if (!progress_ || total_ <= 0) return;
  Tell(static_cast<int>(std::clamp<std::int64_t>(done, 0, total_) * 99 / total_));
}

void TProgressMeter::Finish() {
  if (progress_) Tell(100);
}

void TProgressMeter::Tell(int percent) {
  if (percent <= last_) return;
  last_ = percent;
  progress_(percent);
}

}  // namespace qb
