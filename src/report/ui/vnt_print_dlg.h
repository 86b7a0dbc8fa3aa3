// TVntPrintDlg: the one dialog every report starts from. It owns the report engine (document
// "Hoch75"); a report writer is attached to Engine() by the caller. The user picks a printer and
// the copies and sends the report to the printer, the preview, a PDF or an HTML file; each run
// goes through the status window. Without a printer only PDF and HTML are available.
#pragma once

#include <QDialog>
#include <QPicture>
#include <QPrinter>
#include <memory>

#include "report/engine/vnt_report.h"

class QComboBox;
class QPushButton;
class QSpinBox;

namespace report_ui {

class TVntPrintDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TVntPrintDlg(QWidget* parent);
  ~TVntPrintDlg() override;

  report::TVntReport& Engine() { return engine_; }

  void CBPrintersClick();
  void btnSetupClick();
  void btnPrintClick();
  void btnPreviewClick();
  // The file dialogs can be replaced (tests): they answer the chosen name or an empty one.
  using TAskFileName = std::function<QString(const QString& title, const QString& folder, const QString& filter)>;
  void SetAskFileName(TAskFileName ask) { askFileName_ = std::move(ask); }
  void BPdfClick();
  void btnHtmlClick();
  void UpdateButtons();

 private:
  void SaveState();
  // The save-file dialog (filter "name|pattern|..." with the second entry selected).
  QString AskFileName(const QString& title, const QString& folder, const QString& filterText);
  // The file name with its extension; false when it exists and the user keeps it.
  bool ConfirmTarget(QString& fileName, const QString& extension);

  report::TVntReport engine_;
  QPrinter printer_;
  QComboBox* printers_;
  QSpinBox* copies_;
  QPushButton *setup_, *options_, *print_, *preview_, *pdf_, *html_;
  TAskFileName askFileName_;
};

}  // namespace report_ui
