#include "app/check/check_document.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "app/browse/intermediate_times.h"
#include "app/browse/relay_places.h"
#include "app/check/mojibake.h"
#include "frame/language/language_manager.h"
#include "frame/language/text_format.h"
#include "lenex/model/qb_lenex_agegroup_intf.h"
#include "lenex/model/qb_lenex_event_intf.h"
#include "lenex/model/qb_lenex_heat_intf.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_swim_time.h"

namespace app {

namespace {

using lnx::IQbLenexResult;
using TSeverity = TCheckSeverity;

constexpr int kGenderMale = 1, kGenderFemale = 2;
constexpr int kStatusDsq = 2, kStatusDns = 3, kStatusDsqToo = 5, kStatusWdr = 6;

bool HasTime(std::int32_t time) { return time > 0 && qbsw::IsValidSwimTime(time); }
std::string TimeText(std::int32_t time) { return IntermediateTimeText(time); }

// A licence that names one swimmer: at least four digits, not all zero. Some files carry the
// swimmer's sport class in it ("1", "2", "1юн"), which many share.
bool IsIdentifyingLicense(const std::string& license) {
  return std::count_if(license.begin(), license.end(), [](char c) { return c >= '1' && c <= '9'; }) > 0 &&
         std::count_if(license.begin(), license.end(), [](char c) { return c >= '0' && c <= '9'; }) >= 4;
}

class TChecker {
 public:
  explicit TChecker(const lnx::IQbLenexMeet& meet) : meet_(meet), relays_(meet) {}

  std::vector<TCheckFinding> Run() {
    if (auto events = meet_.GetEvents(0, 0))
      for (const auto& event : *events) CheckEvent(*event);
    CheckAthletes();
    return std::move(findings_);
  }

 private:
  void Add(const char* kind, TSeverity severity, TCheckWhere where, const char* key,
           std::vector<std::string> args = {}) {
    findings_.push_back({kind, severity, std::move(where), std::string("#Check.") + key, std::move(args)});
  }

  TCheckWhere WhereOf(const lnx::IQbLenexEvent& event, const IQbLenexResult& result, int ageGroupId = 0) const {
    TCheckWhere where;
    where.eventId = event.GetId();
    where.ageGroupId = ageGroupId;
    // A relay's result first: its owner read as an athlete may carry an id of its own.
    if (auto relay = result.GetRelay())
      where.relay = relays_.Of(result.GetClub().get(), *relay);
    else if (auto athlete = result.GetAthlete(); athlete && athlete->GetId() > 0)
      where.athleteId = athlete->GetId();
    return where;
  }

  void CheckEvent(const lnx::IQbLenexEvent& event) {
    const auto style = event.GetSwimStyle();
    const auto results = event.GetResults();  // asked once: each question builds the list again
    if (results) {
      // An event without any time was not swum yet (a file of entries written as results): its
      // results lacking a time are no fault.
      const bool swum = std::any_of(results->begin(), results->end(),
                                    [](const auto& result) { return HasTime(result->GetSwimTime()); });
      for (const auto& result : *results) {
        CheckSplits(event, *result, style.GetTotalDistance());
        // A relay that did not start (or was withdrawn) names the legs it planned.
        const int status = result->GetStatus();
        if (style.IsRelay() && status != kStatusDns && status != kStatusWdr)
          CheckRelayLegs(event, *result, style.GetRelayCount());
        CheckStatus(event, *result, swum);
      }
    }
    auto groups = event.GetAgeGroups();
    if (groups && groups->GetCount() > 0) {
      for (const auto& group : *groups)
        if (auto results = group->GetResults()) CheckRanking(event, group.get(), *results);
    } else if (results) {
      CheckRanking(event, nullptr, *results);
    }
  }

  // split-order: over the one split walk, so the check sees the splits as every list shows them.
  void CheckSplits(const lnx::IQbLenexEvent& event, const IQbLenexResult& result, int raceDistance) {
    const TIntermediateTimes walk = WalkIntermediateTimes(result);
    const std::int32_t final = result.GetSwimTime();
    std::int32_t previous = 0;
    int previousDistance = 0;
    for (const TIntermediateLine& line : walk.lines) {
      if (line.distance <= 0 || line.time == 0) continue;
      if (previous != 0 && line.time <= previous) {
        Add("split-order", TSeverity::Error, WhereOf(event, result), "SplitNotLater",
            {walk.Label(line.distance), TimeText(line.time), walk.Label(previousDistance), TimeText(previous)});
      } else if (raceDistance > 0 && line.distance >= raceDistance && HasTime(final) && line.time != final) {
        Add("split-order", TSeverity::Error, WhereOf(event, result), "SplitNotFinal",
            {walk.Label(line.distance), TimeText(line.time), TimeText(final)});
      }
      previous = line.time;
      previousDistance = line.distance;
    }
  }

  // relay-legs: positions 1..n once each, no swimmer twice, men's and women's relays of one gender.
  void CheckRelayLegs(const lnx::IQbLenexEvent& event, const IQbLenexResult& result, int relayCount) {
    auto positions = result.GetRelayPositions();
    if (!positions || positions->GetCount() == 0) return;
    std::set<int> numbers;
    std::set<int> swimmers;
    bool numbersWrong = false;
    for (const auto& position : *positions) {
      const int number = position->GetNumber();
      if (number < 1 || number > relayCount || !numbers.insert(number).second) numbersWrong = true;
      const int id = position->GetAthleteId();
      if (id > 0 && !swimmers.insert(id).second)
        Add("relay-legs", TSeverity::Error, WhereOf(event, result), "RelaySwimmerTwice", {std::to_string(id)});
      auto athlete = position->GetAthlete();
      const int gender = event.GetGender();
      if (athlete && (gender == kGenderMale || gender == kGenderFemale) &&
          (athlete->GetGender() == kGenderMale || athlete->GetGender() == kGenderFemale) &&
          athlete->GetGender() != gender)
        Add("relay-legs", TSeverity::Error, WhereOf(event, result), "RelayLegGender",
            {std::to_string(number), athlete->GetFullName()});
    }
    if (numbersWrong || static_cast<int>(numbers.size()) != relayCount) {
      std::string list;
      for (const auto& position : *positions)
        list += (list.empty() ? "" : ", ") + std::to_string(position->GetNumber());
      Add("relay-legs", TSeverity::Error, WhereOf(event, result), "RelayPositions", {list, std::to_string(relayCount)});
    }
  }

  // status-time: a valid result needs a time; a disqualification should say why.
  void CheckStatus(const lnx::IQbLenexEvent& event, const IQbLenexResult& result, bool swum) {
    const int status = result.GetStatus();
    if (swum && status == 0 && !HasTime(result.GetSwimTime()))
      Add("status-time", TSeverity::Warning, WhereOf(event, result), "ValidWithoutTime");
    else if ((status == kStatusDsq || status == kStatusDsqToo) && result.GetComment().empty())
      Add("status-time", TSeverity::Note, WhereOf(event, result), "DsqWithoutReason");
  }

  // ranking-gap, place-order and age-group over one ranking (an age group's, else the event's).
  void CheckRanking(const lnx::IQbLenexEvent& event, const lnx::IQbLenexAgeGroup* group,
                    const lnx::IQbLenexResults& results) {
    const int groupId = group ? group->GetId() : 0;
    struct TRow {
      int place;
      std::int32_t time;
      std::shared_ptr<const IQbLenexResult> result;
    };
    std::vector<TRow> rows;
    for (const auto& result : results) {
      const int place = result->GetPlace();
      if (place <= 0 || place == lnx::kNoPlace) continue;
      rows.push_back({place, qbsw::IsValidResultStatus(result->GetStatus()) ? result->GetSwimTime() : 0, result});
      if (group) CheckAge(event, *group, *result);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) { return a.place < b.place; });
    // The slowest valid time at a better place, and at the place of the row before, per heat
    // group: a final's heats (A and B final) are placed heat after heat, whatever the times.
    std::map<int, std::pair<std::int32_t, std::int32_t>> slowest;
    const bool byHeat = event.GetRound() == qbsw::kRoundFin;
    // A ranking by points (para and masters classes) puts slower swimmers ahead by design.
    const bool byPoints = !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const TRow& r) {
      return r.result->GetPoints() > 0;
    }) && std::is_sorted(rows.begin(), rows.end(), [](const TRow& a, const TRow& b) {
      return a.result->GetPoints() > b.result->GetPoints();
    });
    // The next place without a skip. A swim-off places its swimmers after those ranked before it,
    // so its ranking starts where they end; so does the ranking of a B final (an age group's
    // places go on from those of the A final, its own event).
    const int round = event.GetRound();
    const bool goesOn =
        round == qbsw::kRoundSop || round == qbsw::kRoundSoq || round == qbsw::kRoundSos || round == qbsw::kRoundFin;
    int expected = goesOn && !rows.empty() ? rows.front().place : 1;
    for (size_t i = 0; i < rows.size(); ++i) {
      const TRow& row = rows[i];
      const bool tie = i > 0 && rows[i - 1].place == row.place;
      if (!tie)
        for (auto& [heat, times] : slowest) times.first = std::max(times.first, times.second), times.second = 0;
      if (tie && rows[i - 1].time != row.time) {
        // The slower of the two holds the place it should not.
        const TRow& slower =
            HasTime(row.time) && (!HasTime(rows[i - 1].time) || row.time > rows[i - 1].time) ? row : rows[i - 1];
        Add("ranking-gap", TSeverity::Error, WhereOf(event, *slower.result, groupId), "PlaceRepeated",
            {std::to_string(row.place), TimeText(rows[i - 1].time), TimeText(row.time)});
      } else if (!tie && row.place != expected)
        Add("ranking-gap", TSeverity::Error, WhereOf(event, *row.result, groupId), "PlaceSkipped",
            {std::to_string(row.place), std::to_string(expected)});
      if (!tie) expected = row.place;  // one skip is one finding: the places after it count on from it
      ++expected;
      if (HasTime(row.time)) {
        auto heat = byHeat ? row.result->GetHeat() : nullptr;
        auto& [before, here] = slowest[heat ? heat->GetId() : 0];
        if (!byPoints && before != 0 && row.time < before)
          Add("place-order", TSeverity::Warning, WhereOf(event, *row.result, groupId), "FasterBehind",
              {std::to_string(row.place), TimeText(row.time), TimeText(before)});
        here = std::max(here, row.time);
      }
    }
  }

  void CheckAge(const lnx::IQbLenexEvent& event, const lnx::IQbLenexAgeGroup& group, const IQbLenexResult& result) {
    auto athlete = result.GetAthlete();
    if (!athlete || athlete->GetBirthdate() <= 0) return;
    const auto range = group.GetRange();
    if (range.IsTotalRange()) return;
    const int age = athlete->GetAge();
    if (!range.ContainsAge(age))
      Add("age-group", TSeverity::Warning, WhereOf(event, result, group.GetId()), "AgeOutside",
          {std::to_string(age), group.GetText()});
  }

  // An athlete who swims only in relays: a club's relay of a start community names its swimmers
  // as athletes of that club, so a swimmer of a member club is there a second time.
  static bool OnlyInRelays(const lnx::IQbLenexAthlete& athlete) {
    auto results = athlete.GetResults(0, 0);
    auto entries = athlete.GetEntries(0, 0);
    return (!results || results->GetCount() == 0) && (!entries || entries->GetCount() == 0);
  }

  // Whether athlete is the same swimmer as first a second time. An athlete only in relays is not
  // (first gives way to a second that is more than that, so later ones are held against it).
  static bool IsSecondEntry(std::shared_ptr<const lnx::IQbLenexAthlete>& first,
                            const std::shared_ptr<const lnx::IQbLenexAthlete>& athlete) {
    if (OnlyInRelays(*athlete)) return false;
    if (!OnlyInRelays(*first)) return true;
    first = athlete;
    return false;
  }

  // duplicate-athlete and mojibake over the clubs' athletes.
  void CheckAthletes() {
    auto clubs = meet_.GetClubs(0);
    if (!clubs) return;
    using TAthlete = std::shared_ptr<const lnx::IQbLenexAthlete>;
    std::map<std::string, TAthlete> byLicense;  // licence -> first
    std::map<std::tuple<std::string, std::string, double>, std::pair<TAthlete, std::string>> byName;  // -> first, club
    for (int c = 0; c < clubs->GetCount(); ++c) {
      auto club = clubs->GetItem(c);
      if (LooksMisdecoded(club->GetName())) {
        TCheckWhere where;
        auto athletes = club->GetAthletes(0);
        if (athletes && athletes->GetCount() > 0) where.athleteId = athletes->GetItem(0)->GetId();
        Add("mojibake", TSeverity::Warning, where, "ClubMisdecoded", {club->GetName()});
      }
      auto athletes = club->GetAthletes(0);
      if (!athletes) continue;
      for (const auto& athlete : *athletes) {
        TCheckWhere where;
        where.athleteId = athlete->GetId();
        const std::string name = athlete->GetLastName() + ", " + athlete->GetFirstName();
        if (LooksMisdecoded(name)) Add("mojibake", TSeverity::Warning, where, "NameMisdecoded", {name});
        const std::string license = athlete->GetLicense();
        if (IsIdentifyingLicense(license)) {
          auto [first, added] = byLicense.emplace(license, athlete);
          if (!added && IsSecondEntry(first->second, athlete))
            Add("duplicate-athlete", TSeverity::Warning, where, "LicenseTwice",
                {license, std::to_string(first->second->GetId())});
        }
        if (athlete->GetBirthdate() > 0) {
          auto key = std::make_tuple(athlete->GetLastName(), athlete->GetFirstName(),
                                     static_cast<double>(athlete->GetBirthdate()));
          auto [first, added] = byName.emplace(key, std::make_pair(athlete, club->GetName()));
          // Two licences of their own tell two swimmers of one name apart (a birth date of some
          // formats is only the year).
          const std::string firstLicense = added ? license : first->second.first->GetLicense();
          const bool ownLicenses =
              IsIdentifyingLicense(license) && IsIdentifyingLicense(firstLicense) && license != firstLicense;
          if (!added && first->second.second != club->GetName() && !ownLicenses) {
            const TAthlete before = first->second.first;
            if (IsSecondEntry(first->second.first, athlete)) {
              Add("duplicate-athlete", TSeverity::Warning, where, "NameInTwoClubs",
                  {name, first->second.second, club->GetName()});
            } else if (first->second.first != before) {
              first->second.second = club->GetName();
            }
          }
        }
      }
    }
  }

  const lnx::IQbLenexMeet& meet_;
  TRelayPlaces relays_;
  std::vector<TCheckFinding> findings_;
};

}  // namespace

std::vector<TCheckFinding> CheckDocument(const lnx::IQbLenexMeet& meet) { return TChecker(meet).Run(); }

TCheckCounts CountFindings(const std::vector<TCheckFinding>& findings) {
  TCheckCounts counts;
  for (const auto& finding : findings) {
    (finding.severity == TCheckSeverity::Error     ? counts.errors
     : finding.severity == TCheckSeverity::Warning ? counts.warnings
                                                   : counts.notes)++;
    for (size_t k = 0; k < kCheckKinds.size(); ++k)
      if (finding.kind == kCheckKinds[k]) ++counts.byKind[k];
  }
  return counts;
}

std::string CountsText(const TCheckCounts& counts) {
  return frame::FormatWithArgs(frame::Language().Texts().LookupText("#Check.Counts"),
                               {counts.errors, counts.warnings, counts.notes});
}

std::string CheckMessage(const TCheckFinding& finding) {
  std::vector<frame::TFormatArg> args(finding.args.begin(), finding.args.end());
  return frame::FormatWithArgs(frame::Language().Texts().LookupText(finding.textKey), args);
}

const char* SeverityCode(TCheckSeverity severity) {
  switch (severity) {
    case TCheckSeverity::Error:
      return "error";
    case TCheckSeverity::Warning:
      return "warning";
    default:
      return "note";
  }
}

std::string CheckKindTitle(const std::string& kind) {
  return frame::Language().Texts().LookupText("#Check.Kind." + kind);
}

std::string SeverityTitle(TCheckSeverity severity) {
  return frame::Language().Texts().LookupText(std::string("#Check.Severity.") + SeverityCode(severity));
}

std::string WhereTags(const TCheckWhere& where) {
  std::string tags;
  auto add = [&tags](const std::string& tag) { tags += (tags.empty() ? "" : " ") + tag; };
  if (where.eventId > 0) add("[eventid=" + std::to_string(where.eventId) + "]");
  if (where.ageGroupId > 0) add("[agegroupid=" + std::to_string(where.ageGroupId) + "]");
  if (where.athleteId > 0) add("[athleteid=" + std::to_string(where.athleteId) + "]");
  if (!where.relay.empty()) add("[relay=" + where.relay + "]");
  return tags;
}

}  // namespace app
