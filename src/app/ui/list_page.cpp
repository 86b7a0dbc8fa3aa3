/*
 * Builds one browse page: on the left a tree with a button under it, on the right a title, a
 * column header over a paint box and two check boxes, all named and captioned by one of two
 * designs. The page draws no lists itself; it emits ListWanted with the tree's current node, after
 * a short delay when the node changes and at once when a check box is clicked or a column resized.
 * The header lives outside the paint box and is kept in step with it by hand, following its
 * horizontal scroll and the titles of each drawn list. settingHeader_ marks resizes made by code,
 * which skip the column minimum and the redraw.
 */
#include "app/ui/list_page.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/ui/browse_tree_items.h"
#include "app/ui/vnt_paint_box.h"

namespace lapscope::ui {

namespace {
// A change of the tree's current node shows its list after this delay, so stepping through the
// tree with the keyboard does not draw every list passed.
constexpr int kChangeDelayMs = 50;
}  // namespace

// Each column gives its title, the smallest width a drag may leave it, and its alignment; the last
// column's minimum is 0.
const TListPageDesign& EventsPageDesign() {
  static const TListPageDesign design{"shtEvents",
                                      "trvEvents",
                                      "pnlEventTitel",
                                      "hcEvents",
                                      "pbEvents",
                                      "chkEvSplit",
                                      "chkEvOnlyValids",
                                      "btnTeilnehmer",
                                      "&Wettkämpfe",
                                      "&Teilnehmer",
                                      {{"Rg.", 20, Qt::AlignHCenter},
                                       {"Name, Vorname, Jg.", 50, Qt::AlignLeft},
                                       {"Verein", 50, Qt::AlignLeft},
                                       {"Zeit", 53, Qt::AlignRight},
                                       {"Lauf / Bahn", 0, Qt::AlignLeft}},
                                      3};
  return design;
}

const TListPageDesign& ParticipantsPageDesign() {
  static const TListPageDesign design{"shtTeilnehmer",
                                      "trvClubs",
                                      "pnlTnTitel",
                                      "hcClubs",
                                      "pbClubs",
                                      "chkTnSplit",
                                      "chkTnOnlyValids",
                                      "btnEvents",
                                      "&Teilnehmer",
                                      "&Wettkämpfe",
                                      {{"Nr.", 30, Qt::AlignHCenter},
                                       {"Disziplin", 50, Qt::AlignLeft},
                                       {"Kategorie", 50, Qt::AlignLeft},
                                       {"Zeit", 53, Qt::AlignRight},
                                       {"Rg.", 30, Qt::AlignHCenter},
                                       {"Lauf / Bahn", 0, Qt::AlignLeft}},
                                      3};
  return design;
}

// Null for no node or for an item that is not a TNodeItem; the item is cast only after that type
// check.
std::shared_ptr<const app::TNodeData> NodeData(const QTreeWidgetItem* node) {
  if (!node || node->type() != TNodeItem::kType) return nullptr;
  return static_cast<const TNodeItem*>(node)->Data();
}

TListPage::TListPage(QWidget* parent, const TListPageDesign& design) : QWidget(parent), design_(design) {
  setObjectName(design.pageName);
  auto* pageLayout = new QHBoxLayout(this);
  pageLayout->setContentsMargins(2, 2, 2, 2);
  splitter_ = new QSplitter(Qt::Horizontal, this);
  pageLayout->addWidget(splitter_);
  // The left side comes first, so the tree is splitter section 0 and the list section 1; the
  // stretch factors give all spare width to the list.
  CreateLeft(splitter_);
  CreateRight(splitter_);
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  // Sections and connections need the widgets both sides have just made.
  SetUpSections();
  Connect();
}

void TListPage::CreateLeft(QSplitter* splitter) {
  auto* left = new QWidget(splitter);
  auto* layout = new QVBoxLayout(left);
  layout->setContentsMargins(0, 0, 0, 0);
  tree_ = new QTreeWidget(left);
  tree_->setObjectName(design_.treeName);
  tree_->setHeaderHidden(true);
  tree_->setMouseTracking(true);  // hot tracking
  tree_->setAttribute(Qt::WA_Hover);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree_->setUniformRowHeights(true);
  // The captions hold umlauts and are read as UTF-8.
  switchButton_ = new QPushButton(QString::fromUtf8(design_.switchCaption), left);
  switchButton_->setObjectName(design_.switchButtonName);
  layout->addWidget(tree_, 1);
  layout->addWidget(switchButton_);
}

void TListPage::CreateRight(QSplitter* splitter) {
  auto* right = new QWidget(splitter);
  auto* layout = new QVBoxLayout(right);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  title_ = new QLabel(right);
  title_->setObjectName(design_.titleName);
  title_->setContentsMargins(4, 3, 4, 3);
  QFont titleFont = title_->font();
  titleFont.setBold(true);
  title_->setFont(titleFont);
  // Node texts are shown as plain text, never as markup.
  title_->setTextFormat(Qt::PlainText);
  paintBox_ = new TvntPaintBox(right);
  paintBox_->setObjectName(design_.paintBoxName);

  // The header sits over the box's picture: inset by the box's frame on both sides.
  auto* headerRow = new QWidget(right);
  headerRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* headerLayout = new QHBoxLayout(headerRow);
  headerLayout->setContentsMargins(paintBox_->frameWidth(), 0, paintBox_->frameWidth(), 0);
  headerLayout->setSpacing(0);
  header_ = new QHeaderView(Qt::Horizontal, headerRow);
  header_->setObjectName(design_.headerName);
  // An empty model with one column per design column gives the header its sections; the header
  // owns it.
  header_->setModel(new QStandardItemModel(0, static_cast<int>(design_.columns.size()), header_));
  header_->setSectionsMovable(false);
  header_->setStretchLastSection(false);
  header_->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // One line of text: the header has no rows to size itself by.
  header_->setFixedHeight(header_->fontMetrics().height() + 8);
  // The header appears with the first list the page draws.
  header_->setVisible(false);
  headerLayout->addWidget(header_);

  auto* checks = new QWidget(right);
  auto* checkRow = new QHBoxLayout(checks);
  checkRow->setContentsMargins(4, 2, 4, 2);
  split_ = new QCheckBox("&Zwischenzeiten/Namen", checks);
  split_->setObjectName(design_.splitName);
  onlyValids_ = new QCheckBox(QString::fromUtf8("&nur gültige Resultate"), checks);
  onlyValids_->setObjectName(design_.onlyValidsName);
  checkRow->addWidget(split_);
  checkRow->addWidget(onlyValids_, 1);

  layout->addWidget(title_);
  layout->addWidget(headerRow);
  layout->addWidget(paintBox_, 1);
  layout->addWidget(checks);
}

void TListPage::SetUpSections() {
  auto* model = qobject_cast<QStandardItemModel*>(header_->model());
  // Qt's own minimum is off: each column's minimum is kept by the resize handler in Connect.
  header_->setMinimumSectionSize(0);
  for (size_t i = 0; i < design_.columns.size(); ++i) {
    int section = static_cast<int>(i);
    model->setHeaderData(section, Qt::Horizontal, QString::fromUtf8(design_.columns[i].title));
    model->setHeaderData(section, Qt::Horizontal, QVariant::fromValue(design_.columns[i].align | Qt::AlignVCenter),
                         Qt::TextAlignmentRole);
  }
  header_->setSectionResizeMode(QHeaderView::Interactive);
}

void TListPage::Connect() {
  changeDelay_ = new QTimer(this);
  changeDelay_->setSingleShot(true);
  changeDelay_->setInterval(kChangeDelayMs);
  // Restarting the timer on each change means only the node current when it fires is drawn, and
  // quick steps in between are skipped.
  connect(changeDelay_, &QTimer::timeout, this, [this] { emit ListWanted(tree_->currentItem()); });
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { changeDelay_->start(); });
  connect(split_, &QCheckBox::clicked, this, [this] { Redraw(); });
  connect(onlyValids_, &QCheckBox::clicked, this, [this] { Redraw(); });
  // A drag below a column's minimum is set back to it, e.g. Zeit dragged to 40 returns to 53; the
  // flag keeps that resize from re-entering here, and the list is redrawn either way. Resizes made
  // by code are ignored.
  connect(header_, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    if (settingHeader_) return;
    int minimum = section >= 0 && section < static_cast<int>(design_.columns.size())
                      ? design_.columns[static_cast<size_t>(section)].minimum
                      : 0;
    if (size < minimum) {
      settingHeader_ = true;
      header_->resizeSection(section, minimum);
      settingHeader_ = false;
    }
    Redraw();
  });
  // Scrolling the picture sideways moves the header sections with it.
  paintBox_->SetHorizontalScrollHandler([this](int left) { AlignHeader(left); });
}

bool TListPage::Split() const { return split_->isChecked(); }

bool TListPage::OnlyValids() const { return onlyValids_->isChecked(); }

void TListPage::RestoreLayout(const TListPageLayout& layout) {
  // The 500 is only a share: the splitter divides its real width in proportion to the two sizes.
  splitter_->setSizes({layout.treeWidth, 500});
  // Stored widths beyond the design's columns are ignored, and missing ones leave the remaining
  // sections as they are; the flag skips the minimum check and the redraws.
  settingHeader_ = true;
  for (size_t i = 0; i < layout.sectionWidths.size() && i < design_.columns.size(); ++i)
    header_->resizeSection(static_cast<int>(i), layout.sectionWidths[i]);
  settingHeader_ = false;
  // setChecked emits no clicked signal, so restoring draws nothing.
  split_->setChecked(layout.split);
  onlyValids_->setChecked(layout.onlyValids);
}

TListPageLayout TListPage::CurrentLayout() const {
  TListPageLayout layout;
  // 0 when the splitter reports no sizes.
  layout.treeWidth = splitter_->sizes().value(0);
  layout.sectionWidths = SectionWidths();
  layout.split = Split();
  layout.onlyValids = OnlyValids();
  return layout;
}

void TListPage::FillTree(const app::TBrowseNodes& nodes, const std::vector<QPixmap>& images) {
  // Signals are blocked so refilling does not start the delayed change and draw a list; the caller
  // decides what to show.
  tree_->setUpdatesEnabled(false);
  {
    QSignalBlocker quiet(tree_);
    FillTreeWidget(*tree_, nodes, images);
  }
  tree_->setUpdatesEnabled(true);
}

void TListPage::SetColumnTitle(int column, const QString& title) {
  header_->model()->setHeaderData(column, Qt::Horizontal, title);
}

std::vector<int> TListPage::SectionWidths() const {
  std::vector<int> widths;
  // One width per header section, in section order.
  for (int i = 0; i < header_->count(); ++i) widths.push_back(header_->sectionSize(i));
  return widths;
}

void TListPage::Clear() {
  paintBox_->Clear();
  // The header stays hidden until ApplyListHeader shows it for a drawn list.
  header_->setVisible(false);
  title_->clear();
}

void TListPage::ApplyListHeader(const app::TListHeader& wanted) {
  auto* model = header_->model();
  // The last section is the variable one: index 4 on the events page, 5 on the participants page.
  int last = header_->count() - 1;
  settingHeader_ = true;
  // The time column's title also comes from the drawn list.
  model->setHeaderData(design_.timeColumn, Qt::Horizontal, QString::fromStdString(wanted.timeTitle));
  model->setHeaderData(last, Qt::Horizontal, QString::fromStdString(wanted.lastTitle));
  Qt::Alignment align = wanted.lastAlign == app::TListHeader::Align::Centre  ? Qt::AlignHCenter
                        : wanted.lastAlign == app::TListHeader::Align::Right ? Qt::AlignRight
                                                                             : Qt::AlignLeft;
  model->setHeaderData(last, Qt::Horizontal, QVariant::fromValue(align | Qt::AlignVCenter), Qt::TextAlignmentRole);
  // Set under the flag, so no minimum is forced and no redraw follows.
  header_->resizeSection(last, wanted.lastWidth);
  header_->setVisible(wanted.visible);
  settingHeader_ = false;
}

void TListPage::Finish() {
  paintBox_->Finish();
  // The header starts aligned with an unscrolled picture.
  AlignHeader(0);
}

// True when the header and every widget between it and the window are shown, whether or not the
// window itself is on screen.
bool TListPage::ListShown() const { return header_->isVisibleTo(window()); }

void TListPage::Redraw() {
  emit ListWanted(tree_->currentItem());
  // This redraw comes at once, not after the delay; focus goes back to the tree so a check box or
  // the header does not keep it, but only on a visible window.
  if (window()->isVisible()) tree_->setFocus();
}

void TListPage::AlignHeader(int imageLeft) {
  // The header's sections move with the picture; the header itself always spans the box.
  header_->setOffset(-imageLeft);
}

}  // namespace lapscope::ui
