/*
 * Shows the file check's findings in a non-modal dialog: SetFindings stores the findings with
 * their place texts and fills the counts label and the kind box, and FillList rebuilds the list
 * for the chosen kind. Each row keeps its finding's index in Findings(), which survives filtering
 * and sorting and is what Chosen reports. Sorting is the dialog's own: a header click goes to
 * SortBy, which remembers column and order, and FillList sorts again after each refill.
 */
#include "app/ui/check_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "frame/language/language_manager.h"
#include "frame/language/text_format.h"
#include "frame/ui/vnt_form.h"

namespace lapscope::ui {

namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string Text(const char* key) { return frame::Language().Texts().LookupText(key); }

constexpr int kFindingRole = Qt::UserRole;   // the finding's index
// FillList sets it on the severity column alone, with the severity's number, because its title
// would sort wrongly as text.
constexpr int kSortRole = Qt::UserRole + 1;  // a column's sort key where its text is not one
enum TColumn { kKindColumn, kSeverityColumn, kWhereColumn, kMessageColumn };

// A row of the list: by the sort key where the column has one, else by text; equal rows keep the
// order of the findings.
class TFindingItem : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem& other) const override {
    const int column = treeWidget() ? treeWidget()->header()->sortIndicatorSection() : 0;
    const QVariant a = data(column, kSortRole), b = other.data(column, kSortRole);
    // Integer keys when both rows have one, else a locale-aware text compare; so severities
    // compare by number, not by the alphabet of their titles.
    const int order = a.isValid() && b.isValid() ? (a.toInt() < b.toInt()   ? -1
                                                    : a.toInt() > b.toInt() ? 1
                                                                            : 0)
                                                 : text(column).localeAwareCompare(other.text(column));
    if (order != 0) return order < 0;
    // Equal keys fall back to the finding index, so the order of equal rows is fixed and not left
    // to the sort.
    return data(0, kFindingRole).toInt() < other.data(0, kFindingRole).toInt();
  }
};
}  // namespace

TVntCheckDialog::TVntCheckDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("CheckDialog");
  setWindowTitle("Datei prüfen");
  setModal(false);
  lblCounts_ = new QLabel(this);
  lblCounts_->setObjectName("lblCounts");
  auto* lblKind = new QLabel("&Art:", this);
  lblKind->setObjectName("lblKind");
  cbxKind_ = new QComboBox(this);
  cbxKind_->setObjectName("cbxKind");
  cbxKind_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  lblKind->setBuddy(cbxKind_);
  lvFindings_ = new QTreeWidget(this);
  lvFindings_->setObjectName("lvFindings");
  lvFindings_->setColumnCount(4);
  lvFindings_->setRootIsDecorated(false);
  lvFindings_->setUniformRowHeights(true);
  lvFindings_->setAllColumnsShowFocus(true);
  lvFindings_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The findings stay in the file's order until the user sorts them by a click on a header.
  QHeaderView* header = lvFindings_->header();
  header->setSectionsClickable(true);
  // No indicator until the first click; sorting is not enabled on the widget, so only SortBy and
  // FillList sort.
  header->setSortIndicatorShown(false);
  header->setStretchLastSection(true);
  btnShow_ = new QPushButton("&Anzeigen", this);
  btnShow_->setObjectName("btnShow");
  auto* close = new QPushButton("Schliessen", this);
  close->setObjectName("btnClose");
  // Enter in the list shows the finding; it must not also press a button.
  for (QPushButton* button : {btnShow_, close}) button->setAutoDefault(false);

  auto* top = new QHBoxLayout;
  top->addWidget(lblCounts_, 1);
  top->addWidget(lblKind);
  top->addWidget(cbxKind_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnShow_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(lvFindings_, 1);
  layout->addLayout(buttons);
  resize(1100, 440);

  connect(header, &QHeaderView::sectionClicked, this, &TVntCheckDialog::SortBy);
  // activated fires on the user's choice only, so setCurrentIndex in SetFindings does not refill
  // the list; SetFindings calls FillList itself.
  connect(cbxKind_, &QComboBox::activated, this, [this] { CbxKindChange(); });
  connect(lvFindings_, &QTreeWidget::itemActivated, this, [this] { ShowCurrent(); });
  connect(lvFindings_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* item) { btnShow_->setEnabled(item != nullptr); });
  connect(btnShow_, &QPushButton::clicked, this, &TVntCheckDialog::ShowCurrent);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  (new frame::ui::TVntForm(this, {"TVntCheckDialog"}, true))->Loaded();
}

void TVntCheckDialog::SetFindings(std::vector<app::TCheckFinding> findings, std::vector<std::string> whereTexts) {
  findings_ = std::move(findings);
  whereTexts_ = std::move(whereTexts);
  // Place texts line up with findings by index: missing ones become empty and surplus ones are
  // dropped, so FillList can index whereTexts_ by i.
  whereTexts_.resize(findings_.size());
  // Set on each call so the headers follow the current language.
  lvFindings_->setHeaderLabels({Q(Text("#Check.ColumnKind")), Q(Text("#Check.ColumnSeverity")),
                                Q(Text("#Check.ColumnWhere")), Q(Text("#Check.ColumnMessage"))});
  const app::TCheckCounts counts = app::CountFindings(findings_);
  lblCounts_->setText(Q(app::CountsText(counts)));
  // The kind chosen before stays chosen while it has findings.
  const QVariant chosen = cbxKind_->currentData();
  cbxKind_->clear();
  // The first entry, all kinds, has data -1; the others carry their index in kCheckKinds and
  // appear only for kinds with findings.
  cbxKind_->addItem(Q(frame::FormatWithArgs(Text("#Check.AllKinds"), {static_cast<int>(findings_.size())})), -1);
  for (size_t k = 0; k < app::kCheckKinds.size(); ++k)
    if (counts.byKind[k] > 0)
      cbxKind_->addItem(Q(frame::FormatWithArgs(Text("#Check.KindCount"),
                                                {app::CheckKindTitle(app::kCheckKinds[k]), counts.byKind[k]})),
                        static_cast<int>(k));
  // findData gives -1 when the kind chosen before has no entry now (e.g. kind 2 was chosen and the
  // new findings have none of it), and max turns that into 0, the all-kinds entry.
  cbxKind_->setCurrentIndex(std::max(0, cbxKind_->findData(chosen)));
  FillList();
}

void TVntCheckDialog::CbxKindChange() { FillList(); }

void TVntCheckDialog::FillList() {
  // -1 (all kinds) also when the box has no current entry.
  const int kind = cbxKind_->currentData().isValid() ? cbxKind_->currentData().toInt() : -1;
  lvFindings_->clear();
  QList<QTreeWidgetItem*> items;
  for (size_t i = 0; i < findings_.size(); ++i) {
    const app::TCheckFinding& finding = findings_[i];
    if (kind >= 0 && finding.kind != app::kCheckKinds[static_cast<size_t>(kind)]) continue;
    auto* item = new TFindingItem;
    item->setText(kKindColumn, Q(app::CheckKindTitle(finding.kind)));
    item->setText(kSeverityColumn, Q(app::SeverityTitle(finding.severity)));
    item->setData(kSeverityColumn, kSortRole, static_cast<int>(finding.severity));
    item->setText(kWhereColumn, Q(whereTexts_[i]));
    item->setText(kMessageColumn, Q(app::CheckMessage(finding)));
    // The message column takes the rest of the width and may be cut off; the tooltip shows it
    // whole.
    item->setToolTip(kMessageColumn, item->text(kMessageColumn));
    item->setData(0, kFindingRole, static_cast<int>(i));
    items.append(item);
  }
  lvFindings_->addTopLevelItems(items);
  // A refill comes in file order; the user's last sort is put back.
  if (sortColumn_ >= 0) lvFindings_->sortItems(sortColumn_, sortOrder_);
  if (!items.isEmpty()) lvFindings_->setCurrentItem(lvFindings_->topLevelItem(0));
  btnShow_->setEnabled(!items.isEmpty());
  // The message column is left out: it stretches over the rest of the width.
  for (int column : {kKindColumn, kSeverityColumn, kWhereColumn}) lvFindings_->resizeColumnToContents(column);
}

void TVntCheckDialog::SortBy(int column) {
  // A second click on the same column turns the order round. (The header turns its indicator
  // itself on a click; the dialog's own state decides.)
  sortOrder_ = column == sortColumn_ && sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  sortColumn_ = column;
  QHeaderView* header = lvFindings_->header();
  // Set from sortOrder_ after the header's own toggle, so indicator and sort agree.
  header->setSortIndicator(column, sortOrder_);
  header->setSortIndicatorShown(true);
  lvFindings_->sortItems(column, sortOrder_);
}

int TVntCheckDialog::FindingOf(const QTreeWidgetItem* item) {
  // -1 for no item or for a row without a finding index.
  return item && item->data(0, kFindingRole).isValid() ? item->data(0, kFindingRole).toInt() : -1;
}

void TVntCheckDialog::ShowCurrent() {
  const int finding = FindingOf(lvFindings_->currentItem());
  // Nothing is emitted without a current row.
  if (finding >= 0) emit Chosen(finding);
}

}  // namespace lapscope::ui
