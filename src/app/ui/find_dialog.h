// TVntFindDialog: the main window's find dialog. Non-modal, with the find text, "find next" and
// "cancel"; no case, whole-word or direction controls (the search always runs down). Each
// "find next" asks the window for one search step; hiding the dialog ends the search.
#pragma once

#include <QDialog>
#include <QPoint>

class QLineEdit;
class QPushButton;

namespace frame::ui {
class TVntForm;
}

namespace lapscope::ui {

class TVntFindDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TVntFindDialog(QWidget* parent);

  QString FindText() const;
  QLineEdit* TextEdit() const { return edtFind_; }
  QPushButton* FindNextButton() const { return btnFindNext_; }

  // Shows the dialog at a stored position (kept on a screen), or where Qt places it when the
  // position is unset.
  void ShowAt(const QPoint& position, bool positionSet);
  // The position to store: where the dialog is, or was when it was last hidden.
  QPoint StoredPosition() const;
  bool WasShown() const { return placed_; }

 signals:
  void Find();
  void Closed();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  QLineEdit* edtFind_;
  QPushButton* btnFindNext_;
  frame::ui::TVntForm* vntForm_;
  QPoint lastPosition_;
  bool placed_ = false;
};

}  // namespace lapscope::ui
