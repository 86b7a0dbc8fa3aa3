// Where the main window shows a finding of the check: the node of the events tree that lists the
// result (its age group, else its event) with the result's row, or the athlete or relay node of
// the participants tree; and the finding's place in words, as the trees name it. Written over
// the trees' flattened nodes, the same ones the window's find dialog walks.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "app/browse/relay_places.h"
#include "app/browse/tree_search.h"
#include "app/check/check_document.h"

namespace app {

struct TCheckTarget {
  int eventsNode = -1;        // index into the events tree's nodes; -1 for none
  int row = -1;               // the result's row in that node's list; -1 for none
  int participantsNode = -1;  // index into the participants tree's nodes; -1 for none
};

class TCheckTargets {
 public:
  TCheckTargets(const lnx::IQbLenexMeet& meet, TSearchNodes events, TSearchNodes participants);

  // The nodes of a finding. A finding of a result goes to the first of its age group's node, its
  // event's node and the event's age groups' nodes whose list shows the result, with its row;
  // when none does, only to the participant's node (whose list shows every result).
  TCheckTarget Of(const TCheckWhere& where) const;
  // "event, age group – athlete or relay" by the texts of the nodes; the parts there are.
  std::string WhereText(const TCheckWhere& where) const;

 private:
  int EventNode(const TCheckWhere& where) const;
  int ParticipantNode(const TCheckWhere& where) const;
  // The row of the node's list that shows the finding's result, or -1.
  int RowOf(const TSearchNode& node, const TCheckWhere& where) const;

  TSearchNodes events_;
  TSearchNodes participants_;
  TRelayPlaces relays_;
  std::unordered_map<int, int> eventNodes_;               // event id -> node
  std::map<std::pair<int, int>, int> ageGroupNodes_;      // event id, age group id -> node
  std::unordered_map<int, std::vector<int>> groupNodes_;  // event id -> its age groups' nodes
  std::unordered_map<int, int> athleteNodes_;             // athlete id -> node
  std::map<std::string, int> relayNodes_;                 // "C.R" -> node
};

}  // namespace app
