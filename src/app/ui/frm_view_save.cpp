// TfrmView: "Save as LENEX 3..." of the File menu.
#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>

#include "app/export/lenex3_writer.h"
#include "app/ui/frm_view.h"
#include "frame/language/language_manager.h"
#include "frame/ui/busy_cursor.h"

namespace lapscope::ui {

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }
// Looks a text up by key in the current language; Format passes the value as its one argument.
QString Text(const char* key) { return Q(frame::Language().Texts().LookupText(key)); }
QString Format(const char* key, const QString& value) {
  return Q(frame::Language().Texts().FormatText(key, {value.toStdString()}));
}
}  // namespace

void TfrmView::ActSaveLenex3Execute() {
  if (!document_) return;
  const QFileInfo source(Q(sourceFile_));
  // The suggested name sits next to the source file: a source /data/meet.lef suggests
  // /data/meet-lenex3.lxf.
  const QString suggested = source.absolutePath() + "/" + source.completeBaseName() + "-lenex3.lxf";
  const QString zipped = Text("#QB.FileLXF") + " (*.lxf)", plain = Text("#QB.FileLEF") + " (*.lef)";
  const QString title = Text("#QB.SaveLenex3Title");
  QString selected = zipped;
  // A set askSaveName_ replaces the file dialog; it reports no chosen filter, so the zipped one is
  // assumed.
  QString file = askSaveName_ ? askSaveName_(title, suggested, zipped + ";;" + plain)
                              : QFileDialog::getSaveFileName(this, title, suggested, zipped + ";;" + plain, &selected);
  if (file.isEmpty()) return;
  // A name without a suffix gets .lef when the plain filter was chosen, else .lxf.
  if (QFileInfo(file).suffix().isEmpty()) file += selected == plain ? ".lef" : ".lxf";
  app::TLenex3Outcome outcome;
  {
    // The busy cursor lasts only for the write, so it is gone before any message appears.
    frame::ui::TBusyCursor busy;
    outcome = app::WriteLenex3(*document_, sourceFile_, file.toStdString());
  }
  switch (outcome) {
    case app::TLenex3Outcome::Written:
      // The status bar shows the success for five seconds.
      statusBar()->showMessage(Format("#QB.SaveLenex3Done", file), 5000);
      return;
    case app::TLenex3Outcome::SameFile:
      Say(frame::ui::TMessageKind::Warning, Text("#QB.SaveLenex3SameFile"));
      return;
    case app::TLenex3Outcome::NoMeet:
    // A missing meet and a failed write get the same message.
    case app::TLenex3Outcome::WriteFailed:
      Say(frame::ui::TMessageKind::Warning, Format("#QB.SaveLenex3Failed", file));
      return;
  }
}

}  // namespace lapscope::ui
