// TfrmView: the participants page — the tree of nations, clubs, athletes and relays, and the
// list of the selected node.
#include <QLabel>
#include <QTreeWidget>

#include "app/browse/clubs_list.h"
#include "app/browse/clubs_tree.h"
#include "app/ui/browse_tree_items.h"
#include "app/ui/frm_view.h"
#include "app/ui/list_page.h"
#include "app/ui/vnt_paint_box.h"

namespace lapscope::ui {

// With no current meet the node list stays empty, so the participants tree is emptied; while a
// meet is scanned, each count goes to the status bar through ShowProgress.
void TfrmView::FillClubsTree() {
  auto meet = CurrentMeet();
  app::TBrowseNodes nodes;
  if (meet)
    nodes = app::FillClubsTree(
        *meet, flagMap_, [this](int count) { ShowProgress(QString::fromStdString(app::ClubsScannedText(count))); });
  participantsPage_->FillTree(nodes, images_);
}

// The athlete is forgotten before anything is drawn, so copy and print see none when the node is
// null or its list names no athlete; the header, hidden by Clear, comes back only when the outcome
// asks for it.
void TfrmView::trvClubsChange(QTreeWidgetItem* node) {
  BeginListUpdate();
  currentAthlete_.reset();
  participantsPage_->Clear();
  if (node) {
    participantsPage_->Title()->setText(node->text(0));
    app::TClubsListRequest request;
    request.data = NodeData(node);
    request.level = NodeLevel(node);
    request.split = participantsPage_->Split();
    request.onlyValids = participantsPage_->OnlyValids();
    request.widths = participantsPage_->SectionWidths();
    auto meet = CurrentMeet();
    // True only when a meet is current and that meet has a point table.
    request.pointTable = meet && meet->GetPointTable();
    app::TClubsListOutcome outcome = app::DrawClubsList(*participantsPage_->PaintBox(), request);
    currentAthlete_ = outcome.athlete;
    resultsMode_ = outcome.resultsMode;
    if (outcome.header.visible) participantsPage_->ApplyListHeader(outcome.header);
  }
  EndListUpdate(participantsPage_);
}

}  // namespace lapscope::ui
