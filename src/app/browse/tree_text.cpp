#include "app/browse/tree_text.h"

#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "app/browse/clubs_list.h"
#include "app/browse/clubs_tree.h"
#include "app/browse/events_tree.h"
#include "app/browse/recording_painter.h"
#include "app/browse/tree_search.h"
#include "app/flag_map.h"
#include "lenex/model/qb_lenex_participants_intf.h"

namespace app {

namespace {

std::string Indent(int level) { return std::string(static_cast<size_t>(level) * 2, ' '); }

std::string EventsReference(const TNodeData* data) {
  if (!data) return {};
  if (data->kind == TNodeData::Kind::Event && data->event)
    return "\t[eventid=" + std::to_string(data->event->GetId()) + "]";
  if (data->kind == TNodeData::Kind::AgeGroup && data->ageGroup)
    return "\t[agegroupid=" + std::to_string(data->ageGroup->GetId()) + "]";
  return {};
}

void PrintEventNodes(const TBrowseNodes& nodes, int level, std::ostream& out) {
  for (const TBrowseNode& node : nodes) {
    out << Indent(level) << node.text << EventsReference(node.data.get()) << "\n";
    PrintEventNodes(node.children, level + 1, out);
  }
}

// Where a relay sits in the document: its club among the meet's clubs and its place among the
// club's relays, both counting from 0. The interfaces give no identity, so a relay is known by
// its club's name, code and nation and its own number, gender and name.
class TRelayPlaces {
 public:
  explicit TRelayPlaces(const lnx::IQbLenexMeet& meet) {
    auto clubs = meet.GetClubs(0);
    if (!clubs) return;
    for (int c = 0; c < clubs->GetCount(); ++c) {
      auto club = clubs->GetItem(c);
      auto relays = club->GetRelays();
      if (!relays) continue;
      for (int r = 0; r < relays->GetCount(); ++r)
        places_.emplace(Key(*club, *relays->GetItem(r)), std::to_string(c) + "." + std::to_string(r));
    }
  }
  std::string Of(const lnx::IQbLenexClub* club, const lnx::IQbLenexRelay& relay) const {
    if (!club) return "?";
    auto found = places_.find(Key(*club, relay));
    return found == places_.end() ? "?" : found->second;
  }

 private:
  using TKey = std::tuple<std::string, std::string, std::string, int, int, std::string>;
  static TKey Key(const lnx::IQbLenexClub& club, const lnx::IQbLenexRelay& relay) {
    return {club.GetName(),    club.GetCode(),    club.GetNation(),
            relay.GetNumber(), relay.GetGender(), relay.GetName(false)};
  }
  std::map<TKey, std::string> places_;  // emplace keeps the first of equal keys
};

// A node of the participants tree: its text, and the athlete's id or the relay's place.
std::string ParticipantLine(const std::string& text, const TNodeData* data, const lnx::IQbLenexClub* club,
                            const TRelayPlaces& relays) {
  if (data && data->kind == TNodeData::Kind::Athlete && data->athlete)
    return text + "\t[athleteid=" + std::to_string(data->athlete->GetId()) + "]";
  if (data && data->kind == TNodeData::Kind::Relay && data->relay)
    return text + "\t[relay=" + relays.Of(club, *data->relay) + "]";
  return text;
}

// The counter lines of a group or club as the participants page draws them: a label at the left
// and its number right-aligned on the same line (the contact lines that follow stand alone).
void PrintCounters(const TClubStatistic& statistic, int level, std::ostream& out) {
  TRecordingPainter painter;
  DrawClubStatistic(painter, statistic);
  auto texts = painter.Texts();
  for (size_t i = 0; i + 1 < texts.size(); ++i) {
    const auto& label = texts[i];
    const auto& number = texts[i + 1];
    if (label.y != number.y || !(number.flags & kDrawRight)) continue;
    out << Indent(level) << "# " << label.text << "\t" << number.text << "\n";
    ++i;
  }
}

void PrintClubNodes(const TBrowseNodes& nodes, int level, const lnx::IQbLenexClub* club, const TRelayPlaces& relays,
                    std::ostream& out) {
  for (const TBrowseNode& node : nodes) {
    const TNodeData* data = node.data.get();
    out << Indent(level) << ParticipantLine(node.text, data, club, relays) << "\n";
    const lnx::IQbLenexClub* own = club;
    if (data && data->statistic) {
      PrintCounters(*data->statistic, level + 1, out);
      if (data->statistic->Club()) own = data->statistic->Club().get();
    }
    PrintClubNodes(node.children, level + 1, own, relays, out);
  }
}

}  // namespace

void WriteEventsTree(const lnx::IQbLenexMeet& meet, std::ostream& out) {
  PrintEventNodes(FillEventsTree(meet), 0, out);
}

void WriteParticipantsTree(const lnx::IQbLenexMeet& meet, std::ostream& out) {
  TRelayPlaces relays(meet);
  PrintClubNodes(FillClubsTree(meet, TFlagMap()), 0, nullptr, relays, out);
}

void WriteParticipantMatches(const lnx::IQbLenexMeet& meet, const std::string& text, std::ostream& out) {
  TRelayPlaces relays(meet);
  const TFindText find(text);
  const TSearchNodes nodes = FlattenTree(FillClubsTree(meet, TFlagMap()));
  for (int i = FindParticipant(nodes, 0, find); i >= 0; i = FindParticipant(nodes, i + 1, find)) {
    const TSearchNode& node = nodes[static_cast<size_t>(i)];
    const lnx::IQbLenexClub* club =
        node.parent && node.parent->statistic ? node.parent->statistic->Club().get() : nullptr;
    out << ParticipantLine(node.text, node.data.get(), club, relays) << "\n";
  }
}

}  // namespace app
