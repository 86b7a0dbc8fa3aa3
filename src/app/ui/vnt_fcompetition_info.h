// TVntFCompetitionInfo: the competition information dialog. Name, place, course, timing and
// entry deadline of a meet, the organiser's contact (only when the meet has one) and the point
// table; a value the meet does not hold keeps "...". A click on the web address opens it in the
// browser.
#pragma once

#include <QDialog>

#include "app/browse/competition_info.h"

class QGroupBox;
class QLabel;

namespace frame::ui {
class TVntForm;
}

namespace lapscope::ui {

class TVntFCompetitionInfo : public QDialog {
  Q_OBJECT
 public:
  TVntFCompetitionInfo(QWidget* parent, const app::TCompetitionInfo& info);

  // The value label of that object name ("lblName", "lblTiming", ...), or none.
  QLabel* ValueLabel(const char* name) const;
  QGroupBox* ContactGroup() const { return grpContact_; }
  // Opens the web address in the browser when there is one (the label's click).
  void lblInternetClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QGroupBox* grpContact_ = nullptr;
  QLabel* lblInternet_ = nullptr;
  frame::ui::TVntForm* vntForm_ = nullptr;
};

}  // namespace lapscope::ui
