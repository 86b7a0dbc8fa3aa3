// TVntCheckDialog: the findings of the file check. Non-modal, over the main window: the counts
// per severity, a box that narrows the list to one kind (each kind with its count), and the list
// of findings (kind, severity, where, message), sorted by a click on a column's header. Enter or
// a double click on a finding, or "Show", asks the window to show it on its page.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "app/check/check_document.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace lapscope::ui {

class TVntCheckDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TVntCheckDialog(QWidget* parent);

  // Shows the findings, each with its place in words (whereTexts: one per finding), in the
  // current language.
  void SetFindings(std::vector<app::TCheckFinding> findings, std::vector<std::string> whereTexts);
  const std::vector<app::TCheckFinding>& Findings() const { return findings_; }

  QTreeWidget* List() const { return lvFindings_; }
  QComboBox* KindBox() const { return cbxKind_; }
  QLabel* CountsLabel() const { return lblCounts_; }
  // The finding a row shows (its index in Findings()), or -1.
  static int FindingOf(const QTreeWidgetItem* item);

  // The handlers: the kind box's choice, a click on a column's header (sorts by it, a second
  // click the other way round), and showing the current finding.
  void CbxKindChange();
  void SortBy(int column);
  void ShowCurrent();

 signals:
  void Chosen(int finding);

 private:
  void FillList();

  QLabel* lblCounts_;
  QComboBox* cbxKind_;
  QTreeWidget* lvFindings_;
  QPushButton* btnShow_;
  int sortColumn_ = -1;  // none: the file's order
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  std::vector<app::TCheckFinding> findings_;
  std::vector<std::string> whereTexts_;
};

}  // namespace lapscope::ui
