// TfrmView: the file check and the findings' dialog.
#include <QAction>
#include <QCoreApplication>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/check/check_targets.h"
#include "app/ui/browse_tree_items.h"
#include "app/ui/check_dialog.h"
#include "app/ui/frm_view.h"
#include "app/ui/list_page.h"
#include "frame/language/language_manager.h"
#include "frame/ui/busy_cursor.h"

namespace lapscope::ui {

// Nothing happens without a current meet.
void TfrmView::ActCheckFileExecute() {
  auto meet = CurrentMeet();
  if (!meet) return;
  std::vector<app::TCheckFinding> findings;
  {
    // The busy cursor lasts only to the end of this block, so it is gone before the dialog
    // appears.
    frame::ui::TBusyCursor busy;
    ShowProgress(QString::fromStdString(frame::Language().Texts().LookupText("#Check.Checking")));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // the status bar shows it
    findings = app::CheckDocument(*meet);
  }
  // The dialog is created once and reused; Chosen is connected only at creation, so it is never
  // connected twice.
  if (!checkDialog_) {
    checkDialog_ = new TVntCheckDialog(this);
    connect(checkDialog_, &TVntCheckDialog::Chosen, this, &TfrmView::CheckDialogChoose);
  }
  ShowProgress(QString::fromStdString(app::CountsText(app::CountFindings(findings))));
  FillCheckDialog(std::move(findings));
  checkDialog_->show();
  checkDialog_->raise();
  checkDialog_->activateWindow();
  checkDialog_->List()->setFocus();
}

// One where-text is built per finding, in the same order, so the dialog's findings and texts stay
// parallel. They are read from the flattened trees of both pages.
void TfrmView::FillCheckDialog(std::vector<app::TCheckFinding> findings) {
  auto meet = CurrentMeet();
  if (!checkDialog_ || !meet) return;
  const app::TCheckTargets targets(*meet, FlattenTreeWidget(eventsPage_->Tree()).nodes,
                                   FlattenTreeWidget(participantsPage_->Tree()).nodes);
  std::vector<std::string> whereTexts;
  whereTexts.reserve(findings.size());
  for (const app::TCheckFinding& finding : findings) whereTexts.push_back(targets.WhereText(finding.where));
  checkDialog_->SetFindings(std::move(findings), std::move(whereTexts));
}

void TfrmView::CheckDialogChoose(int finding) {
  auto meet = CurrentMeet();
  // The finding index is checked against the dialog's current findings before use.
  if (!checkDialog_ || !meet || finding < 0 || finding >= static_cast<int>(checkDialog_->Findings().size())) return;
  const TFlatTree events = FlattenTreeWidget(eventsPage_->Tree());
  const TFlatTree participants = FlattenTreeWidget(participantsPage_->Tree());
  const app::TCheckTargets targets(*meet, events.nodes, participants.nodes);
  const app::TCheckTarget target = targets.Of(checkDialog_->Findings()[static_cast<size_t>(finding)].where);
  // An events node is preferred. A participants node is used only when there is no events node,
  // and with neither nothing happens.
  if (target.eventsNode >= 0) {
    pgcMain_->setCurrentWidget(eventsPage_);
    // The node indexes the same flattened events tree that was passed to targets, so it points
    // into events.items.
    SelectEventsNode(events.items[static_cast<size_t>(target.eventsNode)], target.row);
  } else if (target.participantsNode >= 0) {
    pgcMain_->setCurrentWidget(participantsPage_);
    SelectParticipantsNode(participants.items[static_cast<size_t>(target.participantsNode)]);
  }
}

void TfrmView::CloseCheckDialog() {
  if (checkDialog_) checkDialog_->hide();
}

}  // namespace lapscope::ui
