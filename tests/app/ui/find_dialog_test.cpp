// The find dialog in the main window: a search step on each page, V.27 at the end, the dialog's
// stored position; and the competition information dialog.
#include "app/ui/find_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

#include "app/browse/events_tree.h"
#include "app/browse/tree_search.h"
#include "app/ui/frm_view.h"
#include "app/ui/list_page.h"
#include "app/ui/vnt_fcompetition_info.h"
#include "frame/settings/lapscope_settings.h"
#include "lenex/qb_lenex.h"
#include "ui_test_support.h"

namespace {

using lapscope::ui::TfrmView;

// Counts the messages, which all say V.27 here.
class NotFoundCounter {
 public:
  // Installs a message function for the counter's lifetime and keeps the one it replaced. Each
  // message must be a warning carrying the language text 'V', 27.
  NotFoundCounter() {
    previous_ = frame::ui::SetMessageFunction([this](QWidget*, frame::ui::TMessageKind kind, const QString& text) {
      EXPECT_EQ(kind, frame::ui::TMessageKind::Warning);
      EXPECT_EQ(text.toStdString(), frame::Language().GetText('V', 27));
      ++count;
      // Answering Ok lets the search return as if the user closed the box, so no dialog blocks the
      // test.
      return frame::ui::TMessageAnswer::Ok;
    });
  }
  // Restores the earlier message function; otherwise later tests would call a lambda whose
  // captured object is already destroyed.
  ~NotFoundCounter() { frame::ui::SetMessageFunction(previous_); }
  int count = 0;

 private:
  frame::ui::TMessageFunction previous_;
};

// Built at static initialisation from DataPath: the same meet file the copy test reads.
const std::string kMeet = testing_support::DataPath("copy_text/meet.lef");

// Opens the find dialog through the search action and puts the text in. Calling it again after a
// miss makes the next FindDialog1Find start from the top, as the first test shows. ASSERT_NE
// returns only from this helper, not from the calling test.
void Search(TfrmView& view, const QString& text) {
  view.actSearchExecute();
  ASSERT_NE(view.FindDialog(), nullptr);
  view.FindDialog()->TextEdit()->setText(text);
}

}  // namespace

// "müller" must find "MÜLLER, Jonas", so the participants search ignores case. The first step
// selects that row, and the second reports one V.27 warning. The dialog is not modal and stays
// visible after the miss.
TEST(FindDialog, ParticipantsPageFindsTheAthleteThenSaysNoFurtherMatch) {
  testing_support::FreshSettings settings(3);
  NotFoundCounter notFound;
  TfrmView view({});
  ASSERT_TRUE(view.OpenResultFile(QString::fromStdString(kMeet), true));
  view.Pages()->setCurrentWidget(view.ParticipantsPage());
  Search(view, QString::fromUtf8("müller"));
  EXPECT_TRUE(view.FindDialog()->isVisible());
  EXPECT_FALSE(view.FindDialog()->isModal());
  ASSERT_TRUE(view.FindDialog1Find());
  EXPECT_TRUE(view.ParticipantsPage()->Tree()->currentItem()->text(0).startsWith(QString::fromUtf8("MÜLLER, Jonas")));
  EXPECT_FALSE(view.FindDialog1Find());
  EXPECT_EQ(notFound.count, 1);
  EXPECT_TRUE(view.FindDialog()->isVisible());  // the dialog stays open
  // A new search starts at the top again; a club's name finds nothing.
  Search(view, QString::fromUtf8("müller"));
  EXPECT_TRUE(view.FindDialog1Find());
  Search(view, "TV Basel");
  EXPECT_FALSE(view.FindDialog1Find());
  EXPECT_EQ(notFound.count, 2);
}

// The events page must stop on exactly as many rows as the core's FindEventsRow walk finds. The
// dialog gets "A" while the walk uses "a", so the counts agree only if both ignore case.
TEST(FindDialog, EventsPageWalksEveryMatchingRowThenSaysNoFurtherMatch) {
  testing_support::FreshSettings settings(3);
  NotFoundCounter notFound;
  TfrmView view({});
  ASSERT_TRUE(view.OpenResultFile(QString::fromStdString(kMeet), true));
  view.Pages()->setCurrentWidget(view.EventsPage());
  // As many steps as the core's walk finds over the same tree.
  auto doc = lnx::ReadLenexDocument(kMeet);
  const app::TSearchNodes nodes = app::FlattenTree(app::FillEventsTree(*doc->GetMeets()->GetItem(0)));
  int expected = 0;
  const app::TFindText find("a");
  // Starts at node 0, row -1, before the first row. Each hit is fed back as the next start, so the
  // walk ends when Found() is false.
  for (app::TFoundRow f{0, -1}; (f = app::FindEventsRow(nodes, f.node, f.row, find, false)).Found();) ++expected;
  // With at least three hits, the stepping is exercised beyond a single match.
  ASSERT_GE(expected, 3);
  Search(view, "A");
  int steps = 0;
  while (view.FindDialog1Find()) {
    ++steps;
    ASSERT_NE(view.EventsPage()->Tree()->currentItem(), nullptr);
    EXPECT_TRUE(view.EventsPage()->ListShown());
    // Stops the loop if FindDialog1Find never returned false, instead of spinning forever.
    ASSERT_LE(steps, expected);
  }
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(notFound.count, 1);
}

// The inner scope destroys the window after close, which is when FDlgLeft and FDlgTop reach the
// ini. A new window's dialog must then open at 123, 77.
TEST(FindDialog, PositionIsStoredAndRestored) {
  testing_support::FreshSettings settings(3);
  {
    TfrmView view({});
    Search(view, "x");
    view.FindDialog()->move(123, 77);
    view.FindDialog()->reject();  // FindDialog1Close
    EXPECT_FALSE(view.FindDialog()->isVisible());
    view.close();
  }
  frame::TVntIniFile& ini = frame::ProgramIni();
  // Default 0 means a missing key would fail here, since 123 and 77 differ from it.
  EXPECT_EQ(ini.ReadInteger("main", "FDlgLeft", 0), 123);
  EXPECT_EQ(ini.ReadInteger("main", "FDlgTop", 0), 77);
  TfrmView again({});
  Search(again, "x");
  EXPECT_EQ(again.FindDialog()->pos(), QPoint(123, 77));
}

// Fields left empty in TCompetitionInfo show "..."; only name and timing are set at first.
TEST(CompetitionInfoDialog, ShowsTheValuesAndKeepsDotsWhereTheMeetHoldsNone) {
  testing_support::FreshSettings settings(3);
  app::TCompetitionInfo info;
  info.name = "Spring Cup";
  info.timing = "Manual";
  lapscope::ui::TVntFCompetitionInfo dialog(nullptr, info);
  EXPECT_EQ(dialog.ValueLabel("lblName")->text(), "Spring Cup");
  EXPECT_EQ(dialog.ValueLabel("lblTiming")->text(), "Manual");
  EXPECT_EQ(dialog.ValueLabel("lblDeadLine")->text(), "...");
  EXPECT_EQ(dialog.ValueLabel("lblPktName")->text(), "...");
  // English captions from the language file.
  EXPECT_EQ(dialog.findChild<QLabel*>("Label4")->text(), "Timing:");

  // Contact fields are read only when hasContact is set. The internet label then gets a
  // pointing-hand cursor and the address as its tooltip.
  info.hasContact = true;
  info.contactName = "Swim Club";
  info.internet = "www.example.org";
  lapscope::ui::TVntFCompetitionInfo withContact(nullptr, info);
  EXPECT_EQ(withContact.ValueLabel("lblContactName")->text(), "Swim Club");
  EXPECT_EQ(withContact.ValueLabel("lblInternet")->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(withContact.ValueLabel("lblInternet")->toolTip(), "www.example.org");
  EXPECT_EQ(withContact.ValueLabel("lblFax")->text(), "...");
}
