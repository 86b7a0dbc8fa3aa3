/*
 * Runs a report job inside a small modal window and lets the user stop it. RunWithStatus opens the
 * window and starts the job from its event loop, handing the window to the job as its status
 * object. SetLine and Aborted both process pending events, and that is the only time repaints and
 * the abort button's click are handled while the job runs.
 */
#include "report/ui/vnt_status_dlg.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "frame/language/language_manager.h"
#include "frame/ui/vnt_form.h"
#include "frame/ui/vnt_messages.h"

namespace report_ui {

TVntStatusDlg::TVntStatusDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("VntStatusDlg");
  setWindowTitle(frame::ui::ApplicationTitle());  // kept: the section gives no caption
  auto* layout = new QVBoxLayout(this);
  for (QLabel*& line : lines_) {
    line = new QLabel(this);
    line->setAlignment(Qt::AlignCenter);
    layout->addWidget(line);
  }
  auto* abort = new QPushButton("Abbrechen", this);
  abort->setObjectName("btnAbort");
  layout->addWidget(abort, 0, Qt::AlignCenter);
  connect(abort, &QPushButton::clicked, this, &TVntStatusDlg::btnAbortClick);
  resize(320, 20 * 2 + 57 + 50);
  (new frame::ui::TVntForm(this, {"TVntStatusDlg"}, false))->Loaded();
}

void TVntStatusDlg::SetLine(int index, const std::string& text) {
  if (index < 0 || index > 2) return;
  lines_[index]->setText(QString::fromStdString(text));
  QApplication::processEvents();
}

bool TVntStatusDlg::Aborted() {
  QApplication::processEvents();
  return aborted_;
}

void TVntStatusDlg::btnAbortClick() {
  // asking_ blocks a nested call while the question is open, and once the run is aborted nothing
  // is asked again.
  if (aborted_ || asking_) return;
  asking_ = true;
  const auto answer = frame::ui::ShowMessage(this, frame::ui::TMessageKind::Question,
                                             QString::fromStdString(frame::Language().GetText('G', 68)));
  asking_ = false;
  if (answer == frame::ui::TMessageAnswer::Yes) aborted_ = true;
}

bool RunWithStatus(QWidget* parent, const std::function<bool(report::TReportStatus&)>& job) {
  TVntStatusDlg dialog(parent);
  bool done = false;
  // A zero-delay timer fires only after exec() has entered its loop, so the window is up before
  // the job starts; accept() then ends exec().
  QTimer::singleShot(0, &dialog, [&] {
    done = job(dialog);
    dialog.accept();
  });
  dialog.exec();
  return done && !dialog.Aborted();
}

}  // namespace report_ui
