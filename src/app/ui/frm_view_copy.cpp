// TfrmView: the copy action puts the shown list on the clipboard as tab-separated text.
#include <QClipboard>
#include <QGuiApplication>
#include <QTabWidget>

#include "app/ui/frm_view.h"
#include "app/ui/list_page.h"
#include "report/app_reports/copy_text.h"

namespace lapscope::ui {

// Only the current page counts: the events page gives its event and age group, the participants
// page its athlete, and any other page, or a page with nothing chosen, gives an empty selection;
// options are taken in the order only-valid, then split.
report::TPrintSelection TfrmView::CurrentSelection() const {
  QWidget* page = pgcMain_->currentWidget();
  report::TPrintSelection selection;
  if (page == eventsPage_ && currentEvent_) {
    selection.event = currentEvent_;
    selection.ageGroup = currentAgeGroup_;
    selection.options = {eventsPage_->OnlyValids(), eventsPage_->Split()};
  } else if (page == participantsPage_ && currentAthlete_) {
    selection.athlete = currentAthlete_;
    selection.options = {participantsPage_->OnlyValids(), participantsPage_->Split()};
  }
  return selection;
}

std::string TfrmView::CopyText() const {
  const report::TPrintSelection selection = CurrentSelection();
  // An event goes first; with neither an event nor an athlete the text is empty.
  if (selection.event) return report::CopyEventText(*selection.event, selection.ageGroup.get(), selection.options);
  if (selection.athlete) return report::CopyAthleteText(*selection.athlete, selection.options);
  return {};
}

void TfrmView::actCopyExecute() {
  std::string text = CopyText();
  // An empty text leaves the clipboard as it was.
  if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace lapscope::ui
