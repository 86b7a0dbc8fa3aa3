// The same small meet read from a LENEX file (tests/data/copy_text/meet.lef) and built as a
// legacy meet tree: the browse trees, the copied lists (with and without splits and the valid
// filter) and every athlete's text must be byte for byte the same.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/browse/clubs_list.h"
#include "app/browse/clubs_tree.h"
#include "app/browse/events_list.h"
#include "app/browse/recording_painter.h"
#include "app/browse/tree_text.h"
#include "app/flag_map.h"
#include "app/legacy_texts.h"
#include "frame/language/language_manager.h"
#include "frame/language/language_table.h"
#include "frame/language/qb_language_txt_files.h"
#include "frame/language/swim_text_bridge.h"
#include "import/legacy_meet.h"
#include "lenex/qb_lenex.h"
#include "report/app_reports/copy_text.h"
#include "swim/qbsw_language.h"
#include "test_support.h"

namespace {

using MeetPtr = std::shared_ptr<const lnx::IQbLenexMeet>;

class CrossModel : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    qbsw::TQbSwLanguage::ResetInstance();
    frame::ResetLanguage();
    frame::ConnectSwimValueTexts();
    frame::Language();
    frame::QbLanguage().SetLanguage(frame::kLanguageEnglish);
    app::LoadLegacyTexts();
    lenex_ = lnx::ReadLenexDocument(testing_support::DataPath("copy_text/meet.lef"));
    legacy_ = legacy_test::View(legacy_test::SmallMeet());
  }
  static void TearDownTestSuite() {
    lenex_.reset();
    legacy_.reset();
    // The suites after this one start from the built-in texts again.
    frame::ResetLanguage();
    qbsw::TQbSwLanguage::ResetInstance();
  }
  static MeetPtr Lenex() { return lenex_->GetMeets()->GetItem(0); }
  static MeetPtr Legacy() { return legacy_->GetMeets()->GetItem(0); }

  static lnx::TQbLenexPtr lenex_, legacy_;
};
lnx::TQbLenexPtr CrossModel::lenex_, CrossModel::legacy_;

template <class Write>
std::string Text(const MeetPtr& meet, Write write) {
  std::ostringstream out;
  write(*meet, out);
  return out.str();
}

// Every list the events page can copy: each event whole and per age group, in all four options.
std::string AllEventLists(const MeetPtr& meet) {
  std::string text;
  auto events = meet->GetEvents(lnx::kEventsByNumber, 0);
  for (const auto& event : *events) {
    auto groups = event->GetAgeGroups();
    for (bool validOnly : {false, true})
      for (bool splits : {false, true}) {
        report::TCopyOptions options{validOnly, splits};
        text += report::CopyEventText(*event, nullptr, options) + "\n--\n";
        for (const auto& group : *groups) text += report::CopyEventText(*event, group.get(), options) + "\n--\n";
      }
  }
  return text;
}

std::string AllAthletes(const MeetPtr& meet) {
  std::string text;
  auto clubs = meet->GetClubs(lnx::kClubsByName);
  for (const auto& club : *clubs) {
    auto athletes = club->GetAthletes(lnx::kAthletesByName);
    for (const auto& athlete : *athletes)
      for (bool splits : {false, true}) text += report::CopyAthleteText(*athlete, {false, splits}) + "\n--\n";
  }
  return text;
}

// Every list the two pages draw: each event and age group, each node of the participants tree,
// with and without split times.
std::string AllDrawnLists(const MeetPtr& meet) {
  std::string text;
  auto events = meet->GetEvents(lnx::kEventsByNumber, 0);
  for (const auto& event : *events) {
    auto groups = event->GetAgeGroups();
    std::vector<std::shared_ptr<const lnx::IQbLenexAgeGroup>> selections{nullptr};
    for (const auto& group : *groups) selections.push_back(group);
    for (const auto& group : selections)
      for (bool split : {false, true}) {
        app::TRecordingPainter painter;
        app::DrawEventsList(painter, {event, group, split, false, -1, {36, 143, 143, 53, 50}, true});
        text += painter.Dump() + "--\n";
      }
  }
  std::function<void(const app::TBrowseNodes&, int)> walk = [&](const app::TBrowseNodes& nodes, int level) {
    for (const auto& node : nodes) {
      for (bool split : {false, true}) {
        app::TRecordingPainter painter;
        app::DrawClubsList(painter, {node.data, level, split, false, {45, 110, 110, 60, 40, 70}, true});
        text += node.text + "\n" + painter.Dump() + "--\n";
      }
      walk(node.children, level + 1);
    }
  };
  walk(app::FillClubsTree(*meet, app::TFlagMap()), 0);
  return text;
}

TEST_F(CrossModel, TreesListsAndAthletesAreTheSame) {
  ASSERT_TRUE(lenex_->GetErrors().empty());
  ASSERT_TRUE(legacy_->GetErrors().empty());
  EXPECT_EQ(Text(Legacy(), app::WriteEventsTree), Text(Lenex(), app::WriteEventsTree));
  EXPECT_EQ(Text(Legacy(), app::WriteParticipantsTree), Text(Lenex(), app::WriteParticipantsTree));
  EXPECT_EQ(AllEventLists(Legacy()), AllEventLists(Lenex()));
  EXPECT_EQ(AllAthletes(Legacy()), AllAthletes(Lenex()));
  EXPECT_EQ(AllDrawnLists(Legacy()), AllDrawnLists(Lenex()));
  // And they are the golden texts of the headless program.
  EXPECT_EQ(Text(Legacy(), app::WriteEventsTree),
            testing_support::ReadFile(testing_support::DataPath("copy_text/events.txt")));
}

}  // namespace
