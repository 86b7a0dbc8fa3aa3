// TfrmView: construction, pages, layout persistence and the window's own events.
#include "app/ui/frm_view.h"

#include <QAction>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "app/legacy_texts.h"
#include "app/ui/list_page.h"
#include "app/ui/vantor_screen.h"
#include "app/ui/vnt_combo_box.h"
#include "app/viewer_texts.h"
#include "frame/app_folders.h"
#include "frame/language/language_manager.h"
#include "frame/settings/settings_store.h"
#include "frame/ui/flag_pictures.h"
#include "frame/ui/vnt_action_list.h"
#include "frame/ui/vnt_form.h"
#include "frame/ui/vnt_help.h"

namespace lapscope::ui {

namespace {
// Gives a label the pointing-hand cursor so that it looks clickable. The clicks themselves are
// handled elsewhere: by the window's event filter for the picture, which matches the object name
// given here, and by the link signal for the text.
QLabel* ClickableLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

// A small picture of the tree icons: a coloured disc with a letter.
QPixmap TreeIcon(const QColor& color, const QString& letter) {
  // The pixmap starts transparent so only the disc shows. The 14-pixel disc at (1,1) leaves a
  // one-pixel margin on each side, and the letter is centred on the full 16x16 square. An empty
  // letter draws the bare disc.
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawEllipse(QRectF(1, 1, 14, 14));
  QFont font = p.font();
  font.setPixelSize(10);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letter);
  return picture;
}
}  // namespace

// The order of steps matters. Actions must exist before the menus and tool bar take them, and
// pages must exist before FormCreate restores the stored layout into them. The TVntForm is created
// once the widgets are in place, and its Loaded() call comes only after FormCreate.
TfrmView::TfrmView(QStringList arguments, QWidget* parent) : QMainWindow(parent), arguments_(std::move(arguments)) {
  setObjectName("frmView");
  setWindowIcon(ProgramIcon());
  setAcceptDrops(true);
  CreateActions();
  CreateMenusAndToolBar();

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  CreateBanner(central, column);
  CreatePages();
  // Stretch factor 1 gives the tab widget all the height the banner leaves.
  column->addWidget(pgcMain_, 1);
  setCentralWidget(central);
  statusBar()->setObjectName("StatusBar1");

  // Ctrl+Tab and Ctrl+Shift+Tab step through the visible pages wherever the focus is.
  auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
  // With the window context the shortcut fires while any widget of this window has the focus, not
  // only the tab bar.
  next->setContext(Qt::WindowShortcut);
  connect(next, &QShortcut::activated, this, [this] { SelectNextPage(1); });
  // Qt delivers Shift+Tab as Key_Backtab, so the backward sequence names Backtab together with
  // Shift.
  auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
  previous->setContext(Qt::WindowShortcut);
  connect(previous, &QShortcut::activated, this, [this] { SelectNextPage(-1); });

  // 800 x 456 client pixels by default.
  resize(800, 456 + menuBar()->sizeHint().height() + toolBar1_->sizeHint().height() + statusBar()->sizeHint().height());
  // This minimum covers the whole window, including the menu bar, tool bar and status bar; the
  // width has no minimum here.
  setMinimumHeight(250);

  vntForm_ = new frame::ui::TVntForm(this, {"TfrmView"}, true);
  vntForm_->SetHelpKey(false);  // F1 is ActShowHelp's key here
  FormCreate();
  vntForm_->Loaded();
  // Called with an empty name because no document is open yet.
  SetCaptionFile({});
}

// FormDestroy has usually already run from closeEvent; its destroyed_ guard makes this second call
// do nothing. Clearing the language callback keeps a later language change from reaching a deleted
// window.
TfrmView::~TfrmView() {
  FormDestroy();
  frame::Language().ClearChangeCallback(this);
}

void TfrmView::CreateBanner(QWidget* parent, QVBoxLayout* layout) {
  auto* banner = new QWidget(parent);
  banner->setObjectName("PnlBanner");
  // A plain QWidget paints its palette's Window colour only with auto-fill on; without it the blue
  // below would not show.
  banner->setAutoFillBackground(true);
  QPalette palette = banner->palette();
  palette.setColor(QPalette::Window, QColor(0, 92, 170));
  banner->setPalette(palette);
  auto* row = new QHBoxLayout(banner);
  // Only the right margin is set, so the picture sits flush left and the link keeps 8 pixels from
  // the right edge.
  row->setContentsMargins(0, 0, 8, 0);
  QLabel* image = ClickableLabel(banner, "ImgVantor");
  image->setPixmap(BannerPicture(220, 40));
  image->setToolTip(kProductPage);
  QLabel* link = ClickableLabel(banner, "LblVantor");
  link->setText(QStringLiteral("<a href=\"%1\" style=\"color:white\">lapscope.example.org</a>").arg(kProductPage));
  link->setTextFormat(Qt::RichText);
  // The label does not open the link itself. linkActivated goes to ImgVantorClick, so the picture
  // and the link open the address through the same method.
  link->setOpenExternalLinks(false);
  connect(link, &QLabel::linkActivated, this, [this] { ImgVantorClick(); });
  // A QLabel has no click signal, so the window filters the picture's events; eventFilter
  // recognises it by the object name "ImgVantor".
  image->installEventFilter(this);
  row->addWidget(image);
  row->addStretch(1);
  row->addWidget(link);
  layout->addWidget(banner);
}

// Each page is appended as the next tab, so the call order in CreatePages fixes the tab order:
// events 0, participants 1, help 2.
TListPage* TfrmView::AddListPage(const TListPageDesign& design) {
  auto* page = new TListPage(pgcMain_, design);
  pgcMain_->addTab(page, QString::fromUtf8(design.caption));
  return page;
}

void TfrmView::CreatePages() {
  // Must exist before AddListPage, which adds its tabs to it.
  pgcMain_ = new QTabWidget(this);
  pgcMain_->setObjectName("PgcMain");
  eventsPage_ = AddListPage(EventsPageDesign());
  participantsPage_ = AddListPage(ParticipantsPageDesign());
  CreateHelpPage();
  // Each list page's switch button turns to the other list page.
  connect(eventsPage_->SwitchButton(), &QPushButton::clicked, this,
          [this] { pgcMain_->setCurrentWidget(participantsPage_); });
  connect(participantsPage_->SwitchButton(), &QPushButton::clicked, this,
          [this] { pgcMain_->setCurrentWidget(eventsPage_); });
  // Connected only after all tabs exist, so switching tabs while they are added does not reach
  // PgcMainChange. The first call comes from FormCreate's setCurrentIndex, and only when the
  // stored page is not 0.
  connect(pgcMain_, &QTabWidget::currentChanged, this, [this] { PgcMainChange(); });
}

// The help page is added last with its tab hidden; PgcMainChange shows the tab only while the page
// is current.
void TfrmView::CreateHelpPage() {
  shtHelp_ = new QWidget(pgcMain_);
  shtHelp_->setObjectName("shtHelp");
  auto* layout = new QVBoxLayout(shtHelp_);
  layout->setContentsMargins(2, 2, 2, 2);
  memHelp_ = new QTextBrowser(shtHelp_);
  memHelp_->setObjectName("memHelp");
  // Links in the help text open in the system's browser rather than inside the browser widget.
  memHelp_->setOpenExternalLinks(true);
  auto* buttons = new QHBoxLayout;
  auto* german = new QPushButton("Deutsch", shtHelp_);
  german->setObjectName("BtnGerman");
  auto* english = new QPushButton("English", shtHelp_);
  english->setObjectName("BtnEnglish");
  // These reloads pass report true, so a failure is shown to the user; the start-up load in
  // FormCreate passes false.
  connect(german, &QPushButton::clicked, this, [this] { LoadHelpText("de", true); });
  connect(english, &QPushButton::clicked, this, [this] { LoadHelpText("us", true); });
  buttons->addWidget(german);
  buttons->addWidget(english);
  buttons->addStretch(1);
  layout->addWidget(memHelp_, 1);
  layout->addLayout(buttons);
  int index = pgcMain_->addTab(shtHelp_, "Hilfe");
  pgcMain_->setTabVisible(index, false);
}

void TfrmView::FillImageList() {
  // Tool bar glyphs 0..4, tree icons at their fixed places (5 relay, 7 nation, 9 athlete,
  // 11 session, 12 event, 13 age group, 14 club), then the flags.
  images_.assign(15, QPixmap());
  const char* toolBar[] = {"ActLoadFile", "ActDownload", "ActFileInfo", "ActPrint", "actSearch"};
  // The glyphs are read from the action icons, so CreateActions must have set the icons before
  // this runs.
  for (int i = 0; i < 5; ++i) images_[static_cast<size_t>(i)] = Action(toolBar[i])->icon().pixmap(16, 16);
  images_[5] = TreeIcon(QColor(120, 60, 160), "R");
  // Slots 6, 8 and 10 are grey discs without a letter, lying between the lettered tree icons.
  images_[6] = TreeIcon(QColor(150, 150, 150), "");
  images_[7] = TreeIcon(QColor(80, 80, 80), "N");
  images_[8] = TreeIcon(QColor(150, 150, 150), "");
  images_[9] = TreeIcon(QColor(0, 120, 200), "A");
  images_[10] = TreeIcon(QColor(150, 150, 150), "");
  images_[11] = TreeIcon(QColor(0, 140, 90), "S");
  images_[12] = TreeIcon(QColor(220, 120, 0), "E");
  images_[13] = TreeIcon(QColor(200, 60, 60), "K");
  images_[14] = TreeIcon(QColor(0, 90, 150), "C");
  // Flags are appended after slot 14, and flagMap_ records each one's index: the first code gets
  // 15, the second 16, and so on.
  for (const std::string& code : app::FlagCodes()) {
    images_.push_back(frame::ui::FlagPicture(QString::fromStdString(code)));
    flagMap_.Add(code, static_cast<int>(images_.size()) - 1);
  }
}

void TfrmView::FormCreate() {
  // Registered with this window as the key; the destructor removes it with the same key.
  frame::Language().SetChangeCallback(this, [this] { ApplyLanguage(); });
  // F1 in every other form shows this window's help page.
  frame::ui::SetHelpFunction([window = QPointer<TfrmView>(this)](QWidget*) {
    if (window) window->ActShowHelpExecute();
  });
  FillImageList();

  frame::TVntIniFile& ini = frame::ProgramIni();
  layout_ = frame::settings::ReadMainLayout(ini, 0, 0);
  // The upper bound passed is count()-1, the help page's index, since that page is added last.
  pgcMain_->setCurrentIndex(frame::settings::StartPageIndex(layout_.activePage, pgcMain_->count() - 1));
  // Both pages get a tree width, column widths, split and only-valids flag; the participants page
  // takes the fields named clubs.
  eventsPage_->RestoreLayout({layout_.eventsTreeWidth,
                              {layout_.eventsHeader.begin(), layout_.eventsHeader.end()},
                              layout_.eventsSplit,
                              layout_.eventsOnlyValids});
  participantsPage_->RestoreLayout({layout_.clubsTreeWidth,
                                    {layout_.clubsHeader.begin(), layout_.clubsHeader.end()},
                                    layout_.clubsSplit,
                                    layout_.clubsOnlyValids});
  // The recent list must be loaded before RebuildRecentMenu turns it into menu entries.
  recentFiles_.Load(ini);
  RebuildRecentMenu();
  // The pages ask for a node's list through ListWanted: events go to TrvEventsChange, participants
  // to trvClubsChange.
  connect(eventsPage_, &TListPage::ListWanted, this, &TfrmView::TrvEventsChange);
  connect(participantsPage_, &TListPage::ListWanted, this, &TfrmView::trvClubsChange);

  LoadHelpText("us", false);
  ApplyLanguage();
  // CreateActions hid this action; it becomes visible only when the companion editor exists in the
  // executable's folder.
  Action("ActOpenInEditor")->setVisible(app::CompanionEditorExists(frame::ExecutableFolder()));
  // Tag 1 actions stay disabled until a document is open.
  EnableTaggedActions(1, false);
}

// Runs from closeEvent and again from the destructor. destroyed_ makes only the first call write
// the layout, while the widgets still exist.
void TfrmView::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  frame::TVntIniFile& ini = frame::ProgramIni();
  RememberFindDialogPosition();
  // Works on a copy of layout_, so fields not gathered here keep the values read at start-up.
  frame::settings::TMainLayout layout = layout_;
  // The stored open path changes only when a folder was opened during this run.
  if (!lastOpenedFolder_.isEmpty()) layout.openPath = lastOpenedFolder_.toStdString();
  layout.activePage = pgcMain_->currentIndex();
  // A tree pane the user closed keeps the stored width.
  TListPageLayout events = eventsPage_->CurrentLayout();
  if (events.treeWidth > 0) layout.eventsTreeWidth = events.treeWidth;
  // Copies exactly as many widths as the stored header holds, so sectionWidths must have at least
  // that many entries.
  std::copy_n(events.sectionWidths.begin(), layout.eventsHeader.size(), layout.eventsHeader.begin());
  layout.eventsSplit = events.split;
  layout.eventsOnlyValids = events.onlyValids;
  TListPageLayout clubs = participantsPage_->CurrentLayout();
  if (clubs.treeWidth > 0) layout.clubsTreeWidth = clubs.treeWidth;
  std::copy_n(clubs.sectionWidths.begin(), layout.clubsHeader.size(), layout.clubsHeader.begin());
  layout.clubsSplit = clubs.split;
  layout.clubsOnlyValids = clubs.onlyValids;
  frame::settings::WriteMainLayout(ini, layout);
}

void TfrmView::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // showEvent also comes when the window is shown again; shown_ makes FormShow run only on the
  // first showing.
  if (shown_) return;
  shown_ = true;
  // After the window has been painted once, so the user sees it while a file loads.
  QTimer::singleShot(0, this, [this] { FormShow(); });
}

void TfrmView::closeEvent(QCloseEvent* event) {
  // The window state is saved before FormDestroy writes the rest of the layout to the same
  // settings.
  vntForm_->SaveWindowState();
  FormDestroy();
  QMainWindow::closeEvent(event);
}

void TfrmView::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Only a drag whose first URL is a local file is accepted; any other drag is refused.
  if (!urls.isEmpty() && urls.first().isLocalFile()) event->acceptProposedAction();
}

void TfrmView::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  // Checked again at the drop. Only the first URL is used, and the others are ignored.
  if (urls.isEmpty() || !urls.first().isLocalFile()) return;
  event->acceptProposedAction();
  QString file = urls.first().toLocalFile();
  // The drop ends before the file is read, so the program it came from is not kept waiting.
  QTimer::singleShot(0, this, [this, file] { OpenResultFile(file, true); });
}

// Adding count before the modulo keeps the index from going negative: with 3 tabs and index 0,
// step -1 gives (0-1+3)%3 = 2. The loop tries at most count tabs. If no other tab is visible, it
// wraps back to the current one, and with no tabs it does nothing.
void TfrmView::SelectNextPage(int step) {
  int count = pgcMain_->count();
  int index = pgcMain_->currentIndex();
  for (int i = 0; i < count; ++i) {
    index = (index + step + count) % count;
    if (pgcMain_->isTabVisible(index)) {
      pgcMain_->setCurrentIndex(index);
      return;
    }
  }
}

void TfrmView::PgcMainChange() {
  // The help page's tab shows while the help is shown (a hidden current tab leaves a scrap of
  // its caption on the tab bar), and goes again when the user turns to another page.
  pgcMain_->setTabVisible(pgcMain_->indexOf(shtHelp_), pgcMain_->currentWidget() == shtHelp_);
  // The current event, age group and athlete stay with their page's list, which is still shown
  // when the user comes back to it; ActionList1Update asks for the one of the active page.
  UpdateListActions();
  ActionList1Update();
}

// The cast is made only after the page matched one of the two list pages. On the help page, tag 2
// actions go off and the focus moves to the help text.
void TfrmView::UpdateListActions() {
  bool enabled = false;
  QWidget* page = pgcMain_->currentWidget();
  if (page == eventsPage_ || page == participantsPage_) enabled = static_cast<TListPage*>(page)->ListShown();
  EnableTaggedActions(2, enabled);
  if (page == shtHelp_) memHelp_->setFocus();
}

void TfrmView::ActionList1Update() {
  // Print and copy follow the shown list: an event on the events page, an athlete on the
  // participants page (a relay's list has no print).
  QWidget* page = pgcMain_->currentWidget();
  // A list counts as shown only when its page's current item is set: the event on the events page,
  // the athlete on the participants page.
  bool listShown = (page == eventsPage_ && currentEvent_) || (page == participantsPage_ && currentAthlete_);
  // IsBuilt keeps unbuilt actions disabled even while a list is shown.
  Action("ActPrint")->setEnabled(listShown && IsBuilt(Action("ActPrint")));
  Action("actCopy")->setEnabled(listShown && IsBuilt(Action("actCopy")));
}

bool TfrmView::eventFilter(QObject* watched, QEvent* event) {
  // Only a mouse release on the banner picture is taken. Returning true stops its further
  // handling, and every other event goes to the base class.
  if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == QLatin1String("ImgVantor")) {
    ImgVantorClick();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// The picture and the link both end here and open the product page with the desktop's default
// handler.
void TfrmView::ImgVantorClick() { QDesktopServices::openUrl(QUrl(kProductPage)); }

}  // namespace lapscope::ui
