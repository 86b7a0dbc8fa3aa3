// What the window and the copy action do with a document: both browse trees of every meet,
// every list they lead to and every copied event and athlete text, with and without
// intermediate times. Shared by the reader fuzz targets.
#pragma once

#include "app/browse/clubs_list.h"
#include "app/browse/clubs_tree.h"
#include "app/browse/events_list.h"
#include "app/browse/events_tree.h"
#include "app/browse/recording_painter.h"
#include "app/flag_map.h"
#include "lenex/model/qb_lenex_intf.h"
#include "report/app_reports/copy_text.h"

namespace fuzz_walk {

// Walks the events tree depth first; event is the nearest Event node above these nodes, or null at
// the top. An Event node draws its own list, and an AgeGroup node draws its event's list narrowed
// to that age group, but only when an Event node lies above it. Each drawn list is also copied as
// text twice, with the first option false and then true.
inline void DrawEventsPage(const app::TBrowseNodes& nodes, const app::TBrowseNode* event, bool split) {
  for (const app::TBrowseNode& node : nodes) {
    const app::TNodeData& data = *node.data;
    if (data.kind == app::TNodeData::Kind::Event || (data.kind == app::TNodeData::Kind::AgeGroup && event)) {
      app::TEventsListRequest request;
      request.event = data.kind == app::TNodeData::Kind::Event ? data.event : event->data->event;
      if (data.kind == app::TNodeData::Kind::AgeGroup) request.ageGroup = data.ageGroup;
      request.split = split;
      request.widths = {36, 143, 143, 53, 50};
      app::TCountingPainter painter;
      app::DrawEventsList(painter, request);
      report::CopyEventText(*request.event, request.ageGroup.get(), {false, split});
      report::CopyEventText(*request.event, request.ageGroup.get(), {true, split});
    }
    // Children inherit this node as their event when it is an Event node, and otherwise the event
    // passed in.
    DrawEventsPage(node.children, data.kind == app::TNodeData::Kind::Event ? &node : event, split);
  }
}

// Every node at every depth draws its clubs list, with level 0 at the top and one more per depth;
// nodes that carry an athlete also copy that athlete's text both ways.
inline void DrawClubsPage(const app::TBrowseNodes& nodes, int level, bool split) {
  for (const app::TBrowseNode& node : nodes) {
    app::TClubsListRequest request;
    request.data = node.data;
    request.level = level;
    request.split = split;
    request.widths = {45, 110, 110, 60, 40, 70};
    app::TCountingPainter painter;
    app::DrawClubsList(painter, request);
    if (node.data->athlete) {
      report::CopyAthleteText(*node.data->athlete, {false, split});
      report::CopyAthleteText(*node.data->athlete, {true, split});
    }
    DrawClubsPage(node.children, level + 1, split);
  }
}

inline void WalkDocument(const lnx::IQbLenex& doc) {
  // Built once per process: each code from FlagCodes gets the next index, starting at 15.
  static const app::TFlagMap flags = [] {
    app::TFlagMap map;
    int index = 15;
    for (const std::string& code : app::FlagCodes()) map.Add(code, index++);
    return map;
  }();
  auto meets = doc.GetMeets();
  for (const auto& meet : *meets) {
    app::TBrowseNodes events = app::FillEventsTree(*meet);
    app::TBrowseNodes clubs = app::FillClubsTree(*meet, flags);
    // Each meet's trees are built once and drawn twice, first without and then with split.
    for (bool split : {false, true}) {
      DrawEventsPage(events, nullptr, split);
      DrawClubsPage(clubs, 0, split);
    }
  }
}

}  // namespace fuzz_walk
