// TListPage: one list page of the main window. On the left the tree with the button that
// switches to the other page; on the right the title, the header over the paint box, the paint
// box and the two check boxes (splits/names, valid results only). A change of the tree's
// current node asks for its list after a short delay; a click on a check box or a resized column
// asks at once. What the list shows is the owner's business (see ListWanted).
#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/browse/browse_tree.h"
#include "app/browse/list_painter.h"

class QCheckBox;
class QHeaderView;
class QLabel;
class QPixmap;
class QPushButton;
class QSplitter;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace lapscope::ui {

class TvntPaintBox;

// One column of a page's header: default title, the narrowest width the user may give it, and
// the alignment of its title.
struct TListColumn {
  const char* title;
  int minimum;
  Qt::Alignment align;
};

// What tells the two pages apart: the object names the language files address, the built-in
// (German) captions and the columns.
struct TListPageDesign {
  const char* pageName;
  const char* treeName;
  const char* titleName;
  const char* headerName;
  const char* paintBoxName;
  const char* splitName;
  const char* onlyValidsName;
  const char* switchButtonName;
  const char* caption;
  const char* switchCaption;
  std::vector<TListColumn> columns;
  // The column the list titles with its time title; the list also titles the last one.
  int timeColumn;
};

const TListPageDesign& EventsPageDesign();
const TListPageDesign& ParticipantsPageDesign();

// What the main window stores of a page.
struct TListPageLayout {
  int treeWidth = 300;  // 0 when the user closed the tree's pane
  std::vector<int> sectionWidths;
  bool split = false;
  bool onlyValids = false;
};

// The payload of a tree node, or none.
std::shared_ptr<const app::TNodeData> NodeData(const QTreeWidgetItem* node);

class TListPage : public QWidget {
  Q_OBJECT
 public:
  TListPage(QWidget* parent, const TListPageDesign& design);

  const TListPageDesign& Design() const { return design_; }
  QTreeWidget* Tree() const { return tree_; }
  QHeaderView* Header() const { return header_; }
  TvntPaintBox* PaintBox() const { return paintBox_; }
  QLabel* Title() const { return title_; }
  QCheckBox* SplitBox() const { return split_; }
  QCheckBox* OnlyValidsBox() const { return onlyValids_; }
  QPushButton* SwitchButton() const { return switchButton_; }
  bool Split() const;
  bool OnlyValids() const;

  void RestoreLayout(const TListPageLayout& layout);
  TListPageLayout CurrentLayout() const;

  // Replaces the tree's nodes without asking for a list; icons come from the image list.
  void FillTree(const app::TBrowseNodes& nodes, const std::vector<QPixmap>& images);
  void SetColumnTitle(int column, const QString& title);
  // The current widths of the header's sections, as the list drawing reads them.
  std::vector<int> SectionWidths() const;

  // Drawing a list: Clear empties box, header and title; the list is drawn into PaintBox();
  // ApplyListHeader sets what it asked of the header; Finish shows the picture.
  void Clear();
  void ApplyListHeader(const app::TListHeader& wanted);
  void Finish();
  // Whether a list with its header is shown.
  bool ListShown() const;

 signals:
  // The list of node (the tree's current node, or none) is to be drawn.
  void ListWanted(QTreeWidgetItem* node);

 private:
  void CreateLeft(QSplitter* splitter);
  void CreateRight(QSplitter* splitter);
  void Connect();
  void SetUpSections();
  // Asks for the current node's list at once and gives the focus back to the tree.
  void Redraw();
  // Keeps the header's sections over the picture's columns when the box scrolls sideways.
  void AlignHeader(int imageLeft);

  const TListPageDesign& design_;
  QSplitter* splitter_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QPushButton* switchButton_ = nullptr;
  QLabel* title_ = nullptr;
  QHeaderView* header_ = nullptr;
  TvntPaintBox* paintBox_ = nullptr;
  QCheckBox* split_ = nullptr;
  QCheckBox* onlyValids_ = nullptr;
  QTimer* changeDelay_ = nullptr;
  // While the page sets its own header sections, their resize asks for no list.
  bool settingHeader_ = false;
};

}  // namespace lapscope::ui
