// The list page of the main window on its own: when it asks for a list, its header's limits
// and what it keeps of its layout.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QTreeWidget>

#include "app/ui/list_page.h"
#include "ui_test_support.h"

namespace {

using testing_support::RunEvents;
using lapscope::ui::TListPage;

app::TBrowseNodes TwoNodes() {
  app::TBrowseNodes nodes(2);
  nodes[0].text = "first";
  nodes[1].text = "second";
  nodes[1].data = std::make_shared<app::TNodeData>();
  return nodes;
}

}  // namespace

TEST(ListPage, AsksForTheListAfterTheChangeDelayAndAtOnceForBoxesAndColumns) {
  testing_support::QtApp();
  TListPage page(nullptr, lapscope::ui::EventsPageDesign());
  std::vector<QTreeWidgetItem*> asked;
  QObject::connect(&page, &TListPage::ListWanted, [&asked](QTreeWidgetItem* node) { asked.push_back(node); });
  page.FillTree(TwoNodes(), {});
  ASSERT_EQ(page.Tree()->topLevelItemCount(), 2);
  EXPECT_TRUE(asked.empty());  // filling the tree asks for nothing

  QTreeWidgetItem* second = page.Tree()->topLevelItem(1);
  page.Tree()->setCurrentItem(page.Tree()->topLevelItem(0));
  page.Tree()->setCurrentItem(second);
  EXPECT_TRUE(asked.empty());
  RunEvents(150);
  ASSERT_EQ(asked.size(), 1u);  // one list for the node the user stopped at
  EXPECT_EQ(asked[0], second);
  EXPECT_NE(lapscope::ui::NodeData(second), nullptr);
  EXPECT_EQ(lapscope::ui::NodeData(page.Tree()->topLevelItem(0)), nullptr);

  page.SplitBox()->click();
  page.OnlyValidsBox()->click();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[2], second);
  EXPECT_TRUE(page.Split() && page.OnlyValids());

  // A column below its minimum is widened again; the resize asks for the list once.
  page.Header()->resizeSection(3, 10);
  EXPECT_EQ(page.Header()->sectionSize(3), 53);
  EXPECT_EQ(asked.size(), 4u);
}

TEST(ListPage, RestoresItsLayoutWithoutAskingAndGivesItBack) {
  testing_support::QtApp();
  TListPage page(nullptr, lapscope::ui::ParticipantsPageDesign());
  int asked = 0;
  QObject::connect(&page, &TListPage::ListWanted, [&asked] { ++asked; });
  page.resize(800, 400);
  // A stored width below a column's minimum is kept as stored.
  page.RestoreLayout({250, {45, 110, 111, 20, 40, 70}, true, false});
  EXPECT_EQ(asked, 0);
  lapscope::ui::TListPageLayout back = page.CurrentLayout();
  EXPECT_EQ(back.sectionWidths, (std::vector<int>{45, 110, 111, 20, 40, 70}));
  EXPECT_TRUE(back.split);
  EXPECT_FALSE(back.onlyValids);
  EXPECT_EQ(page.Header()->count(), 6);
  EXPECT_EQ(page.Header()->model()->headerData(4, Qt::Horizontal).toString(), "Rg.");
}
