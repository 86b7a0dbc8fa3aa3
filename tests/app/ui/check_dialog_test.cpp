// The file check in the main window: the action, the findings' dialog (counts, kind box,
// sorting) and a finding chosen by keyboard or mouse selecting its node on its page.
#include "app/ui/check_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/ui/frm_view.h"
#include "app/ui/list_page.h"
#include "ui_test_support.h"

namespace {

using lapscope::ui::TfrmView;
using lapscope::ui::TVntCheckDialog;

TVntCheckDialog* RunCheck(TfrmView& view, const std::string& file) {
  EXPECT_FALSE(view.Action("ActCheckFile")->isEnabled());
  EXPECT_TRUE(view.OpenResultFile(QString::fromStdString(testing_support::DataPath(file)), true));
  EXPECT_TRUE(view.Action("ActCheckFile")->isEnabled());
  view.Action("ActCheckFile")->trigger();
  return view.CheckDialog();
}

// The row of the list that shows the finding of that kind.
QTreeWidgetItem* RowOfKind(TVntCheckDialog& dialog, const std::string& kind) {
  QTreeWidget* list = dialog.List();
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const int finding = TVntCheckDialog::FindingOf(list->topLevelItem(i));
    if (dialog.Findings()[static_cast<size_t>(finding)].kind == kind) return list->topLevelItem(i);
  }
  return nullptr;
}

void PressEnter(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
}

void DoubleClick(QTreeWidget* list, QTreeWidgetItem* item) {
  const QPoint at = list->visualItemRect(item).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
    QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &event);
  }
}

TEST(CheckDialog, ListsTheFindingsWithCountsFiltersAndSortsThem) {
  testing_support::FreshSettings settings(3);  // English
  TfrmView view({});
  TVntCheckDialog* dialog = RunCheck(view, "copy_text/meet.lef");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->CountsLabel()->text().toStdString(), "2 errors, 1 warnings, 0 notes");
  ASSERT_EQ(dialog->List()->topLevelItemCount(), 3);
  EXPECT_EQ(dialog->List()->headerItem()->text(3).toStdString(), "Finding");
  // In the file's order: the age group, then the relay's two.
  EXPECT_EQ(dialog->List()->topLevelItem(0)->text(0).toStdString(), "Age group");
  EXPECT_EQ(dialog->List()->topLevelItem(0)->text(1).toStdString(), "Warning");
  EXPECT_EQ(dialog->List()->topLevelItem(0)->text(3).toStdString(), "Age 13 is not in the age group 10 - 12");
  EXPECT_FALSE(dialog->List()->topLevelItem(0)->text(2).isEmpty());
  // The kind box: all, then each kind found with its count.
  ASSERT_EQ(dialog->KindBox()->count(), 3);
  EXPECT_EQ(dialog->KindBox()->itemText(0).toStdString(), "All kinds (3)");
  EXPECT_EQ(dialog->KindBox()->itemText(1).toStdString(), "Relay legs (2)");
  EXPECT_EQ(dialog->KindBox()->itemText(2).toStdString(), "Age group (1)");
  dialog->KindBox()->setCurrentIndex(2);
  dialog->CbxKindChange();
  ASSERT_EQ(dialog->List()->topLevelItemCount(), 1);
  EXPECT_EQ(dialog->List()->topLevelItem(0)->text(0).toStdString(), "Age group");
  dialog->KindBox()->setCurrentIndex(0);
  dialog->CbxKindChange();
  // A click on the severity column's header: errors before warnings, equal ones in file order.
  dialog->SortBy(1);
  EXPECT_EQ(dialog->List()->topLevelItem(0)->text(1).toStdString(), "Error");
  EXPECT_EQ(TVntCheckDialog::FindingOf(dialog->List()->topLevelItem(0)), 1);
  EXPECT_EQ(dialog->List()->topLevelItem(2)->text(1).toStdString(), "Warning");
  // A second click on the header (it turns its indicator itself first).
  QHeaderView* header = dialog->List()->header();
  header->setSortIndicator(
      1, header->sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
  emit header->sectionClicked(1);
  EXPECT_EQ(dialog->List()->topLevelItem(0)->text(1).toStdString(), "Warning");
  // The order stays when the kind box narrows the list.
  dialog->KindBox()->setCurrentIndex(1);
  dialog->CbxKindChange();
  ASSERT_EQ(dialog->List()->topLevelItemCount(), 2);
  EXPECT_EQ(TVntCheckDialog::FindingOf(dialog->List()->topLevelItem(0)), 2);
  // Closing the file takes the dialog away.
  view.CloseDocument();
  EXPECT_FALSE(dialog->isVisible());
}

TEST(CheckDialog, EnterOrDoubleClickSelectsTheResultsNodeOnTheEventsPage) {
  testing_support::FreshSettings settings(3);
  TfrmView view({});
  TVntCheckDialog* dialog = RunCheck(view, "copy_text/meet.lef");
  ASSERT_NE(dialog, nullptr);
  view.Pages()->setCurrentWidget(view.ParticipantsPage());

  // Enter on the age group's finding: its age group of its event, the athlete's row listed.
  QTreeWidgetItem* age = RowOfKind(*dialog, "age-group");
  ASSERT_NE(age, nullptr);
  dialog->List()->setCurrentItem(age);
  PressEnter(dialog->List());
  EXPECT_EQ(view.Pages()->currentWidget(), view.EventsPage());
  ASSERT_TRUE(view.CurrentEvent());
  EXPECT_EQ(view.CurrentEvent()->GetId(), 10);
  ASSERT_TRUE(view.CurrentAgeGroup());
  EXPECT_EQ(view.CurrentAgeGroup()->GetId(), 101);
  EXPECT_TRUE(view.EventsPage()->ListShown());
  EXPECT_TRUE(dialog->isVisible());  // the dialog stays for the next finding

  // A double click on the relay's finding: the relay event.
  QTreeWidgetItem* relay = RowOfKind(*dialog, "relay-legs");
  ASSERT_NE(relay, nullptr);
  DoubleClick(dialog->List(), relay);
  ASSERT_TRUE(view.CurrentEvent());
  EXPECT_EQ(view.CurrentEvent()->GetId(), 30);
  EXPECT_FALSE(view.CurrentAgeGroup());
}

TEST(CheckDialog, AFindingOfAnAthleteAloneSelectsTheAthleteOnTheParticipantsPage) {
  testing_support::FreshSettings settings(3);
  TfrmView view({});
  TVntCheckDialog* dialog = RunCheck(view, "copy_text/meet.lef");
  ASSERT_NE(dialog, nullptr);
  // A finding of a name (no event): as the check gives for a garbled name.
  app::TCheckFinding garbled;
  garbled.kind = "mojibake";
  garbled.where.athleteId = 11;
  garbled.textKey = "#Check.NameMisdecoded";
  garbled.args = {"FREI, Tim"};
  dialog->SetFindings({garbled}, {"FREI, Tim"});
  ASSERT_EQ(dialog->List()->topLevelItemCount(), 1);
  EXPECT_EQ(dialog->KindBox()->itemText(1).toStdString(), "Garbled name (1)");
  dialog->List()->setCurrentItem(dialog->List()->topLevelItem(0));
  dialog->ShowCurrent();            // the "Show" button
  testing_support::RunEvents(150);  // the page's change delay
  EXPECT_EQ(view.Pages()->currentWidget(), view.ParticipantsPage());
  auto node = lapscope::ui::NodeData(view.ParticipantsPage()->Tree()->currentItem());
  ASSERT_TRUE(node && node->athlete);
  EXPECT_EQ(node->athlete->GetId(), 11);
  ASSERT_TRUE(view.CurrentAthlete());
  EXPECT_EQ(view.CurrentAthlete()->GetId(), 11);
}

}  // namespace
