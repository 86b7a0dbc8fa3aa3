// The find dialog's searches over the two browse trees: athletes and relays of the participants
// tree by their node text, and the rows of the events tree's lists by their name column. Both
// walk the nodes in depth-first order, flattened; the window flattens its tree widgets the same
// way, so the GUI and the headless program take one walk.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/browse/browse_tree.h"

namespace app {

// The find text, and the rule: it occurs anywhere in a text once both are upper-cased (Unicode,
// so "müller" finds "MÜLLER" and "иванов" "ИВАНОВ"). An empty find text finds nothing.
class TFindText {
 public:
  explicit TFindText(std::string_view text);
  bool IsIn(std::string_view text) const;

 private:
  std::string upper_;
};

// One node of a tree as the searches see it.
struct TSearchNode {
  int level = 0;  // 0 for a top-level node
  std::string text;
  std::shared_ptr<const TNodeData> data;
  std::shared_ptr<const TNodeData> parent;  // the parent's payload (the event of an age group node)
};
using TSearchNodes = std::vector<TSearchNode>;

// The nodes in depth-first order (parents before their children).
TSearchNodes FlattenTree(const TBrowseNodes& roots);

// The participants page: the index of the first athlete or relay node (level 2) at or after
// from whose text holds the find text; -1 when there is none up to the end.
int FindParticipant(const TSearchNodes& nodes, int from, const TFindText& find);

// The events page: a node and a row of its list.
struct TFoundRow {
  int node = -1;
  int row = -1;
  bool Found() const { return node >= 0; }
};

// One step of the events page's search: the first row after afterRow in the list of node from,
// else the first row of a later node's list, whose name holds the find text. Rows that the list
// leaves out (only valid results) are not found. None when no node is left.
TFoundRow FindEventsRow(const TSearchNodes& nodes, int from, int afterRow, const TFindText& find, bool onlyValids);

}  // namespace app
