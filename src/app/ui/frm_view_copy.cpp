// TfrmView: the copy action puts the shown list on the clipboard as tab-separated text.
#include <QClipboard>
#include <QGuiApplication>
#include <QTabWidget>

#include "app/ui/frm_view.h"
#include "app/ui/list_page.h"
#include "report/app_reports/copy_text.h"

namespace lapscope::ui {

std::string TfrmView::CopyText() const {
  QWidget* page = pgcMain_->currentWidget();
  if (page == eventsPage_ && currentEvent_)
    return report::CopyEventText(*currentEvent_, currentAgeGroup_.get(),
                                 {eventsPage_->OnlyValids(), eventsPage_->Split()});
  if (page == participantsPage_ && currentAthlete_)
    return report::CopyAthleteText(*currentAthlete_, {participantsPage_->OnlyValids(), participantsPage_->Split()});
  return {};
}

void TfrmView::actCopyExecute() {
  std::string text = CopyText();
  if (!text.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace lapscope::ui
