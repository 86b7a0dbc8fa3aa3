/*
 * FlattenTree turns the browse tree into a depth-first vector in which each node carries its
 * parent's payload. FindParticipant scans the level-2 node texts. FindEventsRow asks FindListRow
 * of each node in turn, and FindListRow rebuilds the node's list rows with EventsListRows and
 * matches their names through TFindText, which compares upper-cased texts.
 */
#include "app/browse/tree_search.h"

#include <algorithm>

#include "app/browse/events_list.h"
#include "lenex/model/qb_lenex_entry_intf.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_unicode.h"

namespace app {

namespace {
void Flatten(const TBrowseNodes& nodes, int level, const std::shared_ptr<const TNodeData>& parent, TSearchNodes& out) {
  for (const TBrowseNode& node : nodes) {
    // Children get this node's data as their parent, which lets an age group node find its event.
    out.push_back({level, node.text, node.data, parent});
    Flatten(node.children, level + 1, node.data, out);
  }
}

// The first row at or after fromRow of the list the node shows whose name holds the find text.
int FindListRow(const TSearchNode& node, int fromRow, const TFindText& find, bool onlyValids) {
  const TNodeData* data = node.data.get();
  if (!data) return -1;
  std::shared_ptr<const lnx::IQbLenexEvent> event;
  std::shared_ptr<const lnx::IQbLenexAgeGroup> ageGroup;
  if (data->kind == TNodeData::Kind::Event) {
    event = data->event;
  } else if (data->kind == TNodeData::Kind::AgeGroup && node.parent) {
    event = node.parent->event;
    ageGroup = data->ageGroup;
  }
  if (!event) return -1;
  const TEventsListRows rows = EventsListRows(*event, ageGroup);
  if (!rows.shown) return -1;
  // Row numbers index the results in results mode and the entries otherwise, matching the list the
  // node shows.
  if (rows.resultsMode && rows.results) {
    for (int i = std::max(fromRow, 0); i < rows.results->GetCount(); ++i) {
      auto result = rows.results->GetItem(i);
      if (onlyValids && !qbsw::IsValidResultStatus(result->GetResultStatus())) continue;
      if (find.IsIn(result->GetName(rows.mixed))) return i;
    }
  } else if (rows.entries) {
    for (int i = std::max(fromRow, 0); i < rows.entries->GetCount(); ++i)
      if (find.IsIn(rows.entries->GetItem(i)->GetName(rows.mixed))) return i;
  }
  return -1;
}
}  // namespace

TFindText::TFindText(std::string_view text) : upper_(qbsw::UpperCase(text)) {}

bool TFindText::IsIn(std::string_view text) const {
  // An empty find text never matches, not even an empty text.
  return !upper_.empty() && qbsw::UpperCase(text).find(upper_) != std::string::npos;
}

TSearchNodes FlattenTree(const TBrowseNodes& roots) {
  TSearchNodes out;
  Flatten(roots, 0, nullptr, out);
  return out;
}

int FindParticipant(const TSearchNodes& nodes, int from, const TFindText& find) {
  for (int i = std::max(from, 0); i < static_cast<int>(nodes.size()); ++i) {
    const TSearchNode& node = nodes[static_cast<size_t>(i)];
    if (node.level == 2 && find.IsIn(node.text)) return i;
  }
  return -1;
}

TFoundRow FindEventsRow(const TSearchNodes& nodes, int from, int afterRow, const TFindText& find, bool onlyValids) {
  // Only node from starts after afterRow; every later node is searched from row 0. Example:
  // afterRow 4 searches node from from row 5.
  int row = afterRow + 1;
  for (int i = std::max(from, 0); i < static_cast<int>(nodes.size()); ++i) {
    int found = FindListRow(nodes[static_cast<size_t>(i)], row, find, onlyValids);
    if (found >= 0) return {i, found};
    row = 0;
  }
  // The default TFoundRow has node -1, so Found() is false.
  return {};
}

}  // namespace app
