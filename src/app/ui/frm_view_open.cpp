// TfrmView: opening and closing result files, the competitions box, language, help and the
// commands of the File and Help menus.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <filesystem>

#include "app/file_association.h"
#include "app/legacy_texts.h"
#include "app/ui/check_dialog.h"
#include "app/ui/frm_view.h"
#include "app/ui/list_page.h"
#include "app/ui/vantor_screen.h"
#include "app/ui/vnt_combo_box.h"
#include "app/viewer_texts.h"
#include "base/temp_files.h"
#include "frame/app_folders.h"
#include "frame/language/language_manager.h"
#include "frame/settings/import_settings.h"
#include "frame/settings/settings_store.h"
#include "frame/ui/busy_cursor.h"
#include "frame/ui/vnt_action_list.h"
#include "frame/ui/vnt_flang_select.h"
#include "frame/ui/vnt_messages.h"
#include "import/registry/open_dialog_filters.h"
#include "import/registry/open_result_file.h"

namespace lapscope::ui {

using frame::ui::ShowMessage;
using frame::ui::TMessageAnswer;
using frame::ui::TMessageKind;

namespace {
// Shorthand for turning the std::string texts of the application layer into QString.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The help text of the screen language: German for German Swiss and German, else English.
QString CurrentHelpCode() { return Q(app::HelpCodeForScreenIndex(frame::Language().ScreenIndex())); }
}  // namespace

// Every message of the window goes through here, so a visible start-up screen is told the main
// window is up and is hidden before the message shows.
frame::ui::TMessageAnswer TfrmView::Say(frame::ui::TMessageKind kind, const QString& text) {
  // The start-up screen stays in front of every window: it gives way to a message.
  if (startScreen_ && startScreen_->isVisible()) {
    startScreen_->MainWindowUp();
    startScreen_->hide();
  }
  return ShowMessage(this, kind, text);
}

// Returns false, with a warning and the old document still shown, when the file is unsupported,
// has errors or holds no meets; only a readable file with meets replaces the current one. Callers
// passing showNameInCaption also get the name in the caption, the folder remembered and the file
// added to the recent list.
bool TfrmView::OpenResultFile(const QString& fileName, bool showNameInCaption) {
  frame::ui::TBusyCursor busy;
  const std::string file = fileName.toStdString();
  // The meet shown stays until the new file has been read: a file that cannot be shown closes
  // nothing.
  const auto encoding = frame::settings::ReadImportEncoding(frame::ProgramIni());
  // Every reader tells how far it has come; the status bar shows it while the file is read.
  auto progress = [this](int percent) {
    // repaint draws the text at once, so the percentage shows while this call is still reading the
    // file.
    ShowProgress(Q(frame::Language().FormatText('S', 41, {percent})));
    statusBar()->repaint();
  };
  // The reader gets the name of the encoding chosen in the program settings, together with the
  // progress callback.
  imp::TOpenOutcome outcome = imp::OpenResultDocument(file, {std::string(qb::TextEncodingName(encoding)), progress});
  statusBar()->clearMessage();
  if (outcome.kind == imp::TOpenOutcome::Kind::Unsupported) {
    Say(TMessageKind::Warning, Q(frame::Language().GetText('V', 32)));
    return false;
  }
  if (outcome.kind == imp::TOpenOutcome::Kind::Errors) {
    Say(TMessageKind::Warning,
        Q(app::ErrorListMessage(frame::Language().GetText('V', 9), outcome.document->GetErrors())));
    return false;
  }
  if (outcome.kind == imp::TOpenOutcome::Kind::NoMeets) {
    Say(TMessageKind::Warning, Q(frame::Language().GetText('V', 4)));
    return false;
  }
  // Only here is the old document closed, which empties the box, trees and lists before they are
  // filled from the new one.
  CloseDocument();
  sourceFile_ = app::FullFileName(file);
  document_ = outcome.document;

  SetCaptionFile(showNameInCaption ? Q(sourceFile_) : QString());
  EnableTaggedActions(1, true);
  Action("ActOpenInEditor")->setEnabled(false);
  // The box gets one item per meet, in the document's order, which CurrentMeet relies on to map an
  // index back to a meet.
  auto meets = document_->GetMeets();
  for (const auto& meet : *meets)
    cbxCompetitions_->addItem(Q(app::CompetitionItemText(meet->GetName(), meet->GetCity(), meet->GetCourseName())));
  if (cbxCompetitions_->count() > 0) {
    cbxCompetitions_->setCurrentIndex(0);
    CbxCompetitionsChange();
  }
  // With one meet there is nothing to choose, so the box is read-only and focus goes to the tree
  // of the participants page when it is current, else to the events tree.
  cbxCompetitions_->SetReadOnly(cbxCompetitions_->count() < 2);
  if (!cbxCompetitions_->IsReadOnly())
    cbxCompetitions_->setFocus();
  else if (pgcMain_->currentWidget() == participantsPage_)
    participantsPage_->Tree()->setFocus();
  else
    eventsPage_->Tree()->setFocus();

  if (showNameInCaption) {
    // Kept with a trailing slash as the start folder of the next open dialog.
    lastOpenedFolder_ = QFileInfo(Q(sourceFile_)).absolutePath() + "/";
    recentFiles_.Add(sourceFile_);
    recentFiles_.Save(frame::ProgramIni());
    RebuildRecentMenu();
  }
  return true;
}

// The order leaves nothing pointing at the old meet: dialogs first, then the box, so CurrentMeet
// turns null, then both trees emptied and both lists cleared through their change handlers, which
// also forget the current event and athlete.
void TfrmView::CloseDocument() {
  CloseFindDialog();
  CloseCheckDialog();
  SetCaptionFile({});
  cbxCompetitions_->clear();
  cbxCompetitions_->SetReadOnly(false);
  eventsPage_->FillTree({}, images_);
  TrvEventsChange(nullptr);
  trvClubsChange(nullptr);
  participantsPage_->FillTree({}, images_);
  EnableTaggedActions(1, false);
  EnableTaggedActions(2, false);
  Action("ActCompetitionInfo")->setEnabled(false);
  // Lets the emptied window repaint without taking user input in between.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Null when there is no document, no item chosen in the box, or no meets list.
std::shared_ptr<const lnx::IQbLenexMeet> TfrmView::CurrentMeet() const {
  if (!document_ || cbxCompetitions_->currentIndex() < 0) return nullptr;
  auto meets = document_->GetMeets();
  return meets ? meets->GetItem(cbxCompetitions_->currentIndex()) : nullptr;
}

void TfrmView::SetCaptionFile(const QString& fullFileName) {
  setWindowTitle(Q(app::CaptionText(frame::ui::ApplicationTitle().toStdString(), fullFileName.toStdString())));
}

void TfrmView::CbxCompetitionsChange() {
  bool selected = cbxCompetitions_->currentIndex() >= 0;
  // Competition information is offered only with a meet chosen and when its action is built.
  Action("ActCompetitionInfo")->setEnabled(selected && IsBuilt(Action("ActCompetitionInfo")));
  CloseCheckDialog();  // its findings are the other meet's
  // After the box is cleared the index is -1 and neither tree is filled.
  if (selected) {
    frame::ui::TBusyCursor busy;
    FillEventsTree();
    FillClubsTree();
    // The lists of the old meet go with its trees.
    TrvEventsChange(nullptr);
    trvClubsChange(nullptr);
  }
  statusBar()->clearMessage();
}

void TfrmView::ShowProgress(const QString& text) {
  statusBar()->showMessage(text);
  // The start-up screen mirrors the text only while FormShow opens the file given on the command
  // line.
  if (loadingAtStart_ && startScreen_) startScreen_->SetProgressText(text);
}

void TfrmView::ApplyLanguage() {
  frame::TLanguage& language = frame::Language();
  app::LoadLegacyTexts();
  LoadHelpText(CurrentHelpCode(), false);
  // Columns not named in a page's list keep the titles they already have.
  auto setTitles = [](TListPage* page, const std::vector<std::pair<int, std::string>>& titles) {
    for (const auto& [column, title] : titles) page->SetColumnTitle(column, Q(title));
  };
  setTitles(eventsPage_,
            {{0, language.GetText('V', 28)}, {1, language.GetText('V', 29)}, {2, language.GetText('V', 30)}});
  setTitles(participantsPage_, {{0, language.GetText('S', 18)},
                                {1, language.GetText('S', 16)},
                                {2, language.GetText('V', 31)},
                                {4, language.GetText('V', 28)}});
  // Without a document or a current meet, only the help and the column titles change.
  if (!document_ || !CurrentMeet()) return;
  // The competitions, trees and lists speak the new language: the box's texts are made again,
  // the trees filled again and the lists drawn again, the user staying where he was.
  auto meets = document_->GetMeets();
  // Bounded by both counts, so a box and a meet list of different lengths never index past either.
  for (int i = 0; i < cbxCompetitions_->count() && i < meets->GetCount(); ++i) {
    auto meet = meets->GetItem(i);
    cbxCompetitions_->setItemText(i,
                                  Q(app::CompetitionItemText(meet->GetName(), meet->GetCity(), meet->GetCourseName())));
  }
  // The places are taken before the trees are refilled and given back after, since refilling loses
  // them.
  const TListPagePlace events = eventsPage_->Place();
  const TListPagePlace clubs = participantsPage_->Place();
  FillEventsTree();
  FillClubsTree();
  statusBar()->clearMessage();
  eventsPage_->ReturnTo(events);
  participantsPage_->ReturnTo(clubs);
  if (checkDialog_ && checkDialog_->isVisible()) FillCheckDialog(checkDialog_->Findings());
}

// Fails on a file that cannot be read or is empty and warns only when report is true; the help
// shown stays as it was.
bool TfrmView::LoadHelpText(const QString& code, bool report) {
  std::string html;
  if (!qb::ReadWholeFile(frame::TLanguage::HelpFileIn(frame::DataFolder(), code.toStdString()), html) || html.empty()) {
    if (report) Say(TMessageKind::Warning, Q(frame::Language().GetText('G', 138)));
    return false;
  }
  memHelp_->setHtml(Q(html));
  return true;
}

void TfrmView::FormShow() {
  SetCaptionFile({});
  // A first argument that does not start with '$' is taken as a file to open at start.
  if (!arguments_.isEmpty() && !arguments_.first().startsWith('$')) {
    loadingAtStart_ = true;
    if (startScreen_)
      startScreen_->SetProgressText(Q(frame::Language().Texts().LookupText("#QB.LoadingFile")) + " " +
                                    arguments_.first());
    OpenResultFile(arguments_.first(), true);
    loadingAtStart_ = false;
    if (startScreen_) startScreen_->SetProgressText({});
  }
  frame::TVntIniFile& ini = frame::ProgramIni();
  if (frame::settings::ReadAskRegExtension(ini)) {
    if (Say(TMessageKind::Question, Q(frame::Language().GetText('V', 7))) == TMessageAnswer::Yes)
      ActRegisterExtExecute();
    // The question comes once: the setting is switched off whatever the answer.
    frame::settings::WriteAskRegExtension(ini, false);
  }
  if (startScreen_) startScreen_->MainWindowUp();
  // The start-up cursor of the program ends here.
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

QString TfrmView::FileDialogFilter() const {
  QStringList filters;
  for (const std::string& line : imp::OpenDialogFilters(frame::Language().Texts())) filters << Q(line);
  // Qt's file dialogs take their filters joined by double semicolons.
  return filters.join(";;");
}

void TfrmView::ActLoadFileExecute() {
  // The folder of the last file opened wins over the open path of the saved layout.
  QString start = !lastOpenedFolder_.isEmpty() ? lastOpenedFolder_ : Q(layout_.openPath);
  // The dialog's title is the action's text without its mnemonic ampersand and trailing dots.
  QString file = QFileDialog::getOpenFileName(this, Action("ActLoadFile")->text().remove('&').remove("..."), start,
                                              FileDialogFilter());
  if (!file.isEmpty()) OpenResultFile(file, true);
}

void TfrmView::ActFileInfoExecute() {
  if (!document_) return;
  Say(TMessageKind::Plain, Q(document_->GetConstructorName() + " " + document_->GetConstructorVersion()));
}

void TfrmView::ActRegisterExtExecute() {
  std::string program = QCoreApplication::applicationFilePath().toStdString();
  std::string dataHome = app::UserDataHome();
  // The desktop tools run only when the association was written, but the message shows either way.
  if (app::WriteFileAssociation(dataHome, program)) app::RunDesktopDatabaseTools(dataHome);
  Say(TMessageKind::Plain, Q(frame::Language().GetText('V', 8)));
}

void TfrmView::ActSelectLanguageExecute() {
  frame::ui::TvntFLangSelect dialog(this, false);
  dialog.exec();
}

void TfrmView::ActInfoExecute() {
  TVntFVantorScreen about(this, TVntFVantorScreen::Mode::About);
  about.exec();
}

void TfrmView::ActShowHelpExecute() {
  // The help of the current language, also after the page's buttons showed the other one.
  LoadHelpText(CurrentHelpCode(), true);
  pgcMain_->setCurrentWidget(shtHelp_);
}

}  // namespace lapscope::ui
