// TfrmView: the find dialog's search on the two pages, and the competition information.
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "app/browse/competition_info.h"
#include "app/browse/tree_search.h"
#include "app/ui/browse_tree_items.h"
#include "app/ui/find_dialog.h"
#include "app/ui/frm_view.h"
#include "app/ui/list_page.h"
#include "app/ui/vnt_fcompetition_info.h"
#include "frame/language/language_manager.h"

namespace lapscope::ui {

namespace {
// The tree's items in depth-first order, and the same nodes as the search walks them.
struct TFlatTree {
  std::vector<QTreeWidgetItem*> items;
  app::TSearchNodes nodes;
  int IndexOf(const QTreeWidgetItem* item) const {
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == item) return static_cast<int>(i);
    return -1;
  }
};

TFlatTree Flatten(QTreeWidget* tree) {
  TFlatTree flat;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    QTreeWidgetItem* item = *it;
    flat.items.push_back(item);
    flat.nodes.push_back({NodeLevel(item), item->text(0).toStdString(), NodeData(item),
                          item->parent() ? NodeData(item->parent()) : nullptr});
  }
  return flat;
}
}  // namespace

void TfrmView::actSearchExecute() {
  for (TListPage* page : {eventsPage_, participantsPage_}) {
    QTreeWidget* tree = page->Tree();
    const QSignalBlocker blocker(tree);  // the lists shown stay
    tree->setCurrentItem(nullptr);
    tree->clearSelection();
  }
  foundRow_ = -1;
  savedFoundRow_ = -1;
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
  const bool onEvents = pgcMain_->currentWidget() != participantsPage_;
  TListPage* page = onEvents ? eventsPage_ : participantsPage_;
  QTreeWidget* tree = page->Tree();
  const TFlatTree flat = Flatten(tree);
  const int selected = flat.IndexOf(tree->currentItem());
  if (onEvents) {
    const int afterRow = selected >= 0 ? savedFoundRow_ : -1;
    const app::TFoundRow found =
        app::FindEventsRow(flat.nodes, std::max(selected, 0), afterRow, find, page->OnlyValids());
    if (found.Found()) {
      QTreeWidgetItem* item = flat.items[static_cast<size_t>(found.node)];
      savedFoundRow_ = found.row;
      foundRow_ = found.row;
      {
        // Drawn here with the row highlighted, not by the page's delayed change.
        const QSignalBlocker blocker(tree);
        tree->setCurrentItem(item);
      }
      tree->scrollToItem(item);
      TrvEventsChange(item);
      return true;
    }
  } else {
    const int index = app::FindParticipant(flat.nodes, selected + 1, find);
    if (index >= 0) {
      QTreeWidgetItem* item = flat.items[static_cast<size_t>(index)];
      tree->setCurrentItem(item);
      tree->scrollToItem(item);
      return true;
    }
  }
  Say(frame::ui::TMessageKind::Warning, QString::fromStdString(frame::Language().GetText('V', 27)));
  return false;
}

void TfrmView::FindDialog1Close() {
  foundRow_ = -1;
  savedFoundRow_ = -1;
  RememberFindDialogPosition();
  TListPage* page = pgcMain_->currentWidget() == participantsPage_ ? participantsPage_ : eventsPage_;
  page->Tree()->setFocus();
}

void TfrmView::RememberFindDialogPosition() {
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
