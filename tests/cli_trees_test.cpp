// lapscope-cli events and participants: the trees of the pages as text; and every list that the
// events tree of a real file names.
#include <gtest/gtest.h>

#include "app/browse/events_tree.h"
#include "base/qb_strings.h"
#include "cli_run.h"
#include "frame/language/language_manager.h"
#include "frame/language/language_table.h"
#include "frame/language/qb_language_txt_files.h"
#include "frame/language/swim_text_bridge.h"
#include "lenex/qb_lenex.h"
#include "report/app_reports/copy_text.h"
#include "test_support.h"

using testing_support::Cli;
using testing_support::DataPath;

// The events and participants trees printed as text must match their golden files exactly. An
// option the command does not take gives 2, and an unknown meet gives 4.
TEST(CliTrees, EventsAndParticipantsOfTheSmallMeet) {
  const std::string file = "'" + DataPath("copy_text/meet.lef") + "'";
  auto events = Cli("events " + file, false);
  EXPECT_EQ(events.status, 0);
  EXPECT_EQ(events.out, testing_support::ReadFile(DataPath("copy_text/events.txt")));
  auto participants = Cli("participants " + file, false);
  EXPECT_EQ(participants.status, 0);
  EXPECT_EQ(participants.out, testing_support::ReadFile(DataPath("copy_text/participants.txt")));
  EXPECT_EQ(Cli("events " + file + " --event 10").status, 2);
  EXPECT_EQ(Cli("participants " + file + " --meet 2").status, 4);
}

namespace {
// Each event and age group node of the tree, with the event it belongs to.
void CopyEveryNamedList(const lnx::IQbLenexMeet& meet, const app::TBrowseNodes& nodes,
                        const std::shared_ptr<const lnx::IQbLenexEvent>& parent, const std::string& file, int& lists) {
  // Walks the nodes depth first. parent is the event of the nearest event node above, so age group
  // nodes below it are looked up in that event.
  for (const auto& node : nodes) {
    std::shared_ptr<const lnx::IQbLenexEvent> event = parent;
    if (node.data && node.data->kind == app::TNodeData::Kind::Event) {
      // As "list --event ID" finds it.
      event = meet.FindEvent(node.data->event->GetId());
      ASSERT_TRUE(event) << file << " eventid " << node.data->event->GetId();
      std::string text = report::CopyEventText(*event, nullptr, {.splits = true});
      ASSERT_TRUE(qb::StartsWith(text, event->GetTitle())) << file;
      ++lists;
    } else if (node.data && node.data->kind == app::TNodeData::Kind::AgeGroup && event) {
      std::shared_ptr<const lnx::IQbLenexAgeGroup> group;
      auto groups = event->GetAgeGroups();
      // The age group node is matched to the event's own group by id, as the list command would
      // find it.
      for (const auto& g : *groups)
        if (g->GetId() == node.data->ageGroup->GetId()) {
          group = g;
          break;
        }
      ASSERT_TRUE(group) << file << " agegroupid " << node.data->ageGroup->GetId();
      std::string text = report::CopyEventText(*event, group.get(), {.validOnly = true, .splits = true});
      // The valid-only list of an age group carries no leading or trailing blanks or line ends.
      ASSERT_EQ(text, qb::Trim(text)) << file;
      ++lists;
    }
    // Children inherit the event found here, or the one passed down when this node is no event.
    CopyEveryNamedList(meet, node.children, event, file, lists);
  }
}
}  // namespace

TEST(CliTreesRealFiles, EveryEventAndAgeGroupTheTreeNamesGivesItsList) {
  auto files = testing_support::RealDataFiles("lenex3", {".lef", ".lxf", ".xml", ".zip"});
  if (files.empty()) GTEST_SKIP() << "no real data";
  testing_support::UseEnglishTexts();
  int lists = 0;
  for (const auto& file : files) {
    auto doc = lnx::ReadLenexDocument(file);
    // Files with read errors are skipped; only documents read without errors count.
    if (!doc->GetErrors().empty()) continue;
    auto meets = doc->GetMeets();
    for (const auto& meet : *meets) {
      auto tree = app::FillEventsTree(*meet);
      // Every event of the meet has its node.
      int eventNodes = 0;
      // Events are counted as children of the top-level session nodes, so every event must hang
      // directly below a session.
      for (const auto& session : tree) eventNodes += static_cast<int>(session.children.size());
      EXPECT_EQ(eventNodes, meet->GetEvents(lnx::kEventsByNumber, 0)->GetCount()) << file;
      CopyEveryNamedList(*meet, tree, nullptr, file, lists);
    }
  }
  // At least one list must have been copied, so real files that name no event cannot pass
  // unnoticed.
  EXPECT_GT(lists, 0);
}

TEST(CliTrees, SearchPrintsTheMatchingAthleteAndRelayLinesOfTheParticipantsTree) {
  const std::string file = "'" + DataPath("copy_text/meet.lef") + "'";
  // The lines as "participants" prints them, without their indentation.
  auto search = Cli("search " + file + " 'müller'", false);
  EXPECT_EQ(search.status, 0);
  EXPECT_EQ(search.out, "MÜLLER, Jonas, 3 May 2012\t[athleteid=1]\n");
  // Relays are found by their name; the gender text is English because of --lang us.
  EXPECT_EQ(Cli("search " + file + " 'aare 1' --lang us", false).out, "SC Aare 1, Mixed\t[relay=0.0]\n");
  // A club's name is no athlete's or relay's: nothing, and status 0.
  auto club = Cli("search " + file + " 'tv basel'", false);
  EXPECT_EQ(club.status, 0);
  EXPECT_EQ(club.out, "");
  // A missing search text gives 2, and an unknown meet gives 4.
  EXPECT_EQ(Cli("search " + file).status, 2);
  EXPECT_EQ(Cli("search " + file + " x --meet 3").status, 4);
}
