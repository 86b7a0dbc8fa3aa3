/*
 * Lets the user pick a printer and a number of copies, then sends the engine's report to the
 * printer, a preview, a PDF file or an HTML file. The constructor loads the document settings from
 * the program ini, builds the widgets, selects a printer and calls CBPrintersClick, which points
 * printer_ at that printer, has the document detect its paper and refreshes the buttons. Each
 * output action saves state, hides the dialog and runs the engine through RunWithStatus. After a
 * preview or a test page, ShowAgain sets showAgain_, so exec() re-enters the modal loop; the other
 * outputs end with accept(). The options window shares printer_ and edits the document directly.
 */
#include "report/ui/vnt_print_dlg.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>

#include "frame/language/language_manager.h"
#include "frame/settings/settings_store.h"
#include "frame/settings/vnt_ini_file.h"
#include "frame/settings/window_state.h"
#include "frame/ui/control_states.h"
#include "frame/ui/vnt_form.h"
#include "frame/ui/vnt_messages.h"
#include "report/ui/preview_canvas.h"
#include "report/ui/printer_canvas.h"
#include "report/ui/vnt_preview_dlg.h"
#include "report/ui/vnt_print_setup_dlg.h"
#include "report/ui/vnt_status_dlg.h"

namespace report_ui {

namespace {

// Section in the user store that holds the keys "Current", "PdfFile" and "HtmlDir".
constexpr char kSection[] = "VNT_Printer";

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString ProgramText(int number) { return Q(frame::Language().GetText('G', number)); }

// "All files (*.*)|*.*|PDF files (*.pdf)|*.pdf" as a Qt filter; selected: the second one.
QString QtFilter(const QString& filter, QString* selected) {
  // Example: "All files (*.*)|*.*|PDF files (*.pdf)|*.pdf" splits into 4 parts. Indexes 0 and 2
  // are kept, giving "All files (*.*);;PDF files (*.pdf)". The odd-index patterns are dropped, so
  // each name must carry its own pattern in parentheses for Qt to filter by it.
  const QStringList parts = filter.split('|');
  QStringList names;
  for (int i = 0; i < parts.size(); i += 2) names << parts[i];
  // With one name or none, selected stays empty and the file dialog keeps its first filter.
  if (selected) *selected = names.size() > 1 ? names[1] : QString();
  return names.join(";;");
}

// The stored folder when it exists, else the home folder.
QString UsableFolder(const std::string& stored) {
  // The stored value may be a full file name, as under "PdfFile". A folder is used as it is, a
  // file gives its existing parent folder, and an empty or stale value gives the home folder.
  const QFileInfo info(Q(stored));
  if (!stored.empty() && info.isDir()) return info.absoluteFilePath();
  if (!stored.empty() && info.dir().exists()) return info.dir().absolutePath();
  return QDir::homePath();
}

}  // namespace

TVntPrintDlg::TVntPrintDlg(QWidget* parent) : QDialog(parent), printer_(QPrinter::HighResolution) {
  setObjectName("TVntPrintDlg");
  setWindowTitle("Drucken");
  engine_.Document().Name = "Hoch75";
  // Settings are loaded before any widget exists, so the CBPrintersClick call at the end of the
  // constructor detects paper on the loaded document.
  engine_.Document().LoadSettings(frame::ProgramIni());

  auto* grid = new QGridLayout(this);
  auto* printerLabel = new QLabel("Drucker:", this);
  printerLabel->setObjectName("lblPrinter");
  printers_ = new QComboBox(this);
  printers_->setObjectName("CBPrinters");
  auto* copiesLabel = new QLabel("Anzahl Exemplare:", this);
  copiesLabel->setObjectName("lblCopies");
  copies_ = new QSpinBox(this);
  copies_->setObjectName("edtCopies");
  // This value reaches the engine through SetCopies in PrintRun.
  copies_->setRange(1, 999);
  grid->addWidget(printerLabel, 0, 0);
  grid->addWidget(printers_, 0, 1, 1, 3);
  grid->addWidget(copiesLabel, 1, 0);
  grid->addWidget(copies_, 1, 1);
  auto* buttons = new QHBoxLayout;
  // Buttons are not auto-default, so a focused button does not take the Enter key.
  auto button = [&](const char* name, const QString& caption, void (TVntPrintDlg::*handler)()) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
  };
  setup_ = button("btnSetup", "Eigenschaften...", &TVntPrintDlg::btnSetupClick);
  options_ = button("btnOptions", "Optionen...", &TVntPrintDlg::btnOptionsClick);
  print_ = button("btnPrint", "Drucken", &TVntPrintDlg::btnPrintClick);
  preview_ = button("btnPreview", "Vorschau", &TVntPrintDlg::btnPreviewClick);
  pdf_ = button("BPdf", "PDF...", &TVntPrintDlg::BPdfClick);
  // UpdateButtons replaces this caption and sets a tooltip, depending on whether test pages are
  // allowed.
  html_ = button("btnHtml", ProgramText(58), &TVntPrintDlg::btnHtmlClick);
  auto* cancel = new QPushButton("Abbrechen", this);
  cancel->setObjectName("btnCancel");
  buttons->addWidget(cancel);
  // Cancel rejects directly, without SaveState, so the printer choice is not stored.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  grid->addLayout(buttons, 2, 0, 1, 4);

  const QString current = QPrinterInfo::defaultPrinterName();
  const QString stored = Q(frame::UserStore().ReadString(kSection, "Current", ""));
  for (const QString& name : QPrinterInfo::availablePrinterNames()) printers_->addItem(name);
  // The stored printer wins, then the system default. If neither is listed, the index is -1:
  // nothing is selected, and printing, setup and preview stay disabled.
  int index = printers_->findText(stored);
  if (index < 0) index = printers_->findText(current);
  printers_->setCurrentIndex(index);
  // Connected only after the list is filled, so adding the first item does not fire the handler.
  // The explicit call below does the first update instead.
  connect(printers_, &QComboBox::currentIndexChanged, this, &TVntPrintDlg::CBPrintersClick);
  (new frame::ui::TVntForm(this, {"TVntPrintDlg"}, false))->Loaded();
  CBPrintersClick();
}

TVntPrintDlg::~TVntPrintDlg() = default;

// Print and printer setup need a selected printer. Preview also needs pdCanPreview. PDF is always
// available. HTML needs pdCanHTML or pdCanTestPage.
void TVntPrintDlg::UpdateButtons() {
  const bool printer = printers_->currentIndex() >= 0;
  const unsigned options = engine_.Options();
  // With test pages allowed the HTML button prints one.
  const bool testPage = options & report::pdCanTestPage;
  html_->setText(ProgramText(testPage ? 56 : 58));
  html_->setToolTip(ProgramText(testPage ? 57 : 59));
  print_->setEnabled(printer);
  setup_->setEnabled(printer);
  preview_->setEnabled(printer && (options & report::pdCanPreview));
  pdf_->setEnabled(true);
  html_->setEnabled(options & (report::pdCanHTML | report::pdCanTestPage));
}

// Only with a selected printer is printer_ switched and the paper detected again. The buttons are
// refreshed in either case.
void TVntPrintDlg::CBPrintersClick() {
  if (printers_->currentIndex() >= 0) {
    TPrinterCanvas::SelectPrinter(printer_, printers_->currentText());
    engine_.Document().DetectPaper(TPrinterCanvas::PaperCode(printer_));
  }
  UpdateButtons();
}

// The system dialog edits printer_ in place and its result is ignored. The paper is detected again
// even after a cancel.
void TVntPrintDlg::btnSetupClick() {
  if (printers_->currentIndex() < 0) return;
  QPrintDialog dialog(&printer_, this);
  dialog.exec();
  engine_.Document().DetectPaper(TPrinterCanvas::PaperCode(printer_));
  copies_->setFocus();
  UpdateButtons();
}

void TVntPrintDlg::btnOptionsClick() {
  // The setup window holds printer_ by reference, so a printer chosen there is already active here
  // when it closes.
  TvntPrintSetupDlg setup(this, printer_);
  setup.Init(engine_.Document(), engine_.Options() & report::pdCanHTML);
  const bool ok = runSetup_ ? runSetup_(setup) : setup.exec() == QDialog::Accepted;
  // The window stored every change into the document: OK keeps them, cancel reloads.
  if (ok) {
    engine_.Document().SaveSettings(frame::ProgramIni());
  } else {
    engine_.Document().LoadSettings(frame::ProgramIni());
  }
  // A changed index fires CBPrintersClick through the signal. The explicit call still refreshes
  // the paper and buttons when the index is unchanged. A name missing from the list gives -1.
  printers_->setCurrentIndex(printers_->findText(printer_.printerName()));
  CBPrintersClick();
}

std::string TVntPrintDlg::ControlSection() const {
  return engine_.IniVarSection.empty() ? engine_.Document().Name : engine_.IniVarSection;
}

// The printer is stored only when one is selected. Control states are stored only with IniVarID
// above 0.
void TVntPrintDlg::SaveState() {
  if (printers_->currentIndex() >= 0)
    frame::UserStore().WriteString(kSection, "Current", printers_->currentText().toStdString());
  if (engine_.IniVarID > 0)
    frame::ui::StoreControlStates(this, frame::UserStore(), ControlSection(), engine_.IniVarID, {printers_});
}

void TVntPrintDlg::RestoreState() {
  if (engine_.IniVarID > 0)
    frame::ui::LoadControlStates(this, frame::UserStore(), ControlSection(), engine_.IniVarID, {printers_});
}

// State is restored only on the first show. The re-shows from ShowAgain keep the controls as the
// user left them.
void TVntPrintDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    RestoreState();
    UpdateButtons();
  }
}

// Example: a preview hides the dialog, so QDialog::exec returns. ShowAgain has set showAgain_, so
// the loop enters exec again. The result of the last pass is returned.
int TVntPrintDlg::exec() {
  int result = QDialog::Rejected;
  do {
    showAgain_ = false;
    result = QDialog::exec();
  } while (showAgain_);
  return result;
}

void TVntPrintDlg::ShowAgain() {
  // Hiding the dialog for a run ended its modal loop; exec() enters it again.
  showAgain_ = true;
  show();
  copies_->setFocus();
}

void TVntPrintDlg::btnPrintClick() { PrintRun(false); }

// Returns early without a printer, which also covers a test page requested from the HTML button.
// The status run's result is ignored: a normal print accepts either way.
void TVntPrintDlg::PrintRun(bool testPage) {
  if (!print_->isEnabled()) return;
  SaveState();
  UpdateButtons();
  hide();
  engine_.SetCopies(copies_->value());
  TPrinterCanvas canvas(printer_, windowTitle());
  RunWithStatus(parentWidget(), [&](report::TReportStatus& status) { return engine_.Print(canvas, status, testPage); });
  if (testPage) {
    ShowAgain();
    return;
  }
  accept();
}

void TVntPrintDlg::btnPreviewClick() {
  if (!preview_->isEnabled()) return;
  hide();
  SaveState();
  TPreviewCanvas canvas;
  // When the run fails, or the preview closes without acceptance, the dialog is shown again.
  if (RunWithStatus(parentWidget(), [&](report::TReportStatus& status) { return engine_.Preview(canvas, status); })) {
    // A window of stored position and size opens at the stored zoom, else fitted to the screen.
    const bool restored = frame::ReadWindowState(frame::UserStore(), "TvntPreviewDlg").has_value();
    // canvas is declared before preview, so the pages handed over by pointer outlive the preview
    // window.
    TvntPreviewDlg preview(parentWidget());
    preview.setWindowTitle(preview.windowTitle() + " - " + windowTitle());
    preview.SetPages(&canvas.Pages());
    preview.show();
    if (restored) {
      preview.ApplyStoredZoom();
    } else {
      preview.FitWholePage();
    }
    // An accepted preview prints through PrintRun, which accepts the dialog. The return skips
    // ShowAgain.
    if (preview.exec() == QDialog::Accepted && print_->isEnabled()) {
      btnPrintClick();
      return;
    }
  }
  ShowAgain();
}

// Works on fileName in place. Example: "report" becomes "report.pdf", while "report.txt" is kept
// as it is. Returns true when the file does not exist or the user answers Yes.
bool TVntPrintDlg::ConfirmTarget(QString& fileName, const QString& extension) {
  if (QFileInfo(fileName).suffix().isEmpty()) fileName += extension;
  if (!QFileInfo::exists(fileName)) return true;
  const QString question = Q(frame::Language().FormatText('G', 10, {fileName.toStdString()}));
  return frame::ui::ShowMessage(this, frame::ui::TMessageKind::Question, question) == frame::ui::TMessageAnswer::Yes;
}

QString TVntPrintDlg::AskFileName(const QString& title, const QString& folder, const QString& filterText) {
  if (askFileName_) return askFileName_(title, folder, filterText);
  QString selected;
  const QString filter = QtFilter(filterText, &selected);
  // Overwrite confirmation is left to ConfirmTarget, which asks only after the extension has been
  // added.
  return QFileDialog::getSaveFileName(this, title, folder, filter, &selected, QFileDialog::DontConfirmOverwrite);
}

// Needs no printer. The full name is stored before the overwrite question, so a declined name is
// still offered next time. A cancelled file dialog leaves the dialog open, while a finished run
// accepts whatever its result.
void TVntPrintDlg::BPdfClick() {
  SaveState();
  const QString folder = UsableFolder(frame::UserStore().ReadString(kSection, "PdfFile", ""));
  QString fileName = AskFileName(ProgramText(158), folder, ProgramText(159));
  if (fileName.isEmpty()) return;
  frame::UserStore().WriteString(kSection, "PdfFile", fileName.toStdString());
  if (!ConfirmTarget(fileName, ".pdf")) return;
  hide();
  const std::string target = fileName.toStdString();
  RunWithStatus(parentWidget(), [&](report::TReportStatus& status) { return engine_.SavePdf(target, status); });
  accept();
}

void TVntPrintDlg::btnHtmlClick() {
  // With test pages allowed, this button prints one test page instead of writing HTML.
  if (engine_.Options() & report::pdCanTestPage) {
    PrintRun(true);
    return;
  }
  SaveState();
  const QString folder = UsableFolder(frame::UserStore().ReadString(kSection, "HtmlDir", ""));
  QString fileName = AskFileName(ProgramText(59), folder, ProgramText(95));
  if (fileName.isEmpty()) return;
  // Only the folder is remembered for HTML, unlike the full name kept for PDF.
  frame::UserStore().WriteString(kSection, "HtmlDir", QFileInfo(fileName).absolutePath().toStdString());
  // The default extension comes from the program ini and falls back to ".htm".
  const QString extension = Q(frame::ProgramIni().ReadString("Printer", "HtmlExtension", ".htm"));
  if (!ConfirmTarget(fileName, extension)) return;
  hide();
  const std::string target = fileName.toStdString();
  RunWithStatus(parentWidget(), [&](report::TReportStatus& status) { return engine_.SaveHtml(target, status); });
  accept();
}

}  // namespace report_ui
