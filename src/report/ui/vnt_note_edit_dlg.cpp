/*
 * A dialog that edits a text file in a fixed-width editor that does not wrap lines. LoadFile reads
 * the file as UTF-8 and remembers its name. OK writes the text back through BtnOkClick and closes
 * the dialog only when the write succeeded.
 */
#include "report/ui/vnt_note_edit_dlg.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "frame/language/language_manager.h"
#include "frame/ui/vnt_form.h"
#include "frame/ui/vnt_messages.h"

namespace report_ui {

TvntNoteEditDlg::TvntNoteEditDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("TvntNoteEditDlg");
  setWindowTitle("Text bearbeiten");
  auto* layout = new QVBoxLayout(this);
  editor_ = new QPlainTextEdit(this);
  editor_->setObjectName("Memo1");
  editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  const QFontMetrics metrics(editor_->font());
  // Worked: the minimum size is the width of 80 characters plus 30 dots and the height of 15 lines
  // plus 12 dots.
  editor_->setMinimumSize(metrics.horizontalAdvance(QString(80, 'x')) + 30, metrics.lineSpacing() * 15 + 12);
  layout->addWidget(editor_, 1);
  // OK writes the file first and closes only when that worked.
  auto* buttons = new QDialogButtonBox(this);
  auto* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("BOk");
  auto* cancel = buttons->addButton("Abbrechen", QDialogButtonBox::RejectRole);
  cancel->setObjectName("BCancel");
  buttons->setCenterButtons(true);
  layout->addWidget(buttons);
  // accept runs only after a successful save, so a failed write keeps the text in the window.
  connect(ok, &QPushButton::clicked, this, [this] {
    if (BtnOkClick()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  adjustSize();  // placed by its real size
  (new frame::ui::TVntForm(this, {"TvntNoteEditDlg"}, true))->Loaded();
}

void TvntNoteEditDlg::LoadFile(const QString& fileName) {
  fileName_ = fileName;
  QFile file(fileName);
  // A file that cannot be opened, such as a missing one, leaves the editor empty and shows no
  // message.
  editor_->setPlainText(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
  setWindowTitle(windowTitle() + " - " + fileName);
}

QString TvntNoteEditDlg::Text() const { return editor_->toPlainText(); }

void TvntNoteEditDlg::SetText(const QString& text) { editor_->setPlainText(text); }

bool TvntNoteEditDlg::BtnOkClick() {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves the old file unchanged. An empty name fails before any file is opened.
  QSaveFile file(fileName_);
  const bool saved =
      !fileName_.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(Text().toUtf8()) >= 0 && file.commit();
  if (!saved)
    frame::ui::ShowMessage(this, frame::ui::TMessageKind::Warning,
                           QString::fromStdString(frame::Language().GetText('G', 41)));
  return saved;
}

}  // namespace report_ui
