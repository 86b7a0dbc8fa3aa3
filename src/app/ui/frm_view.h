// TfrmView: the viewer's main window. Tool bar with the competitions box, menus, banner, the
// events, participants and (hidden) help pages, status bar; opening a result file of any kind
// into one document and closing it. The trees and lists of the pages are filled by their pages.
#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/check/check_document.h"
#include "app/flag_map.h"
#include "app/recent_files.h"
#include "frame/settings/lapscope_settings.h"
#include "frame/ui/vnt_messages.h"
#include "lenex/model/qb_lenex_intf.h"
#include "report/app_reports/lapscope_drucken.h"

class QAction;
class QMenu;
class QTabWidget;
class QTextBrowser;
class QToolBar;
class QTreeWidgetItem;
class QVBoxLayout;

namespace frame::ui {
class TVntActionList;
class TVntForm;
}  // namespace frame::ui

namespace lapscope::ui {

class TListPage;
struct TListPageDesign;
class TVntComboBox;
class TVntFVantorScreen;
class TVntFindDialog;
class TVntCheckDialog;

// False for the actions whose dialogs come with later parts of the program (never enabled).
bool IsBuilt(const QAction* action);

// The address of the product page the banner opens.
inline constexpr const char* kProductPage = "https://lapscope.example.org/";

class TfrmView : public QMainWindow {
  Q_OBJECT
 public:
  // arguments: the command-line arguments after the program name.
  explicit TfrmView(QStringList arguments, QWidget* parent = nullptr);
  ~TfrmView() override;

  // The start-up screen that shows the progress of a file named on the command line.
  void SetStartScreen(TVntFVantorScreen* screen) { startScreen_ = screen; }

  // Opens a result file of any supported type; false when nothing was shown.
  bool OpenResultFile(const QString& fileName, bool showNameInCaption);
  void CloseDocument();
  std::shared_ptr<const lnx::IQbLenexMeet> CurrentMeet() const;
  lnx::TQbLenexPtr Document() const { return document_; }
  void SetCaptionFile(const QString& fullFileName);
  void UpdateListActions();
  void ApplyLanguage();
  // Loads lapscope<code>.html into the help page; with report, a failure shows G.138.
  bool LoadHelpText(const QString& code, bool report);
  // The progress text of the pages: the status bar, and the start-up screen while loading at start.
  void ShowProgress(const QString& text);

  // The handlers of the actions and controls, by their names.
  void FormShow();
  void ActionList1Update();
  void CbxCompetitionsChange();
  void PgcMainChange();
  void ActLoadFileExecute();
  // The download dialog, then the downloaded file without its name in the caption (frm_view_download.cpp).
  void ActDownloadExecute();
  void ActFileInfoExecute();
  void ActRegisterExtExecute();
  void ActSelectLanguageExecute();
  void ActInfoExecute();
  void ActShowHelpExecute();
  // Puts the shown list of the active page on the clipboard as tab-separated text (frm_view_copy.cpp).
  void actCopyExecute();
  // That text: the current event (or age group) on the events page, the current athlete on the
  // participants page, with the page's two boxes; empty otherwise.
  std::string CopyText() const;
  // What the shown list prints and copies: the selection of the active page with its two boxes.
  report::TPrintSelection CurrentSelection() const;
  // The print dialog over the shown list, and over the club statistics (frm_view_print.cpp).
  void ActPrintExecute();
  void ActClubStatsExecute();
  void ImgVantorClick();
  // The find dialog and the competition information (frm_view_search.cpp). FindDialog1Find is
  // one search step on the active page; false when it found nothing (V.27 was shown).
  void actSearchExecute();
  bool FindDialog1Find();
  void FindDialog1Close();
  void ActCompetitionInfoExecute();
  // Writes the open document as LENEX 3 under a name the user chooses (frm_view_save.cpp).
  void ActSaveLenex3Execute();
  // Asks for the name to save under (title, suggested name, filter); the save dialog unless
  // replaced (tests). Empty: cancelled.
  using TAskSaveName = std::function<QString(const QString&, const QString&, const QString&)>;
  void SetAskSaveName(TAskSaveName ask) { askSaveName_ = std::move(ask); }
  TVntFindDialog* FindDialog() const { return findDialog_; }
  // The file check (frm_view_check.cpp): checks the current meet and shows the findings in the
  // check dialog; a finding chosen there is shown on its page (its event or age group with the
  // result's row, else its athlete or relay).
  void ActCheckFileExecute();
  void CheckDialogChoose(int finding);
  TVntCheckDialog* CheckDialog() const { return checkDialog_; }

  // The events page (frm_view_events.cpp) and the participants page (frm_view_clubs.cpp): their
  // trees and the lists of their current nodes.
  void FillEventsTree();
  void TrvEventsChange(QTreeWidgetItem* node);
  void FillClubsTree();
  void trvClubsChange(QTreeWidgetItem* node);
  // The row of the events list to highlight and scroll to with the next drawing (-1: none).
  void SetFoundRow(int row) { foundRow_ = row; }
  std::shared_ptr<const lnx::IQbLenexEvent> CurrentEvent() const { return currentEvent_; }
  std::shared_ptr<const lnx::IQbLenexAgeGroup> CurrentAgeGroup() const { return currentAgeGroup_; }
  std::shared_ptr<const lnx::IQbLenexAthlete> CurrentAthlete() const { return currentAthlete_; }
  bool ResultsMode() const { return resultsMode_; }

  frame::ui::TVntActionList* Actions() const { return actionList_; }
  QAction* Action(const char* name) const;
  TVntComboBox* Competitions() const { return cbxCompetitions_; }
  QTabWidget* Pages() const { return pgcMain_; }
  TListPage* EventsPage() const { return eventsPage_; }
  TListPage* ParticipantsPage() const { return participantsPage_; }
  QTextBrowser* HelpText() const { return memHelp_; }
  const app::TFlagMap& FlagMap() const { return flagMap_; }
  // The image list: tool bar glyphs and tree icons first, then one flag per code of the flag map.
  const std::vector<QPixmap>& Images() const { return images_; }
  const app::TRecentFiles& RecentFiles() const { return recentFiles_; }
  bool LoadingAtStart() const { return loadingAtStart_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions();
  void CreateMenusAndToolBar();
  void CreateBanner(QWidget* parent, QVBoxLayout* layout);
  void CreatePages();
  TListPage* AddListPage(const TListPageDesign& design);
  // Runs a list rebuild with the window's updates locked, and the shared ending of both pages.
  void BeginListUpdate();
  void EndListUpdate(TListPage* page);
  void CreateHelpPage();
  void FormCreate();
  void FormDestroy();
  void FillImageList();
  void EnableTaggedActions(int tag, bool enabled);
  // Takes the find dialog's position into the layout that is stored at the end.
  void RememberFindDialogPosition();
  void CloseFindDialog();
  // The selection of a found node: an events node drawn at once with the row highlighted, a
  // participants node drawn by the page's delayed change.
  void SelectEventsNode(QTreeWidgetItem* item, int row);
  void SelectParticipantsNode(QTreeWidgetItem* item);
  // The check dialog's list over the current trees (again after the trees changed language).
  void FillCheckDialog(std::vector<app::TCheckFinding> findings);
  void CloseCheckDialog();
  void RebuildRecentMenu();
  void SelectNextPage(int step);
  QString FileDialogFilter() const;
  // A message of this window (see vnt_messages.h).
  frame::ui::TMessageAnswer Say(frame::ui::TMessageKind kind, const QString& text);

  QStringList arguments_;
  frame::ui::TVntForm* vntForm_ = nullptr;
  frame::ui::TVntActionList* actionList_ = nullptr;
  TVntFVantorScreen* startScreen_ = nullptr;
  QToolBar* toolBar1_ = nullptr;
  TVntComboBox* cbxCompetitions_ = nullptr;
  QMenu* mnuFile_ = nullptr;
  QAction* recentSeparator_ = nullptr;
  std::vector<QAction*> recentActions_;
  QTabWidget* pgcMain_ = nullptr;
  TListPage* eventsPage_ = nullptr;
  TListPage* participantsPage_ = nullptr;
  QWidget* shtHelp_ = nullptr;
  QTextBrowser* memHelp_ = nullptr;
  int listUpdateDepth_ = 0;

  std::shared_ptr<const lnx::IQbLenexEvent> currentEvent_;
  std::shared_ptr<const lnx::IQbLenexAgeGroup> currentAgeGroup_;
  std::shared_ptr<const lnx::IQbLenexAthlete> currentAthlete_;
  bool resultsMode_ = false;
  int foundRow_ = -1;
  int savedFoundRow_ = -1;
  TVntFindDialog* findDialog_ = nullptr;
  TVntCheckDialog* checkDialog_ = nullptr;

  lnx::TQbLenexPtr document_;
  std::string sourceFile_;
  TAskSaveName askSaveName_;
  frame::settings::TMainLayout layout_;
  QString lastOpenedFolder_;
  app::TFlagMap flagMap_;
  std::vector<QPixmap> images_;
  app::TRecentFiles recentFiles_;
  bool loadingAtStart_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace lapscope::ui
