// The events and participants pages of the main window, and the paint box they draw into.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidget>

#include "app/browse/clubs_tree.h"
#include "app/browse/events_tree.h"
#include "app/ui/frm_view.h"
#include "app/ui/list_page.h"
#include "app/ui/vnt_combo_box.h"
#include "app/ui/vnt_paint_box.h"
#include "frame/language/language_manager.h"
#include "frame/language/swim_text_bridge.h"
#include "frame/ui/vnt_messages.h"
#include "swim/qbsw_language.h"
#include "ui_test_support.h"

namespace {

using lapscope::ui::TfrmView;
using lapscope::ui::TvntPaintBox;
using testing_support::RunEvents;

// The first node of a tree, depth first, whose payload is of this kind.
QTreeWidgetItem* FirstOfKind(QTreeWidget* tree, app::TNodeData::Kind kind) {
  std::vector<QTreeWidgetItem*> open;
  for (int i = tree->topLevelItemCount() - 1; i >= 0; --i) open.push_back(tree->topLevelItem(i));
  while (!open.empty()) {
    QTreeWidgetItem* item = open.back();
    open.pop_back();
    auto data = lapscope::ui::NodeData(item);
    if (data && data->kind == kind) return item;
    for (int i = item->childCount() - 1; i >= 0; --i) open.push_back(item->child(i));
  }
  return nullptr;
}

}  // namespace

TEST(PaintBox, RecordsExtentsClipsLongTextsAndScrollsByKeys) {
  testing_support::QtApp();
  TvntPaintBox box;
  box.resize(200, 100);
  box.show();
  EXPECT_FALSE(box.HasPicture());
  const std::string longName = "A name far too long for its narrow column of the list";
  box.DrawText(10, 5, 40, app::kDrawLeft, longName);
  box.DrawText(300, 20, 0, app::kDrawRight | app::kDrawBold, "1:02.34");
  box.DrawLine(5, 600, 250, 600, 1);
  box.Finish();
  ASSERT_TRUE(box.HasPicture());
  // The clipped name ends at 10 + 40; the right-aligned time ends at 300; the line reaches 600.
  EXPECT_EQ(box.ExtentWidth(), 300);
  EXPECT_EQ(box.ExtentHeight(), 600);
  EXPECT_EQ(box.ImageSize(), QSize(300, 600));
  EXPECT_EQ(box.ClippedTextAt(QPoint(20, 8)), QString::fromStdString(longName));
  EXPECT_TRUE(box.ClippedTextAt(QPoint(280, 25)).isEmpty());
  box.SetScale(50);
  EXPECT_EQ(box.ImageSize(), QSize(150, 300));
  box.SetScale(100);

  QCoreApplication::processEvents();
  ASSERT_TRUE(box.verticalScrollBar()->isVisible());
  const int page = box.ClientHeight() - box.LineIncrement();
  QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  QCoreApplication::sendEvent(&box, &pageDown);
  EXPECT_EQ(box.VerticalPosition(), page);
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QCoreApplication::sendEvent(&box, &up);
  EXPECT_EQ(box.VerticalPosition(), page - box.LineIncrement());
  QKeyEvent pageUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
  QCoreApplication::sendEvent(&box, &pageUp);
  QCoreApplication::sendEvent(&box, &pageUp);
  EXPECT_EQ(box.VerticalPosition(), 0);

  // A new drawing starts new extents; Finish without drawing shows nothing.
  box.Clear();
  box.Finish();
  EXPECT_FALSE(box.HasPicture());
  EXPECT_EQ(box.ImageSize(), QSize(1, 1));
}

TEST(BrowsePages, ARealFileFillsBothTreesAndSelectedNodesDrawTheirLists) {
  auto files = testing_support::RealDataFiles("lenex3", {".lef"});
  if (files.empty()) GTEST_SKIP() << "no real data";
  testing_support::FreshSettings settings(3);
  // Showing the window would ask about the file types: no message box in this test.
  testing_support::MessageRecorder noMessages;
  TfrmView view({});
  std::string file;
  for (const std::string& f : files)
    if (f.find("scOK") != std::string::npos) file = f;
  if (file.empty()) file = files.front();
  ASSERT_TRUE(view.OpenResultFile(QString::fromStdString(file), true));
  QTreeWidget* events = view.EventsPage()->Tree();
  ASSERT_GT(events->topLevelItemCount(), 0);
  ASSERT_GT(view.ParticipantsPage()->Tree()->topLevelItemCount(), 1);

  QTreeWidgetItem* event = FirstOfKind(events, app::TNodeData::Kind::Event);
  ASSERT_NE(event, nullptr);
  // An event with age groups shows its results on its age group nodes.
  if (event->childCount() > 0) event = event->child(0);
  events->setCurrentItem(event);
  // The list follows the selection only after the change delay.
  EXPECT_TRUE(view.EventsPage()->Title()->text().isEmpty());
  RunEvents(150);
  EXPECT_TRUE(view.EventsPage()->Title()->text().endsWith(event->text(0)));  // "event, age group" for an age group
  EXPECT_NE(view.CurrentEvent(), nullptr);
  EXPECT_TRUE(view.EventsPage()->PaintBox()->HasPicture());
  EXPECT_GT(view.EventsPage()->PaintBox()->ExtentHeight(), 15);
  EXPECT_TRUE(view.EventsPage()->Header()->isVisibleTo(&view));
  EXPECT_EQ(view.EventsPage()->Header()->model()->headerData(3, Qt::Horizontal).toString().toStdString(),
            view.ResultsMode() ? frame::Language().GetText('V', 11) : frame::Language().GetText('S', 17));
  // The split box redraws at once: the details make the list longer.
  int plainHeight = view.EventsPage()->PaintBox()->ExtentHeight();
  auto* split = view.findChild<QCheckBox*>("chkEvSplit");
  split->click();
  EXPECT_GT(view.EventsPage()->PaintBox()->ExtentHeight(), plainHeight);

  // An athlete on the participants page; a club shows its statistics without header.
  view.Pages()->setCurrentIndex(1);
  QTreeWidget* clubs = view.ParticipantsPage()->Tree();
  QTreeWidgetItem* athlete = FirstOfKind(clubs, app::TNodeData::Kind::Athlete);
  ASSERT_NE(athlete, nullptr);
  clubs->setCurrentItem(athlete);
  RunEvents(150);
  EXPECT_EQ(view.ParticipantsPage()->Title()->text(), athlete->text(0));
  EXPECT_TRUE(view.ParticipantsPage()->PaintBox()->HasPicture());
  EXPECT_TRUE(view.ParticipantsPage()->Header()->isVisibleTo(&view));
  EXPECT_NE(view.CurrentAthlete(), nullptr);
  clubs->setCurrentItem(athlete->parent());
  RunEvents(150);
  EXPECT_TRUE(view.ParticipantsPage()->PaintBox()->HasPicture());
  EXPECT_FALSE(view.ParticipantsPage()->Header()->isVisibleTo(&view));
  EXPECT_EQ(view.CurrentAthlete(), nullptr);

  // The header keeps its minimum widths and moves with the list's horizontal scroll.
  view.Pages()->setCurrentIndex(0);
  view.resize(500, 400);
  view.show();
  RunEvents(50);
  QHeaderView* header = view.EventsPage()->Header();
  header->resizeSection(3, 10);
  // At least the minimum; the list widens it further when its widest time needs more.
  EXPECT_GE(header->sectionSize(3), 53);
  header->resizeSection(1, 900);  // wider than the box: the list scrolls sideways
  RunEvents(50);
  QScrollBar* sideways = view.EventsPage()->PaintBox()->horizontalScrollBar();
  ASSERT_GT(sideways->maximum(), 0);
  sideways->setValue(120);
  EXPECT_EQ(header->offset(), 120);
  view.hide();

  view.CloseDocument();
  EXPECT_EQ(events->topLevelItemCount(), 0);
  EXPECT_EQ(view.ParticipantsPage()->Tree()->topLevelItemCount(), 0);
  EXPECT_TRUE(view.EventsPage()->Title()->text().isEmpty());
  EXPECT_EQ(view.CurrentEvent(), nullptr);
  EXPECT_FALSE(view.EventsPage()->Header()->isVisibleTo(&view));
}

namespace {

// The texts of a Qt tree and of the core's nodes, depth first.
void CollectTexts(const QTreeWidgetItem* item, std::vector<std::string>& texts) {
  texts.push_back(item->text(0).toStdString());
  for (int i = 0; i < item->childCount(); ++i) CollectTexts(item->child(i), texts);
}
std::vector<std::string> TreeTexts(const QTreeWidget* tree) {
  std::vector<std::string> texts;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) CollectTexts(tree->topLevelItem(i), texts);
  return texts;
}
void CollectTexts(const app::TBrowseNodes& nodes, std::vector<std::string>& texts) {
  for (const app::TBrowseNode& node : nodes) {
    texts.push_back(node.text);
    CollectTexts(node.children, texts);
  }
}
std::vector<std::string> NodeTexts(const app::TBrowseNodes& nodes) {
  std::vector<std::string> texts;
  CollectTexts(nodes, texts);
  return texts;
}

}  // namespace

TEST(BrowsePages, AnotherLanguageRebuildsTreesAndListsWhereTheUserIs) {
  auto files = testing_support::RealDataFiles("lenex3", {".lxf"});
  std::string file;
  for (const std::string& f : files)
    if (f.find("br-38319") != std::string::npos) file = f;
  if (file.empty()) GTEST_SKIP() << "no real data";
  testing_support::FreshSettings settings(3);  // English
  // The swim value texts follow the language, as the viewer connects them at start.
  frame::ConnectSwimValueTexts();
  struct SwimTextsBack {
    ~SwimTextsBack() {
      qbsw::TQbSwLanguage::SetTextSource(nullptr);
      qbsw::TQbSwLanguage::ResetInstance();
    }
  } swimTextsBack;
  testing_support::MessageRecorder noMessages;
  TfrmView view({});
  view.resize(900, 500);
  view.show();
  ASSERT_TRUE(view.OpenResultFile(QString::fromStdString(file), true));
  QTreeWidget* events = view.EventsPage()->Tree();
  QTreeWidgetItem* event = events->topLevelItem(0)->child(0);
  ASSERT_GT(event->childCount(), 0);
  QTreeWidgetItem* ageGroup = event->child(0);
  events->setCurrentItem(ageGroup);
  RunEvents(150);
  view.findChild<QCheckBox*>("chkEvOnlyValids")->click();
  TvntPaintBox* box = view.EventsPage()->PaintBox();
  RunEvents(50);
  ASSERT_GT(box->verticalScrollBar()->maximum(), 30);
  box->SetVerticalPosition(30);
  const QString englishTitle = view.EventsPage()->Title()->text();
  const QString englishCourse = view.Competitions()->itemText(0);
  const std::vector<std::string> englishEvents = TreeTexts(events);
  QTreeWidget* clubs = view.ParticipantsPage()->Tree();
  QTreeWidgetItem* athlete = FirstOfKind(clubs, app::TNodeData::Kind::Athlete);
  ASSERT_NE(athlete, nullptr);
  clubs->setCurrentItem(athlete);
  RunEvents(150);

  frame::Language().SetScreenLanguage(1, true);  // German

  // Every node is the one the core builds in German, and the events' texts did change.
  auto meet = view.CurrentMeet();
  EXPECT_EQ(TreeTexts(events), NodeTexts(app::FillEventsTree(*meet, nullptr)));
  EXPECT_EQ(TreeTexts(clubs), NodeTexts(app::FillClubsTree(*meet, view.FlagMap(), nullptr)));
  const std::vector<std::string> germanEvents = TreeTexts(events);
  ASSERT_EQ(germanEvents.size(), englishEvents.size());
  int changed = 0;
  for (size_t i = 0; i < germanEvents.size(); ++i) changed += germanEvents[i] != englishEvents[i];
  EXPECT_GT(changed, static_cast<int>(germanEvents.size()) / 2);
  // Birth dates with German month names (May, October and December differ in German).
  const std::vector<std::string> germanClubs = TreeTexts(clubs);
  EXPECT_TRUE(std::any_of(germanClubs.begin(), germanClubs.end(), [](const std::string& text) {
    return text.find(" Mai ") != std::string::npos || text.find(" Okt ") != std::string::npos ||
           text.find(" Dez ") != std::string::npos;
  }));
  EXPECT_NE(view.Competitions()->itemText(0), englishCourse);
  // The same node, its list titled in German, the same scroll position and check boxes.
  QTreeWidgetItem* current = events->currentItem();
  ASSERT_NE(current, nullptr);
  ASSERT_NE(current->parent(), nullptr);
  EXPECT_EQ(events->indexOfTopLevelItem(current->parent()->parent()), 0);
  EXPECT_EQ(current->parent()->indexOfChild(current), 0);
  EXPECT_TRUE(current->parent()->isExpanded());
  EXPECT_EQ(view.EventsPage()->Title()->text(), current->parent()->text(0) + ", " + current->text(0));
  EXPECT_NE(view.EventsPage()->Title()->text(), englishTitle);
  EXPECT_EQ(view.EventsPage()->Header()->model()->headerData(3, Qt::Horizontal).toString().toStdString(),
            frame::Language().GetText('V', 11));
  EXPECT_EQ(box->VerticalPosition(), 30);
  EXPECT_TRUE(view.findChild<QCheckBox*>("chkEvOnlyValids")->isChecked());
  ASSERT_NE(clubs->currentItem(), nullptr);
  EXPECT_EQ(lapscope::ui::NodeData(clubs->currentItem())->kind, app::TNodeData::Kind::Athlete);
  EXPECT_EQ(view.ParticipantsPage()->Title()->text(), clubs->currentItem()->text(0));
  EXPECT_NE(view.CurrentAthlete(), nullptr);

  // And back: the English texts again.
  frame::Language().SetScreenLanguage(3, true);
  EXPECT_EQ(TreeTexts(events), englishEvents);
  EXPECT_EQ(view.EventsPage()->Title()->text(), englishTitle);
  view.hide();
}
