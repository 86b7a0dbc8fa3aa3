/*
 * Maps a check finding's place to indices in the flattened events and participants trees, and to a
 * row in a node's result list. The constructor indexes both node lists once: event and age-group
 * nodes by id, each event's age-group nodes in tree order, athlete nodes by id, and relay nodes by
 * their "C.R" place string. Of and WhereText then answer by lookups. Of also tries candidate event
 * nodes through RowOf, which rebuilds each node's result list until one shows the result. Relay
 * places come from a TRelayPlaces built over the same meet as the check's, so the finding's "C.R"
 * strings match these keys.
 */
#include "app/check/check_targets.h"

#include "app/browse/events_list.h"
#include "lenex/model/qb_lenex_agegroup_intf.h"
#include "lenex/model/qb_lenex_entry_intf.h"
#include "lenex/model/qb_lenex_event_intf.h"

namespace app {

namespace {
using Kind = TNodeData::Kind;

// Serves both the ordered and the unordered maps; -1 marks a missing key, and every caller reads
// it as "no node".
int Lookup(const auto& table, const auto& key) {
  auto found = table.find(key);
  return found == table.end() ? -1 : found->second;
}
}  // namespace

TCheckTargets::TCheckTargets(const lnx::IQbLenexMeet& meet, TSearchNodes events, TSearchNodes participants)
    : events_(std::move(events)), participants_(std::move(participants)), relays_(meet) {
  // emplace keeps the first node of a repeated id, so a finding goes to the earliest such node in
  // tree order.
  for (int i = 0; i < static_cast<int>(events_.size()); ++i) {
    const TSearchNode& node = events_[static_cast<size_t>(i)];
    if (!node.data) continue;
    if (node.data->kind == Kind::Event && node.data->event) {
      eventNodes_.emplace(node.data->event->GetId(), i);
    } else if (node.data->kind == Kind::AgeGroup && node.data->ageGroup && node.parent && node.parent->event) {
      const int eventId = node.parent->event->GetId();
      ageGroupNodes_.emplace(std::make_pair(eventId, node.data->ageGroup->GetId()), i);
      groupNodes_[eventId].push_back(i);
    }
  }
  for (int i = 0; i < static_cast<int>(participants_.size()); ++i) {
    const TSearchNode& node = participants_[static_cast<size_t>(i)];
    if (!node.data) continue;
    if (node.data->kind == Kind::Athlete && node.data->athlete) {
      athleteNodes_.emplace(node.data->athlete->GetId(), i);
    } else if (node.data->kind == Kind::Relay && node.data->relay && node.parent && node.parent->statistic) {
      const auto& club = node.parent->statistic->Club();
      relayNodes_.emplace(relays_.Of(club.get(), *node.data->relay), i);
    }
  }
}

int TCheckTargets::EventNode(const TCheckWhere& where) const {
  if (where.eventId <= 0) return -1;
  // When the age group has no node, the lookup falls back to the event's node.
  if (where.ageGroupId > 0) {
    const int group = Lookup(ageGroupNodes_, std::make_pair(where.eventId, where.ageGroupId));
    if (group >= 0) return group;
  }
  return Lookup(eventNodes_, where.eventId);
}

int TCheckTargets::ParticipantNode(const TCheckWhere& where) const {
  // An athlete id takes precedence over a relay place when a finding carries both.
  if (where.athleteId > 0) return Lookup(athleteNodes_, where.athleteId);
  if (!where.relay.empty()) return Lookup(relayNodes_, where.relay);
  return -1;
}

int TCheckTargets::RowOf(const TSearchNode& node, const TCheckWhere& where) const {
  std::shared_ptr<const lnx::IQbLenexEvent> event;
  std::shared_ptr<const lnx::IQbLenexAgeGroup> ageGroup;
  // node.data is dereferenced unchecked; every caller passes a node that the constructor indexed,
  // and each indexed node has data.
  if (node.data->kind == Kind::AgeGroup && node.parent) {
    event = node.parent->event;
    ageGroup = node.data->ageGroup;
  } else {
    event = node.data->event;
  }
  // Only findings that name an athlete or a relay have a result row to find.
  if (!event || (where.athleteId <= 0 && where.relay.empty())) return -1;
  const TEventsListRows rows = EventsListRows(*event, ageGroup);
  if (!rows.shown || !rows.results) return -1;
  for (int i = 0; i < rows.results->GetCount(); ++i) {
    auto result = rows.results->GetItem(i);
    if (auto relay = result->GetRelay()) {
      // A relay result matches only findings that name no athlete, by comparing the two place
      // strings.
      if (where.athleteId <= 0 && relays_.Of(result->GetClub().get(), *relay) == where.relay) return i;
    } else if (auto athlete = result->GetAthlete(); athlete && where.athleteId > 0) {
      if (athlete->GetId() == where.athleteId) return i;
    }
  }
  return -1;
}

TCheckTarget TCheckTargets::Of(const TCheckWhere& where) const {
  TCheckTarget target;
  target.participantsNode = ParticipantNode(where);
  target.eventsNode = EventNode(where);
  if (target.eventsNode < 0) return target;
  // Example: a finding with age group 7 that has its own node tries only that list. With no age
  // group, or when the lookup fell back to the event node, the event's list is tried first, then
  // each of its age groups' lists in tree order.
  std::vector<int> candidates{target.eventsNode};
  if (where.ageGroupId <= 0 || events_[static_cast<size_t>(target.eventsNode)].data->kind == Kind::Event) {
    auto groups = groupNodes_.find(where.eventId);
    if (groups != groupNodes_.end()) candidates.insert(candidates.end(), groups->second.begin(), groups->second.end());
  }
  for (int candidate : candidates) {
    const int row = RowOf(events_[static_cast<size_t>(candidate)], where);
    if (row >= 0) return {candidate, row, target.participantsNode};
  }
  // No list of the event shows the result (one no age group ranks): the participant's list does.
  if (target.participantsNode >= 0) target.eventsNode = -1;
  // If there is no participant node either, the event node stays, with row -1.
  return target;
}

std::string TCheckTargets::WhereText(const TCheckWhere& where) const {
  std::string text;
  if (where.eventId > 0) {
    const int event = Lookup(eventNodes_, where.eventId);
    if (event >= 0) text = events_[static_cast<size_t>(event)].text;
    // The age group's text is added only when its node exists; the event's text does not need one.
    const int group =
        where.ageGroupId > 0 ? Lookup(ageGroupNodes_, std::make_pair(where.eventId, where.ageGroupId)) : -1;
    if (group >= 0) text += (text.empty() ? "" : ", ") + events_[static_cast<size_t>(group)].text;
  }
  const int participant = ParticipantNode(where);
  // The separator is added only when event text comes before the participant's text.
  if (participant >= 0)
    text += (text.empty() ? "" : " \xE2\x80\x93 ") + participants_[static_cast<size_t>(participant)].text;
  return text;
}

}  // namespace app
