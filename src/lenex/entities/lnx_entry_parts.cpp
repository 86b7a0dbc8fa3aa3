/*
 * Reads the parts of an entry or result from LENEX elements: meet infos, split times and relay
 * positions. Meet-info getters turn attribute text into values through the language singleton, the
 * nation-code normaliser and the swim-time checks. TLnxSplits takes split times already read by
 * ReadSplitTime, sorts them by distance and keeps them in one shared block; split and lap times
 * are then looked up by distance. PositionsOf wraps a start's RELAYPOSITION children in one block
 * sorted by number, and each position finds its athlete through the enclosing MEET.
 */
#include "lenex/entities/lnx_entry_parts.h"

#include <algorithm>

#include "lenex/entities/lnx_collection.h"
#include "lenex/entities/lnx_meet.h"
#include "lenex/entities/lnx_participants.h"
#include "swim/qbsw_date_text.h"
#include "swim/qbsw_language.h"
#include "swim/qbsw_person.h"
#include "swim/qbsw_swim_time.h"

namespace lnx {

// The course text is mapped through the language singleton's course table, so the number follows
// that table and not the raw attribute.
int TLnxMeetInfo::GetCourse() const { return qbsw::TQbSwLanguage::Instance().CourseFromText(View<"course">()); }

std::string TLnxMeetInfo::GetCityAndNation() const {
  std::string nation = GetNation();
  // Example: city "Bern" with nation "SUI" gives "Bern (SUI)"; with no nation the city is given
  // alone.
  return nation.empty() ? GetCity() : GetCity() + " (" + nation + ")";
}

std::string TLnxMeetInfo::GetDateText() const {
  qb::TDateTime date = GetDate();
  // A date of 0 means no date and gives empty text instead of a formatted zero date.
  return date == 0 ? std::string() : qbsw::DateText(date, false);
}

std::string TLnxMeetInfo::GetNation() const { return qbsw::NormalizeNationCode(View<"nation">()); }

std::int32_t TLnxMeetInfo::GetQualificationTime() const {
  std::int32_t time = ReadSwimTime(View<"qualificationtime">());
  // Any time that fails IsValidSwimTime becomes kNoSwimTime, so callers only need to test for that
  // one marker.
  return qbsw::IsValidSwimTime(time) ? time : qbsw::kNoSwimTime;
}

std::string TLnxSplit::GetSwimTimeText() const { return qbsw::SwimTimeToText(GetSwimTime(), false); }

TQbSplitTime ReadSplitTime(const IQbXmlElement& split) {
  return {ReadInteger(split.AttributeView(FixedAtom<"distance">())),
          ReadSwimTime(split.AttributeView(FixedAtom<"swimtime">()))};
}

void TLnxSplits::SortByDistance(std::vector<TQbSplitTime>& times) {
  const auto less = [](const TQbSplitTime& a, const TQbSplitTime& b) { return a.distance < b.distance; };
  // Files list splits by distance nearly always: that is checked first (a stable sort takes a buffer).
  if (!std::is_sorted(times.begin(), times.end(), less)) std::stable_sort(times.begin(), times.end(), less);
}

TLnxSplits::TLnxSplits(std::vector<TQbSplitTime> times) {
  // Sorting first keeps items_ in distance order. Because the sort is stable, a duplicate distance
  // keeps file order, and At returns the first one listed.
  SortByDistance(times);
  // With no splits no block is allocated, and every lookup then finds nothing.
  if (times.empty()) return;
  // All splits share one allocation. Each items_ entry is an aliasing shared_ptr that owns the
  // whole block but points at one element, so the block lives as long as any split that was handed
  // out.
  const std::shared_ptr<TLnxSplit[]> block = std::make_shared<TLnxSplit[]>(times.size());
  items_.reserve(times.size());
  for (size_t i = 0; i < times.size(); ++i) {
    block[i] = TLnxSplit(times[i]);
    items_.emplace_back(block, &block[i]);
  }
}

const IQbLenexSplit* TLnxSplits::At(int distance) const {
  // Linear search; the first split with the distance wins.
  for (const auto& s : items_)
    if (s->GetDistance() == distance) return s.get();
  return nullptr;
}

std::int32_t TLnxSplits::GetSplitTime(int distance) const {
  const IQbLenexSplit* s = At(distance);
  // 0 when the result has no split at that distance.
  return s ? s->GetSwimTime() : 0;
}

std::int32_t TLnxSplits::GetLapTime(int from, int to) const {
  const IQbLenexSplit* end = At(to);
  if (!end) return 0;
  // A start of 0 means the start of the race, so the lap equals the split at the end distance.
  if (from == 0) return end->GetSwimTime();
  const IQbLenexSplit* start = At(from);
  if (!start) return 0;
  // A split without a time gives no lap either (rather than a difference with "no time").
  if (!qbsw::IsValidSwimTime(start->GetSwimTime()) || !qbsw::IsValidSwimTime(end->GetSwimTime())) return 0;
  // Example: split times 3000 at 50 and 6350 at 100 give GetLapTime(50, 100) = 3350.
  return end->GetSwimTime() - start->GetSwimTime();
}

std::string TLnxSplits::GetSplitTimeText(int distance) const {
  // A missing split reaches the formatter as 0.
  return qbsw::SwimTimeToText(GetSplitTime(distance), false);
}

std::string TLnxSplits::GetLapTimeText(int from, int to) const {
  return qbsw::SwimTimeToText(GetLapTime(from, to), false);
}

std::shared_ptr<const IQbLenexAthlete> TLnxPosition::GetAthlete() const {
  // The athlete is looked up by "athleteid" within the enclosing MEET; a position outside any MEET
  // has no athlete.
  TQbXmlElementPtr meet = Ancestor("MEET");
  return meet ? Make<TLnxAthlete>(FindAthleteElement(*meet, GetAthleteId(), Index())) : nullptr;
}

std::shared_ptr<const IQbLenexMeetInfo> TLnxPosition::GetMeetInfo() const {
  return Make<TLnxMeetInfo>(Container("MEETINFO"));
}

int TLnxPosition::GetStatus() const { return qbsw::TQbSwLanguage::Instance().StatusFromText(View<"status">()); }

void TLnxPosition::ReplaceMeetInfo(const TQbXmlElementPtr& meetInfo) const { ReplaceMeetInfoOf(*element_, meetInfo); }

void ReplaceMeetInfoOf(IQbXmlElement& element, const TQbXmlElementPtr& meetInfo) {
  while (element.HasChild("MEETINFO")) element.RemoveChildByName("MEETINFO");
  if (meetInfo) element.AddChild(meetInfo);
}

std::shared_ptr<const IQbLenexPositions> PositionsOf(const IQbXmlElement& element, const TLnxIndexPtr& index) {
  std::vector<std::shared_ptr<const IQbLenexPosition>> positions;
  // An element without RELAYPOSITIONS gives an empty list.
  if (const IQbXmlElement* list = element.FindChild(FixedAtom<"RELAYPOSITIONS">())) {
    // A start's positions live and go together: one block holds them (reserved up front, so
    // they never move).
    auto block = std::make_shared<std::vector<TLnxPosition>>();
    // The reserve uses the full child count, which is at least the number of RELAYPOSITION
    // children. emplace_back therefore never reallocates, and the raw pointers already taken into
    // the block stay valid.
    block->reserve(list->Children().size());
    positions.reserve(list->Children().size());
    for (const auto& p : list->Children())
      if (p->NameIs(FixedAtom<"RELAYPOSITION">())) positions.emplace_back(block, &block->emplace_back(p, index));
  }
  // Sorted by "number"; the positions are first gathered in document order.
  SortByKey(positions, [](const auto& p) { return p->GetNumber(); });
  return std::make_shared<IQbLenexPositions>(std::move(positions));
}

}  // namespace lnx
