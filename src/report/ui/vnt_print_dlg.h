// TVntPrintDlg: the one dialog every report starts from. It owns the report engine (document
// "Hoch75"); a report writer is attached to Engine() by the caller. The user picks a printer and
// the copies and sends the report to the printer, the preview, a PDF or an HTML file; each run
// goes through the status window. Without a printer only PDF and HTML are available; the page
// setup (options) edits the document's settings for every output.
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

class TvntPrintSetupDlg;

class TVntPrintDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TVntPrintDlg(QWidget* parent);
  ~TVntPrintDlg() override;

  report::TVntReport& Engine() { return engine_; }
  // Modal until the dialog closes: a preview or a test page hides it for the run and shows it
  // again afterwards.
  int exec() override;

  void CBPrintersClick();
  void btnSetupClick();
  void btnOptionsClick();
  void btnPrintClick();
  void btnPreviewClick();
  // The file dialogs can be replaced (tests): they answer the chosen name or an empty one.
  using TAskFileName = std::function<QString(const QString& title, const QString& folder, const QString& filter)>;
  void SetAskFileName(TAskFileName ask) { askFileName_ = std::move(ask); }
  void BPdfClick();
  void btnHtmlClick();
  void UpdateButtons();

  // The page setup window can be replaced (tests): it edits the document and answers whether
  // the user pressed OK.
  using TRunSetup = std::function<bool(TvntPrintSetupDlg& setup)>;
  void SetRunSetup(TRunSetup run) { runSetup_ = std::move(run); }

 protected:
  // Before every run: the printer as "Current", and with the engine's IniVarID above 0 the
  // dialog's controls under IniVarSection (or the document name) and that id. RestoreState
  // (when the dialog is shown) reads the controls back.
  virtual void SaveState();
  virtual void RestoreState();
  void showEvent(QShowEvent* event) override;

 private:
  std::string ControlSection() const;
  // Print or, from the HTML button with test pages allowed, one test page.
  void PrintRun(bool testPage);
  // After a preview or a test page: the dialog again, with the focus on the copies.
  void ShowAgain();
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
  TRunSetup runSetup_;
  bool shownOnce_ = false;
  bool showAgain_ = false;
};

}  // namespace report_ui
