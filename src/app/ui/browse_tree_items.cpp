/*
 * Copies core browse nodes into a QTreeWidget as TNodeItem items, one per node and built
 * recursively, and reads a tree widget back as a flat depth-first list for the core's search
 * walks, each entry with its level, text, data and its parent's data.
 */
#include "app/ui/browse_tree_items.h"

#include <QIcon>
#include <QPixmap>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "app/ui/list_page.h"

namespace lapscope::ui {

namespace {
TNodeItem* MakeItem(const app::TBrowseNode& node, const std::vector<QPixmap>& images) {
  auto* item = new TNodeItem(node.data);
  item->setText(0, QString::fromStdString(node.text));
  // An icon index outside the image list leaves the item without an icon.
  if (node.icon >= 0 && node.icon < static_cast<int>(images.size())) {
    QIcon icon(images[static_cast<size_t>(node.icon)]);
    // The same pixmap for the selected state, so a selected row's icon is not tinted.
    icon.addPixmap(images[static_cast<size_t>(node.icon)], QIcon::Selected);
    item->setIcon(0, icon);
  }
  QList<QTreeWidgetItem*> children;
  children.reserve(static_cast<qsizetype>(node.children.size()));
  for (const app::TBrowseNode& child : node.children) children.append(MakeItem(child, images));
  item->addChildren(children);
  return item;
}
}  // namespace

void FillTreeWidget(QTreeWidget& tree, const app::TBrowseNodes& nodes, const std::vector<QPixmap>& images) {
  tree.clear();
  QList<QTreeWidgetItem*> top;
  top.reserve(static_cast<qsizetype>(nodes.size()));
  for (const app::TBrowseNode& node : nodes) top.append(MakeItem(node, images));
  tree.addTopLevelItems(top);
}

int NodeLevel(const QTreeWidgetItem* item) {
  int level = 0;
  for (const QTreeWidgetItem* p = item ? item->parent() : nullptr; p; p = p->parent()) ++level;
  return level;
}

int TFlatTree::IndexOf(const QTreeWidgetItem* item) const {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == item) return static_cast<int>(i);
  return -1;
}

TFlatTree FlattenTreeWidget(QTreeWidget* tree) {
  TFlatTree flat;
  // The iterator visits every item, collapsed ones too, parents before children; a top-level item
  // gets null parent data.
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    QTreeWidgetItem* item = *it;
    flat.items.push_back(item);
    flat.nodes.push_back({NodeLevel(item), item->text(0).toStdString(), NodeData(item),
                          item->parent() ? NodeData(item->parent()) : nullptr});
  }
  return flat;
}

}  // namespace lapscope::ui
