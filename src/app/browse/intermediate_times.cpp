#include "app/browse/intermediate_times.h"

#include <map>

#include "base/qb_strings.h"
#include "lenex/model/qb_lenex_event_intf.h"
#include "lenex/model/qb_lenex_session_intf.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_swim_time.h"

namespace app {

namespace {

using lnx::IQbLenexAthlete;

std::int32_t ValidOrNone(std::int32_t time) { return qbsw::IsValidSwimTime(time) ? time : 0; }

// A difference of two times, or 0 when it is no time (a later split that is not slower).
std::int32_t Difference(std::int32_t later, std::int32_t earlier) {
  return ValidOrNone(static_cast<std::int32_t>(static_cast<std::int64_t>(later) - earlier));
}

void WalkSplits(const std::vector<lnx::TQbSplitTime>& splits, TIntermediateTimes& out) {
  std::int32_t previous = 0;  // 0 before the first split
  bool previousKnown = true;
  for (const lnx::TQbSplitTime& split : splits) {
    TIntermediateLine line;
    line.distance = split.distance;
    line.time = ValidOrNone(split.swimTime);
    if (line.time != 0 && previousKnown) line.lap = Difference(line.time, previous);
    previousKnown = line.time != 0;
    previous = line.time;
    out.lines.push_back(std::move(line));
  }
}

// The swimmers of the legs 1..n by the distance their leg starts at; of two positions with the
// same number the later counts.
std::map<std::int64_t, std::shared_ptr<const IQbLenexAthlete>> LegSwimmers(const lnx::IQbLenexEntry& item, int n,
                                                                           int d) {
  std::map<std::int64_t, std::shared_ptr<const IQbLenexAthlete>> legs;
  auto positions = item.GetRelayPositions();
  if (!positions) return legs;
  for (const auto& position : *positions) {
    const int number = position->GetNumber();
    if (number < 1 || number > n) continue;
    const std::int64_t start = static_cast<std::int64_t>(number - 1) * d;
    auto athlete = position->GetAthleteId() > 0 ? position->GetAthlete() : nullptr;
    if (athlete)
      legs[start] = std::move(athlete);
    else
      legs.erase(start);
  }
  return legs;
}

// The relay walk: over the split distances that are whole pool lengths inside the race and the
// leg starts, in the order of the race (a time that ends a leg comes before the next swimmer).
class TRelayWalk {
 public:
  TRelayWalk(int legDistance, int step, TIntermediateTimes& out) : d_(legDistance), step_(step), out_(out) {}

  void Swimmer(std::shared_ptr<const IQbLenexAthlete> athlete, std::int64_t start) {
    TIntermediateLine line;
    line.swimmer = std::move(athlete);
    out_.lines.push_back(std::move(line));
    lastSwimmerStart_ = start;
    swimmerLine_ = out_.lines.size() - 1;
  }

  void Split(std::int64_t F, std::int32_t time) {
    // A leg boundary passed without a split: the leg's start time is not known.
    const std::int64_t legStart = (F - 1) / d_ * d_;
    if (legStart > legStartDistance_) {
      legStartDistance_ = legStart;
      legStartKnown_ = false;
    }
    const bool endsLeg = F % d_ == 0;
    if (time == 0) {
      // A split listed without a time: no line, and the next lap is unknown.
      previousKnown_ = false;
      if (endsLeg) {
        legStartDistance_ = F;
        legStartKnown_ = false;
      }
      return;
    }
    TIntermediateLine* line = nullptr;
    if (swimmerLine_ < out_.lines.size() && lastSwimmerStart_ + step_ == F) {
      line = &out_.lines[swimmerLine_];
    } else {
      out_.lines.emplace_back();
      line = &out_.lines.back();
    }
    swimmerLine_ = kNoLine;
    line->distance = static_cast<int>(F);
    line->time = time;
    if (previousKnown_) line->lap = Difference(time, previousTime_);
    const bool lapIsLeg = previousKnown_ && previousDistance_ == legStartDistance_;
    if (endsLeg && legStartKnown_ && !lapIsLeg) line->legTime = Difference(time, legStartTime_);
    if (endsLeg) {
      legStartDistance_ = F;
      legStartTime_ = time;
      legStartKnown_ = true;
    }
    previousDistance_ = F;
    previousTime_ = time;
    previousKnown_ = true;
  }

 private:
  static constexpr size_t kNoLine = static_cast<size_t>(-1);
  const std::int64_t d_;
  const int step_;
  TIntermediateTimes& out_;
  std::int64_t previousDistance_ = 0, legStartDistance_ = 0, lastSwimmerStart_ = -1;
  std::int32_t previousTime_ = 0, legStartTime_ = 0;
  bool previousKnown_ = true, legStartKnown_ = true;
  size_t swimmerLine_ = kNoLine;  // the line of the swimmer named last, while no time followed
};

void WalkRelay(const lnx::IQbLenexEntry& item, const std::vector<lnx::TQbSplitTime>& splits,
               const qbsw::TQbSwSwimStyle& style, int step, TIntermediateTimes& out) {
  const int d = style.GetDistance();
  const int n = style.GetRelayCount();
  if (d <= 0 || n <= 0 || step <= 0) return;
  const std::int64_t total = static_cast<std::int64_t>(n) * d;
  auto legs = LegSwimmers(item, n, d);
  auto leg = legs.begin();
  TRelayWalk walk(d, step, out);
  std::int64_t lastDistance = 0;
  for (const lnx::TQbSplitTime& split : splits) {
    const std::int64_t F = split.distance;
    if (F <= lastDistance || F > total || F % step != 0) continue;  // also the later of two equal distances
    lastDistance = F;
    for (; leg != legs.end() && leg->first < F; ++leg) walk.Swimmer(leg->second, leg->first);
    walk.Split(F, ValidOrNone(split.swimTime));
  }
  for (; leg != legs.end(); ++leg) walk.Swimmer(leg->second, leg->first);
}

}  // namespace

std::string TIntermediateTimes::Label(int distance) const { return qb::Format(yards ? "%dy:" : "%dm:", distance); }

std::string IntermediateTimeText(std::int32_t time) {
  return time == 0 ? std::string() : qbsw::SwimTimeToText(time, false);
}

TIntermediateTimes WalkIntermediateTimes(const lnx::IQbLenexEntry& item) {
  TIntermediateTimes out;
  std::vector<lnx::TQbSplitTime> splits;  // none for an entry
  if (const auto* result = dynamic_cast<const lnx::IQbLenexResult*>(&item)) result->GetSplitTimes(splits);
  auto event = item.GetEvent();
  auto session = event ? event->GetSession() : nullptr;
  const int course = session ? session->GetCourse() : qbsw::kCourseNone;
  out.yards = course == qbsw::kCourseScy;
  const qbsw::TQbSwSwimStyle style = event ? event->GetSwimStyle() : qbsw::TQbSwSwimStyle();
  out.relay = style.IsRelay();
  if (out.relay)
    WalkRelay(item, splits, style, qbsw::PoolStep(course), out);
  else
    WalkSplits(splits, out);
  return out;
}

}  // namespace app
