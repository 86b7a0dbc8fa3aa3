// The intermediate-time block of the copied text: relay swimmers with their legs, or the splits
// of an individual swim in two columns; the lines come from the one walk of app/browse.
#include "app/browse/intermediate_times.h"
#include "base/qb_strings.h"
#include "report/app_reports/copy_text.h"

namespace report {

namespace {

using app::IntermediateTimeText;
using app::TIntermediateLine;
using app::TIntermediateTimes;

void TrimTrailing(std::string& text) {
  while (!text.empty() && qb::IsBlank(text.back())) text.pop_back();
}

// "\t" swimmer, then for a time "\t" leg time "\t" label "\t" time "\t(" lap ")".
std::string RelayBlock(const TIntermediateTimes& times) {
  std::string text;
  for (const auto& line : times.lines) {
    std::string row = "\t";
    if (line.swimmer) row += line.swimmer->GetFullNameWithBirthdate();
    if (line.distance != 0)
      row += '\t' + IntermediateTimeText(line.legTime) + '\t' + times.Label(line.distance) + '\t' +
             IntermediateTimeText(line.time) + "\t(" + IntermediateTimeText(line.lap) + ')';
    TrimTrailing(row);
    text += row + kCopyLineEnd;
  }
  return text;
}

std::string SplitPart(const TIntermediateTimes& times, const TIntermediateLine& line) {
  std::string part = '\t' + times.Label(line.distance) + '\t';
  if (line.time == 0) return part + '\t';
  return part + IntermediateTimeText(line.time) + "\t(" + IntermediateTimeText(line.lap) + ')';
}

// Row i pairs split i with split i + rows, rows being half the splits rounded up.
std::string SplitsBlock(const TIntermediateTimes& times) {
  const size_t k = times.lines.size();
  const size_t rows = (k + 1) / 2;
  std::string text;
  for (size_t i = 0; i < rows; ++i) {
    text += SplitPart(times, times.lines[i]);
    if (i + rows < k) text += SplitPart(times, times.lines[i + rows]);
    text += kCopyLineEnd;
  }
  return text;
}

}  // namespace

std::string IntermediateTimesText(const lnx::IQbLenexEntry& item) {
  const TIntermediateTimes times = app::WalkIntermediateTimes(item);
  return times.relay ? RelayBlock(times) : SplitsBlock(times);
}

}  // namespace report
