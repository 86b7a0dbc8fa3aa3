/*
 * Builds the settings dialog with one choice, the import text encoding: the box lists every
 * encoding from qb::TextEncodings() with its number as item data, starts on the one read from the
 * program's ini file, and ApplyOk writes the chosen number back there.
 */
#include "app/ui/frm_settings.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "frame/settings/import_settings.h"
#include "frame/settings/settings_store.h"
#include "frame/ui/ok_cancel_buttons.h"
#include "frame/ui/vnt_form.h"

namespace lapscope::ui {

TfrmSettings::TfrmSettings(QWidget* parent) : QDialog(parent) {
  setObjectName("frmSettings");
  setWindowTitle("Einstellungen");
  cbxImportEncoding_ = new QComboBox(this);
  cbxImportEncoding_->setObjectName("cbxImportEncoding");
  for (qb::TTextEncoding encoding : qb::TextEncodings())
    cbxImportEncoding_->addItem(QString::fromUtf8(qb::TextEncodingName(encoding).data()), static_cast<int>(encoding));
  const auto stored = frame::settings::ReadImportEncoding(frame::ProgramIni());
  // findData gives -1 for a stored value with no entry, which leaves the box with no current
  // entry.
  cbxImportEncoding_->setCurrentIndex(cbxImportEncoding_->findData(static_cast<int>(stored)));

  auto* label = new QLabel(QString::fromUtf8("Zeichensatz von SDIF- und DSV-Dateien:"), this);
  label->setObjectName("lblImportEncoding");
  label->setBuddy(cbxImportEncoding_);
  // fromUtf8 keeps the non-ASCII letters of the German text.
  auto* note = new QLabel(QString::fromUtf8("auto: UTF-8, wenn die Datei gültiges UTF-8 ist, sonst Windows-1251 "
                                            "bei kyrillischen Namen, sonst Windows-1252."),
                          this);
  note->setObjectName("lblImportEncodingNote");
  note->setWordWrap(true);

  QHBoxLayout* buttons = frame::ui::MakeOkCancelButtons(this, [this] { ApplyOk(); });

  auto* form = new QFormLayout;
  form->addRow(label, cbxImportEncoding_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(note);
  layout->addStretch();
  layout->addLayout(buttons);
  resize(420, 160);

  vntForm_ = new frame::ui::TVntForm(this, {"TfrmSettings"}, false);
  vntForm_->Loaded();
}

void TfrmSettings::ApplyOk() {
  const int chosen = cbxImportEncoding_->currentData().toInt();
  // The item data number is cast back to the enum.
  frame::settings::WriteImportEncoding(frame::ProgramIni(), static_cast<qb::TTextEncoding>(chosen));
}

}  // namespace lapscope::ui
