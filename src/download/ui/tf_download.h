// TFDownload: the download dialog. The user picks a result server, optionally a nation, and a
// meet of the server's list; the meet's result file is fetched into the temporary folder. Every
// transfer runs on a worker thread with its progress (bytes of total) in the dialog and a cancel
// button, so the window stays responsive; the controls wait while a transfer runs.
#pragma once

#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "download/meets_factory.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace frame::ui {
class TVntForm;
}

namespace dl::ui {

class TFDownload : public QDialog {
  Q_OBJECT
 public:
  explicit TFDownload(QWidget* parent, TDownloadSettings settings);
  ~TFDownload() override;

  // Shows the dialog modally; true when a result file was fetched (DownloadedFile). Without
  // servers the message G.120 is shown and the answer is false.
  bool ShowDownloadDialog();
  const std::string& DownloadedFile() const { return downloadedFile_; }

  // The handlers, by their names.
  void FormShow();
  void CBResultServerClick();
  void CBNationClick();
  void TrvMeetsDblClick();
  void BLoadClick();
  // Stops the running transfer.
  void BCancelClick();

  QComboBox* Servers() const { return cbResultServer_; }
  QComboBox* Nations() const { return cbNation_; }
  QTreeWidget* Meets() const { return trvMeets_; }
  QPushButton* LoadButton() const { return bLoad_; }
  bool Busy() const { return busy_; }
  TMeetsFactory& Factory() { return *factory_; }

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Runs work on a worker thread while the dialog shows status and the progress, and answers
  // its result once it is done; events are processed meanwhile.
  TGetResult RunTransfer(const QString& status, const std::function<TGetResult(const TProgress&)>& work);
  void ShowBytes(qint64 done, qint64 total);
  void SetBusy(bool busy);
  // Fills the server selector from the factory; false when it is empty.
  bool FillServers();
  void FillMeets();
  void ApplyNationFilter();
  const TNodeDownloadMeet* SelectedMeet() const;

  std::unique_ptr<TMeetsFactory> factory_;
  QComboBox* cbResultServer_;
  QComboBox* cbNation_;
  QTreeWidget* trvMeets_;
  QLabel* lblStatus_;
  QProgressBar* progress_;
  QPushButton* bLoad_;
  QPushButton* bCancel_;
  QPushButton* bClose_;
  frame::ui::TVntForm* vntForm_ = nullptr;
  std::atomic<bool> cancel_{false};
  bool busy_ = false;
  bool shownOnce_ = false;
  std::string nationFilter_;
  std::string downloadedFile_;
};

// The dialog of the process, made on first use with the settings of the ini file.
TFDownload& DownloadDialog(QWidget* parent);

}  // namespace dl::ui
