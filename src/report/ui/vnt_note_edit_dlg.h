// TvntNoteEditDlg: a plain text editor for a small text file (the HTML template of reports),
// about 80 x 15 characters. OK writes the file; when that fails the window says so (G.41) and
// stays open.
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

namespace report_ui {

class TvntNoteEditDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TvntNoteEditDlg(QWidget* parent);

  // Loads the file when it exists (else starts empty); OK writes it back.
  void LoadFile(const QString& fileName);
  QString Text() const;
  void SetText(const QString& text);
  // Writes the file; false (after the message) when it could not be written.
  bool BtnOkClick();

 private:
  QString fileName_;
  QPlainTextEdit* editor_;
};

}  // namespace report_ui
