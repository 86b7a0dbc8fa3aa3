/*
 * Builds the non-modal find dialog and keeps its position: ShowAt places it at a stored position
 * only on its first showing, clamped onto a screen, and StoredPosition reports where it is or was
 * when last hidden. A hide by the program or the user records the position and emits Closed; each
 * click on the enabled "find next" emits Find.
 */
#include "app/ui/find_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "frame/ui/vnt_form.h"

namespace lapscope::ui {

TVntFindDialog::TVntFindDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("FindDialog1");
  setWindowTitle("Suchen");
  setModal(false);
  auto* label = new QLabel("Suchen &nach:", this);
  label->setObjectName("lblFind");
  edtFind_ = new QLineEdit(this);
  edtFind_->setObjectName("edtFind");
  label->setBuddy(edtFind_);
  btnFindNext_ = new QPushButton("&Weitersuchen", this);
  btnFindNext_->setObjectName("btnFindNext");
  btnFindNext_->setDefault(true);
  // Disabled until there is text; the textChanged handler keeps it so.
  btnFindNext_->setEnabled(false);
  auto* cancel = new QPushButton("Abbrechen", this);
  cancel->setObjectName("btnCancel");

  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(edtFind_, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(btnFindNext_);
  buttons->addWidget(cancel);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(row, 1);
  layout->addLayout(buttons);
  resize(380, 90);

  connect(edtFind_, &QLineEdit::textChanged, this,
          [this](const QString& text) { btnFindNext_->setEnabled(!text.isEmpty()); });
  connect(btnFindNext_, &QPushButton::clicked, this, &TVntFindDialog::Find);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // The window keeps the position ("FDlgLeft", "FDlgTop"), not the window states.
  vntForm_ = new frame::ui::TVntForm(this, {"TVntFindDialog"}, false);
  vntForm_->SetSaveState(false);
  vntForm_->SetRestoreState(false);
  vntForm_->Loaded();
}

QString TVntFindDialog::FindText() const { return edtFind_->text(); }

void TVntFindDialog::ShowAt(const QPoint& position, bool positionSet) {
  // Only the first showing is placed; later ones leave the dialog where the user left it.
  if (positionSet && !placed_) {
    // A position from another screen layout is brought back onto the nearest screen.
    QPoint at = position;
    QScreen* screen = QGuiApplication::screenAt(position);
    // screenAt gives null for a point on no screen.
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
      const QRect area = screen->availableGeometry();
      // The upper bound is kept at least the lower one, as std::clamp needs, for a dialog wider
      // than the screen. E.g. area 0..1919, width 380, stored x 3000: x becomes 1539.
      at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
      at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(at);
  }
  placed_ = true;
  show();
  raise();
  activateWindow();
  edtFind_->setFocus();
  edtFind_->selectAll();
}

QPoint TVntFindDialog::StoredPosition() const { return isVisible() ? pos() : lastPosition_; }

void TVntFindDialog::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  if (event->spontaneous()) return;  // minimised with its parent: the search goes on
  lastPosition_ = pos();
  emit Closed();
}

}  // namespace lapscope::ui
