// TfrmView: the action list, the menus and the tool bar.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <array>

#include "app/ui/frm_settings.h"
#include "app/ui/frm_view.h"
#include "app/ui/vnt_combo_box.h"
#include "frame/ui/vnt_action_list.h"

namespace lapscope::ui {

namespace {
// Actions whose dialogs and reports come with later parts of the program: present, never enabled.
constexpr std::array<const char*, 0> kNotBuilt{};
// The property that marks an action as unbuilt. An action without it reads as false, and so counts
// as built.
const char* const kNotBuiltProperty = "vntNotBuilt";
}  // namespace

// An unset property converts to false, so every action counts as built unless it was marked.
bool IsBuilt(const QAction* action) { return !action->property(kNotBuiltProperty).toBool(); }

void TfrmView::CreateActions() {
  actionList_ = new frame::ui::TVntActionList(this);
  actionList_->setObjectName("ActionList1");
  auto& a = *actionList_;
  const QKeySequence none;
  // The fourth argument of Add is the tag that EnableTaggedActions switches by: 1 follows the open
  // document, 2 the shown list. Actions without a tag are never switched by it.
  a.Add("ActLoadFile", QString::fromUtf8("Öffnen..."), QKeySequence(Qt::CTRL | Qt::Key_O));
  a.Add("ActDownload", "Download...", QKeySequence(Qt::CTRL | Qt::Key_D));
  a.Add("ActClose", "Schliessen...", none, 1);
  a.Add("ActSaveLenex3", "Als LENEX 3 speichern...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), 1);
  a.Add("ActCompetitionInfo", "Angaben zu Veranstaltung");
  a.Add("ActFileInfo", "Eigenschaften", QKeySequence(Qt::CTRL | Qt::Key_I), 1);
  a.Add("ActCheckFile", QString::fromUtf8("Datei prüfen..."), none, 1);
  a.Add("ActPrint", "Drucken...", QKeySequence(Qt::CTRL | Qt::Key_P), 2);
  a.Add("ActOpenInEditor", "In Scribra bearbeiten", none, 1);
  a.Add("ActSelectLanguage", QString::fromUtf8("Sprache wählen"));
  a.Add("ActSettings", "Einstellungen...");
  a.Add("ActRegisterExt", "Erweiterung  .LXF / .LEF registrieren");
  a.Add("ActTerminate", "Beenden");
  a.Add("actSearch", "Suchen...", QKeySequence(Qt::CTRL | Qt::Key_F), 1);
  a.Add("actCopy", "Kopieren...", QKeySequence(Qt::CTRL | Qt::Key_C), 2);
  a.Add("ActClubStats", "Teilnehmende Vereine", none, 1);
  a.Add("ActInfo", QString::fromUtf8("Über Lapscope"));
  a.Add("ActShowHelp", "Hilfe anzeigen", QKeySequence(Qt::Key_F1));

  for (const char* name : kNotBuilt) Action(name)->setProperty(kNotBuiltProperty, true);
  for (QAction* action : a.Actions()) {
    // Tag 1 and 2 wait for a document or a list; the unbuilt ones stay off.
    if (frame::ui::TVntActionList::Tag(action) != 0 || !IsBuilt(action)) action->setEnabled(false);
    addAction(action);  // shortcuts work while the menus are closed
  }
  // Hidden until FormCreate finds the companion editor.
  Action("ActOpenInEditor")->setVisible(false);

  // QIcon::fromTheme returns the style's icon when the theme lacks the name, so every listed
  // action gets a glyph even without an icon theme. FillImageList reads five of these icons.
  QStyle* s = style();
  Action("ActLoadFile")->setIcon(QIcon::fromTheme("document-open", s->standardIcon(QStyle::SP_DialogOpenButton)));
  Action("ActDownload")->setIcon(QIcon::fromTheme("go-down", s->standardIcon(QStyle::SP_ArrowDown)));
  Action("ActClose")->setIcon(QIcon::fromTheme("document-close", s->standardIcon(QStyle::SP_DialogCloseButton)));
  Action("ActSaveLenex3")->setIcon(QIcon::fromTheme("document-save-as", s->standardIcon(QStyle::SP_DialogSaveButton)));
  Action("ActCompetitionInfo")
      ->setIcon(QIcon::fromTheme("help-about", s->standardIcon(QStyle::SP_MessageBoxInformation)));
  Action("ActFileInfo")
      ->setIcon(QIcon::fromTheme("document-properties", s->standardIcon(QStyle::SP_FileDialogInfoView)));
  Action("ActCheckFile")->setIcon(QIcon::fromTheme("dialog-warning", s->standardIcon(QStyle::SP_MessageBoxWarning)));
  Action("ActPrint")->setIcon(QIcon::fromTheme("document-print", s->standardIcon(QStyle::SP_FileDialogDetailedView)));
  Action("actSearch")->setIcon(QIcon::fromTheme("edit-find", s->standardIcon(QStyle::SP_FileDialogContentsView)));
  Action("actCopy")->setIcon(QIcon::fromTheme("edit-copy", s->standardIcon(QStyle::SP_FileLinkIcon)));
  Action("ActOpenInEditor")->setIcon(QIcon::fromTheme("document-edit", s->standardIcon(QStyle::SP_FileIcon)));
  Action("ActTerminate")->setIcon(QIcon::fromTheme("application-exit", s->standardIcon(QStyle::SP_DialogCloseButton)));
  // The quit role lets Qt move this entry to the application menu on macOS.
  Action("ActTerminate")->setMenuRole(QAction::QuitRole);

  connect(Action("ActLoadFile"), &QAction::triggered, this, &TfrmView::ActLoadFileExecute);
  connect(Action("ActDownload"), &QAction::triggered, this, &TfrmView::ActDownloadExecute);
  connect(Action("ActClose"), &QAction::triggered, this, &TfrmView::CloseDocument);
  connect(Action("ActSaveLenex3"), &QAction::triggered, this, &TfrmView::ActSaveLenex3Execute);
  connect(Action("ActFileInfo"), &QAction::triggered, this, &TfrmView::ActFileInfoExecute);
  connect(Action("ActCheckFile"), &QAction::triggered, this, &TfrmView::ActCheckFileExecute);
  connect(Action("ActSelectLanguage"), &QAction::triggered, this, &TfrmView::ActSelectLanguageExecute);
  // The settings dialog lives on the stack. exec() blocks until it closes, and the dialog is
  // destroyed when the lambda returns.
  connect(Action("ActSettings"), &QAction::triggered, this, [this] { TfrmSettings(this).exec(); });
  connect(Action("ActRegisterExt"), &QAction::triggered, this, &TfrmView::ActRegisterExtExecute);
  // Exit closes the window through closeEvent, so the layout is saved as on any other close.
  connect(Action("ActTerminate"), &QAction::triggered, this, &QWidget::close);
  connect(Action("ActInfo"), &QAction::triggered, this, &TfrmView::ActInfoExecute);
  connect(Action("actCopy"), &QAction::triggered, this, &TfrmView::actCopyExecute);
  connect(Action("ActPrint"), &QAction::triggered, this, &TfrmView::ActPrintExecute);
  connect(Action("ActClubStats"), &QAction::triggered, this, &TfrmView::ActClubStatsExecute);
  connect(Action("ActShowHelp"), &QAction::triggered, this, &TfrmView::ActShowHelpExecute);
  connect(Action("actSearch"), &QAction::triggered, this, &TfrmView::actSearchExecute);
  connect(Action("ActCompetitionInfo"), &QAction::triggered, this, &TfrmView::ActCompetitionInfoExecute);
}

// Every name used with Action must match one given to Add in CreateActions.
QAction* TfrmView::Action(const char* name) const { return actionList_->Find(QString::fromLatin1(name)); }

void TfrmView::CreateMenusAndToolBar() {
  // Each menu gets an object name as well as its title.
  auto menu = [this](const char* name, const QString& title) {
    QMenu* m = menuBar()->addMenu(title);
    m->setObjectName(name);
    return m;
  };
  mnuFile_ = menu("mnuFile", "&Datei");
  for (const char* name :
       {"ActLoadFile", "ActDownload", "ActClose", "ActSaveLenex3", "ActCompetitionInfo", "ActFileInfo",
        "ActCheckFile"})
    mnuFile_->addAction(Action(name));
  mnuFile_->addSeparator();
  for (const char* name : {"ActPrint", "ActOpenInEditor", "ActSelectLanguage", "ActSettings", "ActRegisterExt"})
    mnuFile_->addAction(Action(name));
  // RebuildRecentMenu puts the recent files right after this separator; the next separator stays
  // between them and Exit.
  recentSeparator_ = mnuFile_->addSeparator();
  mnuFile_->addSeparator();
  mnuFile_->addAction(Action("ActTerminate"));

  QMenu* edit = menu("mnuEdit", "&Bearbeiten");
  edit->addAction(Action("actSearch"));
  edit->addAction(Action("actCopy"));
  menu("mnuReports", "Auswertungen")->addAction(Action("ActClubStats"));
  QMenu* help = menu("mnuHelp", "&Hilfe");
  help->addAction(Action("ActInfo"));
  help->addSeparator();
  help->addAction(Action("ActShowHelp"));

  toolBar1_ = addToolBar("ToolBar1");
  toolBar1_->setObjectName("ToolBar1");
  // The tool bar can neither be moved nor floated, and hiding its toggle action removes the menu
  // entry that would hide it.
  toolBar1_->setMovable(false);
  toolBar1_->setFloatable(false);
  toolBar1_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolBar1_->toggleViewAction()->setVisible(false);
  // The buttons' tool tips are their actions' hints; they show also while another window is active.
  toolBar1_->setAttribute(Qt::WA_AlwaysShowToolTips);
  toolBar1_->addAction(Action("ActLoadFile"));
  toolBar1_->addAction(Action("ActDownload"));
  toolBar1_->addSeparator();
  for (const char* name :
       {"ActCompetitionInfo", "ActFileInfo", "ActCheckFile", "ActPrint", "actSearch", "actCopy", "ActOpenInEditor"})
    toolBar1_->addAction(Action(name));
  toolBar1_->addSeparator();
  // The competitions box is the last item on the tool bar, after the second separator.
  cbxCompetitions_ = new TVntComboBox(toolBar1_);
  cbxCompetitions_->setObjectName("CbxCompetitions");
  // The box always takes the rest of the tool bar's width.
  cbxCompetitions_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The width follows a minimum of 20 characters plus the icon, not the longest item, so long
  // competition names do not widen the box.
  cbxCompetitions_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cbxCompetitions_->setMinimumContentsLength(20);
  toolBar1_->addWidget(cbxCompetitions_);
  // activated fires only on the user's choice, not on setCurrentIndex, so filling the box in code
  // does not call CbxCompetitionsChange.
  connect(cbxCompetitions_, &QComboBox::activated, this, [this] { CbxCompetitionsChange(); });
}

// Actions with another tag are left as they are. An unbuilt action stays off even when enabled is
// true.
void TfrmView::EnableTaggedActions(int tag, bool enabled) {
  for (QAction* action : actionList_->Actions())
    if (frame::ui::TVntActionList::Tag(action) == tag) action->setEnabled(enabled && IsBuilt(action));
}

// The old entries are removed from the menu and deleted only after control returns to the event
// loop.
void TfrmView::RebuildRecentMenu() {
  for (QAction* action : recentActions_) {
    mnuFile_->removeAction(action);
    action->deleteLater();
  }
  recentActions_.clear();
  QAction* before = nullptr;
  // The entries go between the separator above the exit and the one after the last group.
  const QList<QAction*> items = mnuFile_->actions();
  int at = items.indexOf(recentSeparator_);
  // Without the separator, or with nothing after it, before stays null and insertAction appends
  // the entries at the end of the menu.
  if (at >= 0 && at + 1 < items.size()) before = items[at + 1];
  int number = 1;
  for (const std::string& file : recentFiles_.Files()) {
    QString name = QString::fromStdString(file);
    // Captions count from 1 and give the keyboard accelerators, while object names count from 0:
    // the first file gets "&1  " before its name and the name ActRecent0.
    auto* action = new QAction(QStringLiteral("&%1  %2").arg(number).arg(name), this);
    action->setObjectName(QStringLiteral("ActRecent%1").arg(number - 1));
    action->setStatusTip(name);
    // The file name is captured by value, so each entry opens its own file, with the name shown in
    // the caption.
    connect(action, &QAction::triggered, this, [this, name] { OpenResultFile(name, true); });
    mnuFile_->insertAction(before, action);
    recentActions_.push_back(action);
    ++number;
  }
  // The separator shows only when at least one recent file is listed.
  recentSeparator_->setVisible(!recentActions_.empty());
}

}  // namespace lapscope::ui
