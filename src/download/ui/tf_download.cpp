/*
 * Builds the download dialog and drives it. Showing it fills the server list, and choosing a
 * server loads and lists its meets. The nation box hides rows, and loading a meet fetches its
 * result file and accepts the dialog. Each fetch goes through RunTransfer, which runs the factory
 * call on a worker thread inside a local event loop; the dialog keeps painting, shows throttled
 * progress and can cancel. Each tree item carries the index of its meet in the factory's list,
 * which ties rows to meets through sorting and filtering.
 */
#include "download/ui/tf_download.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <mutex>
#include <thread>

#include "frame/language/language_manager.h"
#include "frame/settings/settings_store.h"
#include "frame/ui/busy_cursor.h"
#include "frame/ui/vnt_form.h"
#include "frame/ui/vnt_messages.h"

namespace dl::ui {

namespace {

// Item data of column 0 that holds the meet's index in TMeetList::meets.
constexpr int kIndexRole = Qt::UserRole + 1;
constexpr int kServerRole = Qt::UserRole + 2;

QString Q(const std::string& text) { return QString::fromStdString(text); }

std::string Text(const char* key) { return frame::Language().Texts().LookupText(key); }

// A meet of the tree; the date column sorts by the last and then the first day.
class TMeetItem : public QTreeWidgetItem {
 public:
  TMeetItem(int index, std::string dateKey) : dateKey_(std::move(dateKey)) { setData(0, kIndexRole, index); }
  bool operator<(const QTreeWidgetItem& other) const override {
    int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    // Every top-level item is a TMeetItem made by FillMeets, so the cast holds. The date column
    // compares sort keys rather than the shown text, which would put "9.3.2009" after "12.3.2009".
    if (column == 0) return dateKey_ < static_cast<const TMeetItem&>(other).dateKey_;
    return text(column) < other.text(column);
  }

 private:
  std::string dateKey_;
};

}  // namespace

TFDownload::TFDownload(QWidget* parent, TDownloadSettings settings)
    : QDialog(parent), factory_(std::make_unique<TMeetsFactory>(std::move(settings))) {
  setObjectName("FDownload");
  setWindowTitle("Download");
  cbResultServer_ = new QComboBox(this);
  cbResultServer_->setObjectName("CBResultServer");
  cbResultServer_->setMinimumWidth(260);
  cbNation_ = new QComboBox(this);
  cbNation_->setObjectName("CBNation");
  cbNation_->setMinimumWidth(100);
  auto* lblServer = new QLabel("Ergebnisserver:", this);
  lblServer->setObjectName("lblResultServer");
  lblServer->setBuddy(cbResultServer_);
  auto* lblNation = new QLabel("Nation:", this);
  lblNation->setObjectName("lblNation");
  lblNation->setBuddy(cbNation_);

  trvMeets_ = new QTreeWidget(this);
  trvMeets_->setObjectName("TrvMeets");
  trvMeets_->setColumnCount(4);
  trvMeets_->setRootIsDecorated(false);
  trvMeets_->setUniformRowHeights(true);
  trvMeets_->setAlternatingRowColors(true);
  trvMeets_->setSortingEnabled(true);
  // Descending order on the date key shows the latest meets first.
  trvMeets_->sortByColumn(0, Qt::DescendingOrder);
  QHeaderView* header = trvMeets_->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(1, QHeaderView::Stretch);
  trvMeets_->setColumnWidth(0, 100);
  trvMeets_->setColumnWidth(2, 130);
  trvMeets_->setColumnWidth(3, 40);

  lblStatus_ = new QLabel(this);
  lblStatus_->setObjectName("lblStatus");
  progress_ = new QProgressBar(this);
  progress_->setObjectName("pbDownload");
  progress_->setTextVisible(true);
  progress_->setMinimumWidth(260);

  bLoad_ = new QPushButton("Laden", this);
  bLoad_->setObjectName("BLoad");
  bLoad_->setDefault(true);
  bCancel_ = new QPushButton("Abbrechen", this);
  bCancel_->setObjectName("BCancel");
  bClose_ = new QPushButton(QString::fromUtf8("Schließen"), this);
  bClose_->setObjectName("BClose");

  auto* top = new QGridLayout;
  top->addWidget(lblServer, 0, 0);
  top->addWidget(cbResultServer_, 0, 1);
  top->addWidget(lblNation, 0, 2);
  top->addWidget(cbNation_, 0, 3);
  top->setColumnStretch(1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblStatus_, 1);
  bottom->addWidget(progress_, 2);
  bottom->addWidget(bCancel_);
  bottom->addWidget(bLoad_);
  bottom->addWidget(bClose_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(trvMeets_, 1);
  layout->addLayout(bottom);
  resize(640, 420);

  connect(cbResultServer_, &QComboBox::activated, this, [this] { CBResultServerClick(); });
  connect(cbNation_, &QComboBox::activated, this, [this] { CBNationClick(); });
  connect(trvMeets_, &QTreeWidget::itemDoubleClicked, this, [this] { TrvMeetsDblClick(); });
  connect(bLoad_, &QPushButton::clicked, this, &TFDownload::BLoadClick);
  connect(bCancel_, &QPushButton::clicked, this, &TFDownload::BCancelClick);
  connect(bClose_, &QPushButton::clicked, this, &TFDownload::reject);

  vntForm_ = new frame::ui::TVntForm(this, {"TFDownload"}, true);
  vntForm_->Loaded();
  // Starts idle, with the cancel button and the progress bar hidden.
  SetBusy(false);
}

TFDownload::~TFDownload() = default;

bool TFDownload::ShowDownloadDialog() {
  // Cleared so that a file from an earlier showing does not count; BLoadClick sets it just before
  // accept().
  downloadedFile_.clear();
  return exec() == QDialog::Accepted && !downloadedFile_.empty();
}

void TFDownload::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // After the window is painted, so the status of the server list request can be seen.
  QTimer::singleShot(0, this, [this] { FormShow(); });
}

void TFDownload::FormShow() {
  // Servers are fetched only while the box is empty, so later showings reuse them. With none, the
  // dialog closes at once.
  if (cbResultServer_->count() == 0 && !FillServers()) {
    frame::ui::ShowMessage(this, frame::ui::TMessageKind::Warning, Q(frame::Language().GetText('G', 120)));
    QDialog::reject();
    return;
  }
  cbResultServer_->setCurrentIndex(0);
  CBResultServerClick();
}

bool TFDownload::FillServers() {
  RunTransfer(Q(Text("#QB.DownloadServerList")), [this](const TProgress& progress) {
    factory_->GetServerList(progress);
    // The worker only fills the factory's cache; the returned result is not used.
    return TGetResult{true, false, {}};
  });
  cbResultServer_->clear();
  // The list is read on the dialog's thread after the worker has ended.
  for (const auto& [id, name] : factory_->GetServerList()) cbResultServer_->addItem(Q(name), id);
  return cbResultServer_->count() > 0;
}

void TFDownload::CBResultServerClick() {
  if (busy_ || cbResultServer_->currentIndex() < 0) return;
  int id = cbResultServer_->currentData().toInt();
  bool loaded = false;
  RunTransfer(Q(Text("#QB.DownloadMeetList")), [this, id, &loaded](const TProgress& progress) {
    loaded = factory_->LoadMeetList(id, progress);
    return TGetResult{true, false, {}};
  });
  // The tree is rebuilt when the list was reloaded, or when its row count no longer matches the
  // list.
  if (loaded || trvMeets_->topLevelItemCount() != static_cast<int>(factory_->MeetList().meets.size())) FillMeets();
  cbNation_->clear();
  // Entry 0 is the all-nations entry, which CBNationClick reads as no filter.
  cbNation_->addItem(Q(frame::Language().Texts().LookupText("#QB.AllNations")));
  for (const std::string& nation : factory_->MeetList().nations) cbNation_->addItem(Q(nation));
  cbNation_->setCurrentIndex(0);
  nationFilter_.clear();
  ApplyNationFilter();
  trvMeets_->setFocus();
}

void TFDownload::FillMeets() {
  trvMeets_->clear();
  std::string from = Text("#QB.FromDate"), to = Text("#QB.ToDate");
  const auto& meets = factory_->MeetList().meets;
  QList<QTreeWidgetItem*> items;
  for (size_t i = 0; i < meets.size(); ++i) {
    const TNodeDownloadMeet& m = meets[i];
    auto* item = new TMeetItem(static_cast<int>(i), MeetDateSortKey(m));
    item->setText(0, Q(MeetDateRangeText(m.first, m.last, from, to)));
    item->setText(1, Q(m.name));
    item->setText(2, Q(m.city));
    item->setText(3, Q(m.nation));
    items << item;
  }
  trvMeets_->addTopLevelItems(items);
  // Items are added in one step, then sorted once by the column and order the user chose last.
  trvMeets_->sortByColumn(trvMeets_->sortColumn(), trvMeets_->header()->sortIndicatorOrder());
  QStringList headers;
  // Texts V.33 items 1 to 3 head the first three columns; the fourth heading stays empty.
  for (int item = 1; item <= 3; ++item) headers << Q(frame::Language().GetText('V', 33, item));
  headers << QString();
  trvMeets_->setHeaderLabels(headers);
  if (trvMeets_->topLevelItemCount() > 0) trvMeets_->setCurrentItem(trvMeets_->topLevelItem(0));
}

void TFDownload::CBNationClick() {
  nationFilter_ = cbNation_->currentIndex() > 0 ? cbNation_->currentText().toStdString() : std::string();
  ApplyNationFilter();
}

void TFDownload::ApplyNationFilter() {
  const auto& meets = factory_->MeetList().meets;
  for (int row = 0; row < trvMeets_->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = trvMeets_->topLevelItem(row);
    int index = item->data(0, kIndexRole).toInt();
    // Rows are hidden rather than removed, so their stored indexes stay valid and the filter can
    // be undone without refilling.
    item->setHidden(!MeetMatchesNation(meets[index], nationFilter_));
  }
}

const TNodeDownloadMeet* TFDownload::SelectedMeet() const {
  QTreeWidgetItem* item = trvMeets_->currentItem();
  // A hidden current item counts as no selection, so a filtered-out meet cannot be loaded.
  if (!item || item->isHidden()) return nullptr;
  int index = item->data(0, kIndexRole).toInt();
  const auto& meets = factory_->MeetList().meets;
  return index >= 0 && index < static_cast<int>(meets.size()) ? &meets[index] : nullptr;
}

void TFDownload::TrvMeetsDblClick() { BLoadClick(); }

void TFDownload::BLoadClick() {
  if (busy_) return;
  const TNodeDownloadMeet* meet = SelectedMeet();
  if (!meet) return;
  // A copy, so the worker reads its own meet rather than an element of the factory's list.
  TNodeDownloadMeet chosen = *meet;
  TDownloadOutcome outcome;
  RunTransfer(Q(Text("#QB.DownloadResults") + chosen.name), [&](const TProgress& progress) {
    outcome = factory_->DownloadResult(chosen, {}, progress);
    return outcome.get;
  });
  if (!outcome.file.empty()) {
    downloadedFile_ = outcome.file;
    accept();
    return;
  }
  // A cancelled transfer ends quietly; other failures show text G.140 with the transfer's error.
  if (outcome.get.cancelled) return;
  frame::ui::ShowMessage(this, frame::ui::TMessageKind::Warning,
                         Q(frame::Language().GetText('G', 140) + "\n(" + outcome.get.error + ")"));
}

void TFDownload::BCancelClick() { cancel_ = true; }

void TFDownload::reject() {
  // Closing while a transfer runs stops the transfer first; the dialog stays until it ended.
  if (busy_) {
    // The progress callback answers false on its next call, which stops the transfer; once
    // RunTransfer returns, the dialog can be closed.
    cancel_ = true;
    return;
  }
  QDialog::reject();
}

void TFDownload::SetBusy(bool busy) {
  busy_ = busy;
  cbResultServer_->setEnabled(!busy);
  cbNation_->setEnabled(!busy);
  trvMeets_->setEnabled(!busy);
  bLoad_->setEnabled(!busy);
  // Close is disabled too, and reject() refuses while busy, so the dialog cannot go away under a
  // running worker.
  bClose_->setEnabled(!busy);
  bCancel_->setVisible(busy);
  progress_->setVisible(busy);
  if (!busy) lblStatus_->clear();
}

void TFDownload::ShowBytes(qint64 done, qint64 total) {
  // Queued updates can arrive after the transfer has ended; once the dialog is idle they are
  // dropped.
  if (!busy_) return;
  if (total > 0) {
    progress_->setRange(0, 1000);
    // A per-mille scale in 64-bit arithmetic: 250 of 1000 bytes gives 250. An unknown total (0)
    // switches the bar to its busy animation.
    progress_->setValue(static_cast<int>(done * 1000 / total));
  } else {
    progress_->setRange(0, 0);
  }
  progress_->setFormat(
      Q(frame::Language().FormatText('G', 114, {static_cast<long long>(done), static_cast<long long>(total)})));
}

TGetResult TFDownload::RunTransfer(const QString& status, const std::function<TGetResult(const TProgress&)>& work) {
  frame::ui::TBusyCursor cursor(Qt::BusyCursor);
  SetBusy(true);
  cancel_ = false;
  lblStatus_->setText(status);
  progress_->setRange(0, 0);
  progress_->setFormat(QString());

  // The worker posts its progress at most every 100 ms; the dialog outlives every transfer.
  QPointer<TFDownload> self(this);
  std::mutex mutex;
  QElapsedTimer since;
  since.start();
  // Runs on the worker thread. The mutex guards the timer, at most one update per 100 ms is posted
  // to the dialog's thread, and the answer tells the transfer whether to go on.
  TProgress progress = [this, self, &mutex, &since](std::int64_t done, std::int64_t total) {
    {
      std::lock_guard lock(mutex);
      if (since.elapsed() >= 100) {
        since.restart();
        QMetaObject::invokeMethod(
            this,
            [self, done, total] {
              // self is null if the dialog was deleted before the posted call runs.
              if (self) self->ShowBytes(done, total);
            },
            Qt::QueuedConnection);
      }
    }
    return !cancel_.load();
  };
  QEventLoop loop;
  TGetResult result;
  // Quitting is posted to the loop rather than called, so it takes effect even when the worker
  // ends before loop.exec() has started.
  std::thread worker([&] {
    result = work(progress);
    QMetaObject::invokeMethod(
        &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  });
  loop.exec(QEventLoop::AllEvents);
  // The worker captured locals by reference; joining before the return keeps them alive for its
  // whole run.
  worker.join();
  SetBusy(false);
  return result;
}

TFDownload& DownloadDialog(QWidget* parent) {
  // Made once, with the first caller's parent; a new dialog is made only after this one was
  // deleted.
  static QPointer<TFDownload> dialog;
  if (!dialog) dialog = new TFDownload(parent, ReadDownloadSettings(frame::ProgramIni()));
  return *dialog;
}

}  // namespace dl::ui
