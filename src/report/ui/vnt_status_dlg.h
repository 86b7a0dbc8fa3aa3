// TVntStatusDlg: the small window a report run is carried out in: up to three centred lines and
// an abort button. The engine asks Aborted() between copies and at the end of a run; that is when
// the window handles pending events (repaint, a click on abort, which asks before it aborts).
#pragma once

#include <QDialog>
#include <functional>

#include "report/engine/report_canvas.h"

class QLabel;

namespace report_ui {

class TVntStatusDlg : public QDialog, public report::TReportStatus {
  Q_OBJECT
 public:
  explicit TVntStatusDlg(QWidget* parent);

  void SetLine(int index, const std::string& text) override;
  bool Aborted() override;
  void SetAborted() override { aborted_ = true; }

  // The abort button's handler: asks G.68 once, yes sets the aborted flag.
  void btnAbortClick();

 private:
  QLabel* lines_[3];
  bool aborted_ = false;
  bool asking_ = false;
};

// Shows the status window modally and runs the job in it once it is shown; true when the job
// succeeded and the user did not abort.
bool RunWithStatus(QWidget* parent, const std::function<bool(report::TReportStatus&)>& job);

}  // namespace report_ui
