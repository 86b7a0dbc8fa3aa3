// Fuzz target: the default LENEX reader, the id check and the writer over arbitrary bytes; then
// what the window and the copy action make of the document: both browse trees, every list they
// draw and every copied text, with and without intermediate times.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/browse/clubs_list.h"
#include "app/browse/clubs_tree.h"
#include "app/browse/events_list.h"
#include "app/browse/events_tree.h"
#include "app/browse/recording_painter.h"
#include "app/flag_map.h"
#include "lenex/qb_lenex.h"
#include "lenex/reader/qb_lenex_reader_default.h"
#include "report/app_reports/copy_text.h"

namespace {

void DrawEventsPage(const app::TBrowseNodes& nodes, const app::TBrowseNode* event, bool split) {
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
    DrawEventsPage(node.children, data.kind == app::TNodeData::Kind::Event ? &node : event, split);
  }
}

void DrawClubsPage(const app::TBrowseNodes& nodes, int level, bool split) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto reader = lnx::TQbLenexReaderDefault::FromText(std::string(reinterpret_cast<const char*>(data), size));
  auto doc = lnx::TQbLenex::FromReader(*reader, true);
  std::string text = doc->GetRoot()->AsXmlText(true);
  // What we write must read back without errors.
  auto again = lnx::TQbLenexReaderDefault::FromText(text);
  auto doc2 = lnx::TQbLenex::FromReader(*again, false);
  if (!doc2->GetErrors().empty()) __builtin_trap();

  static const app::TFlagMap flags = [] {
    app::TFlagMap map;
    int index = 15;
    for (const std::string& code : app::FlagCodes()) map.Add(code, index++);
    return map;
  }();
  auto meets = doc->GetMeets();
  for (const auto& meet : *meets) {
    app::TBrowseNodes events = app::FillEventsTree(*meet);
    app::TBrowseNodes clubs = app::FillClubsTree(*meet, flags);
    for (bool split : {false, true}) {
      DrawEventsPage(events, nullptr, split);
      DrawClubsPage(clubs, 0, split);
    }
  }
  return 0;
}
