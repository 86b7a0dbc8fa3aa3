// TfrmSettings: the program's settings dialog. It offers the text encoding of 8-bit imports
// (SDIF, DSV), so a user can fix a file whose encoding the guess gets wrong; OK stores it in the
// ini file ("Special" "ImportEncoding"), where the next opening of a file reads it.
#pragma once

#include <QDialog>

class QComboBox;

namespace frame::ui {
class TVntForm;
}

namespace lapscope::ui {

class TfrmSettings : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSettings(QWidget* parent);

  QComboBox* ImportEncodingBox() const { return cbxImportEncoding_; }
  // Stores the choices (the OK button).
  void ApplyOk();

 private:
  QComboBox* cbxImportEncoding_;
  frame::ui::TVntForm* vntForm_;
};

}  // namespace lapscope::ui
