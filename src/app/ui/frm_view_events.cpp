// TfrmView: the events page — the tree of sessions, events and age groups, and the list of the
// selected event or age group.
#include <QLabel>
#include <QTreeWidget>

#include "app/browse/events_list.h"
#include "app/browse/events_tree.h"
#include "app/ui/frm_view.h"
#include "app/ui/list_page.h"
#include "app/ui/vnt_paint_box.h"

namespace lapscope::ui {

void TfrmView::FillEventsTree() {
  auto meet = CurrentMeet();
  app::TBrowseNodes nodes;
  if (meet)
    nodes = app::FillEventsTree(
        *meet, [this](int count) { ShowProgress(QString::fromStdString(app::EventsScannedText(count))); });
  eventsPage_->FillTree(nodes, images_);
}

// An age-group node draws the list of its parent event, restricted to that age group, under a
// title joining both node texts; other node kinds, or no node, leave the list empty and the
// current event unset.
void TfrmView::TrvEventsChange(QTreeWidgetItem* node) {
  BeginListUpdate();
  currentEvent_.reset();
  currentAgeGroup_.reset();
  eventsPage_->Clear();

  auto data = NodeData(node);
  QTreeWidgetItem* eventNode = node;
  std::shared_ptr<const lnx::IQbLenexAgeGroup> ageGroup;
  if (data && data->kind == app::TNodeData::Kind::AgeGroup) {
    ageGroup = data->ageGroup;
    eventNode = node->parent();
    data = NodeData(eventNode);
  }
  app::TEventsListOutcome outcome;
  if (data && data->kind == app::TNodeData::Kind::Event) {
    QString title = eventNode->text(0);
    if (ageGroup) title += ", " + node->text(0);
    eventsPage_->Title()->setText(title);
    app::TEventsListRequest request;
    request.event = data->event;
    request.ageGroup = ageGroup;
    request.split = eventsPage_->Split();
    request.onlyValids = eventsPage_->OnlyValids();
    request.foundRow = foundRow_;
    request.widths = eventsPage_->BaseWidths();
    request.paneWidth = eventsPage_->ListWidth();
    // The free width is shared among the columns only until the user has dragged one.
    request.shareFreeWidth = !eventsPage_->ColumnsDragged();
    auto meet = CurrentMeet();
    request.pointTable = meet && meet->GetPointTable();
    outcome = app::DrawEventsList(*eventsPage_->PaintBox(), request);
    resultsMode_ = outcome.resultsMode;
    // The current event and the header follow only a list that was actually shown.
    if (outcome.shown) {
      currentEvent_ = data->event;
      currentAgeGroup_ = ageGroup;
      eventsPage_->ApplyListHeader(outcome.header);
    }
  }
  EndListUpdate(eventsPage_);
  if (outcome.shown) {
    TvntPaintBox* box = eventsPage_->PaintBox();
    // Scrolling waits until EndListUpdate has finished the page; a negative position means the
    // found row needs no scroll.
    const int position = app::FoundRowScrollPosition(outcome.foundRowEnd, outcome.rowHeight, box->ClientHeight());
    if (position >= 0) box->SetVerticalPosition(position);
  }
  // A found row highlights one drawing only, so the next change of node starts without it.
  foundRow_ = -1;
}

}  // namespace lapscope::ui
