/*
 * Fills a club node of the clubs browse tree with one child per athlete, then one per relay, and
 * tallies two statistics at once, the club's and a group's, by numbered slots passed to Add. Each
 * member's results are counted, or its entries when it has no results, through TEntryCounter,
 * which remembers the round and relay flag per event id, so a counter kept across calls looks each
 * event up only once.
 */
#include "app/browse/club_members.h"

#include "lenex/model/qb_lenex_event_intf.h"
#include "swim/qbsw_codes.h"

namespace app {

namespace {
bool IsOneOf(int round, std::initializer_list<int> rounds) {
  for (int r : rounds)
    if (round == r) return true;
  return false;
}

// Entries count only for a member without results: they are not read otherwise.
bool HasAny(const lnx::IQbLenexResults* results) { return results && results->GetCount() > 0; }

std::shared_ptr<TNodeData> Data(TNodeData::Kind kind) {
  auto data = std::make_shared<TNodeData>();
  data->kind = kind;
  return data;
}
}  // namespace

// An event's facts are read on the first entry or result naming its id and reused afterwards; the
// default value, with known false, means the element has no event, and callers skip it.
TEntryCounter::TEventFacts TEntryCounter::Facts(const lnx::IQbLenexEntry& element) {
  auto event = element.GetEvent();
  if (!event) return {};  // an entry of no event of this meet counts nowhere
  auto [it, added] = events_.try_emplace(event->GetId());
  if (added) it->second = {true, event->GetRound(), event->GetSwimStyle().IsRelay()};
  return it->second;
}

// Slot 9 for a semifinal, 10 for a final, the place itself for places 1 to 3, and 6 (7 for relays)
// for timed finals, prelims and fastest heats; a relay placed 2nd in fastest heats adds 2 and 7,
// and a final won adds 10 and 1.
void TEntryCounter::CountResult(TClubStatistic& statistic, int place, const TEventFacts& facts) {
  const int round = facts.round;
  if (round == qbsw::kRoundSem) statistic.Add(9);
  if (round == qbsw::kRoundFin) statistic.Add(10);
  if (place >= 1 && place <= 3) statistic.Add(place);
  if (IsOneOf(round, {qbsw::kRoundTim, qbsw::kRoundPre, qbsw::kRoundFht})) statistic.Add(facts.relay ? 7 : 6);
}

// Entries count only in the rounds where results add 6 or 7: slot 4 for individual events, slot 5
// for relays.
void TEntryCounter::CountEntry(TClubStatistic& statistic, const TEventFacts& facts) {
  if (IsOneOf(facts.round, {qbsw::kRoundTim, qbsw::kRoundPre, qbsw::kRoundFht})) statistic.Add(facts.relay ? 5 : 4);
}

void TEntryCounter::CountEntryStatistics(TClubStatistic& clubStatistic, TClubStatistic& groupStatistic,
                                         const lnx::IQbLenexResults* results, const lnx::IQbLenexEntries* entries) {
  if (HasAny(results)) {
    for (const auto& result : *results) {
      TEventFacts facts = Facts(*result);
      if (!facts.known) continue;
      // Places count in timed finals, fastest heats and finals only.
      int place = IsOneOf(facts.round, {qbsw::kRoundTim, qbsw::kRoundFht, qbsw::kRoundFin}) ? result->GetPlace() : 0;
      // A prelims result gets place 0 here, so it never reaches slots 1 to 3.
      CountResult(clubStatistic, place, facts);
      CountResult(groupStatistic, place, facts);
    }
  } else if (entries) {
    for (const auto& entry : *entries) {
      TEventFacts facts = Facts(*entry);
      if (!facts.known) continue;
      CountEntry(clubStatistic, facts);
      CountEntry(groupStatistic, facts);
    }
  }
}

void AddClubMembers(const lnx::IQbLenexClub& club, TBrowseNode& clubNode, TClubStatistic& clubStatistic,
                    TClubStatistic& groupStatistic, TEntryCounter& counter) {
  constexpr int kDocumentOrder = 0;
  // The tree orders a club's members by their texts (stably), so athletes are taken as they
  // stand: ordering them by name first changes nothing but costs a name per athlete.
  if (auto athletes = club.GetAthletes(kDocumentOrder)) {
    for (const auto& athlete : *athletes) {
      auto data = Data(TNodeData::Kind::Athlete);
      data->athlete = athlete;
      clubNode.children.push_back({athlete->GetFullNameWithBirthdate(), kIconAthlete, data, {}});
      // Slot 8 counts athletes; relays add nothing to it.
      clubStatistic.Add(8);
      groupStatistic.Add(8);
      auto results = athlete->GetResults(kDocumentOrder, 0);
      // Entries are fetched only when there are no results, which is the only case in which
      // CountEntryStatistics reads them.
      auto entries = HasAny(results.get()) ? nullptr : athlete->GetEntries(kDocumentOrder, 0);
      counter.CountEntryStatistics(clubStatistic, groupStatistic, results.get(), entries.get());
    }
  }
  if (auto relays = club.GetRelays()) {
    for (const auto& relay : *relays) {
      auto data = Data(TNodeData::Kind::Relay);
      data->relay = relay;
      clubNode.children.push_back({relay->GetName(true), kIconRelay, data, {}});
      auto results = relay->GetResults(kDocumentOrder, 0);
      auto entries = HasAny(results.get()) ? nullptr : relay->GetEntries(kDocumentOrder, 0);
      counter.CountEntryStatistics(clubStatistic, groupStatistic, results.get(), entries.get());
    }
  }
}

}  // namespace app
