// How far reading a result file has come, told to whoever shows it (a status line, say).
#pragma once

#include <cstdint>
#include <functional>

namespace qb {

// Called with the percent of the file read: rising values, the last one 100.
using TReadProgress = std::function<void(int percent)>;

// Turns a read's position in a known amount of work (bytes, lines or records) into percent
// calls: one only when the percent rises, and 100 only from Finish, so a read that reports
// positions out of order, or past its total, still tells a rising count that ends at 100.
class TProgressMeter {
 public:
  explicit TProgressMeter(TReadProgress progress = {}) : progress_(std::move(progress)) {}

  bool Active() const { return static_cast<bool>(progress_); }
  void SetTotal(std::int64_t total) { total_ = total; }
  // done units of the total are read.
  void Report(std::int64_t done);
  // The read is over: 100, once.
  void Finish();

 private:
  void Tell(int percent);

  TReadProgress progress_;
  std::int64_t total_ = 0;
  int last_ = -1;
};

}  // namespace qb
