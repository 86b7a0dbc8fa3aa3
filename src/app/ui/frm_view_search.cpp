// TfrmView: the find dialog's search on the two pages, and the competition information.
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "app/browse/competition_info.h"
#include "app/browse/tree_search.h"
#include "app/ui/browse_tree_items.h"
#include "app/ui/find_dialog.h"
#include "app/ui/frm_view.h"
#include "app/ui/list_page.h"
#include "app/ui/vnt_fcompetition_info.h"
#include "frame/language/language_manager.h"

namespace lapscope::ui {

void TfrmView::actSearchExecute() {
  // Both trees lose their current node with signals blocked, so the next Find starts from the top
  // while the lists shown stay.
  for (TListPage* page : {eventsPage_, participantsPage_}) {
    QTreeWidget* tree = page->Tree();
    const QSignalBlocker blocker(tree);  // the lists shown stay
    tree->setCurrentItem(nullptr);
    tree->clearSelection();
  }
  foundRow_ = -1;
  savedFoundRow_ = -1;
  // The dialog is made and connected once, then only shown again.
  if (!findDialog_) {
    findDialog_ = new TVntFindDialog(this);
    connect(findDialog_, &TVntFindDialog::Find, this, &TfrmView::FindDialog1Find);
    connect(findDialog_, &TVntFindDialog::Closed, this, &TfrmView::FindDialog1Close);
  }
  findDialog_->ShowAt(QPoint(layout_.findDialogLeft, layout_.findDialogTop),
                      layout_.findDialogLeft != 0 || layout_.findDialogTop != 0);
}

bool TfrmView::FindDialog1Find() {
  if (!findDialog_) return false;
  const app::TFindText find(findDialog_->FindText().toStdString());
  // Any page but the participants page, the help page included, searches the events tree.
  const bool onEvents = pgcMain_->currentWidget() != participantsPage_;
  TListPage* page = onEvents ? eventsPage_ : participantsPage_;
  QTreeWidget* tree = page->Tree();
  const TFlatTree flat = FlattenTreeWidget(tree);
  const int selected = flat.IndexOf(tree->currentItem());
  if (onEvents) {
    // The last found row is continued from only while a node is selected, so each Find moves past
    // the previous hit; with nothing selected the search starts at the first node.
    const int afterRow = selected >= 0 ? savedFoundRow_ : -1;
    const app::TFoundRow found =
        app::FindEventsRow(flat.nodes, std::max(selected, 0), afterRow, find, page->OnlyValids());
    if (found.Found()) {
      savedFoundRow_ = found.row;
      SelectEventsNode(flat.items[static_cast<size_t>(found.node)], found.row);
      return true;
    }
  } else {
    // Participants are searched from the node after the selected one, or from the first node when
    // none is selected.
    const int index = app::FindParticipant(flat.nodes, selected + 1, find);
    if (index >= 0) {
      SelectParticipantsNode(flat.items[static_cast<size_t>(index)]);
      return true;
    }
  }
  Say(frame::ui::TMessageKind::Warning, QString::fromStdString(frame::Language().GetText('V', 27)));
  return false;
}

void TfrmView::SelectEventsNode(QTreeWidgetItem* item, int row) {
  QTreeWidget* tree = eventsPage_->Tree();
  // Set before the list is drawn, which highlights and scrolls to this row and then resets
  // foundRow_.
  foundRow_ = row;
  {
    // Drawn here with the row highlighted, not by the page's delayed change.
    const QSignalBlocker blocker(tree);
    tree->setCurrentItem(item);
  }
  tree->scrollToItem(item);
  TrvEventsChange(item);
}

void TfrmView::SelectParticipantsNode(QTreeWidgetItem* item) {
  QTreeWidget* tree = participantsPage_->Tree();
  // Here the change goes through the tree's signal, so the list follows by the page's delayed
  // change.
  tree->setCurrentItem(item);
  tree->scrollToItem(item);
}

void TfrmView::FindDialog1Close() {
  // Closing ends the search, so the next search starts afresh.
  foundRow_ = -1;
  savedFoundRow_ = -1;
  RememberFindDialogPosition();
  TListPage* page = pgcMain_->currentWidget() == participantsPage_ ? participantsPage_ : eventsPage_;
  page->Tree()->setFocus();
}

void TfrmView::RememberFindDialogPosition() {
  // A dialog never shown leaves the stored position as it was.
  if (!findDialog_ || !findDialog_->WasShown()) return;
  const QPoint at = findDialog_->StoredPosition();
  layout_.findDialogLeft = at.x();
  layout_.findDialogTop = at.y();
}

void TfrmView::CloseFindDialog() {
  if (findDialog_) findDialog_->hide();
}

void TfrmView::ActCompetitionInfoExecute() {
  auto meet = CurrentMeet();
  if (!meet) return;
  TVntFCompetitionInfo dialog(this, app::ReadCompetitionInfo(*meet));
  dialog.exec();
}

}  // namespace lapscope::ui
