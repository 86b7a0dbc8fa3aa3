// Every real file of every format, written as LENEX 3 and opened again, shows what the source
// shows: the events tree, the participants tree and every event's and age group's list (with
// intermediate times) print the same text as `lapscope-cli events`, `participants` and `list`.
// Converted formats show their status words from their own word list ("DQ" where LENEX says
// "DSQ"), so for them the lists are compared row by row with the status as its code.
#include <gtest/gtest.h>

#include <sstream>

#include "app/browse/club_name.h"
#include "app/browse/events_tree.h"
#include "app/browse/tree_text.h"
#include "app/export/lenex3_writer.h"
#include "import/registry/open_result_file.h"
#include "report/app_reports/copy_text.h"
#include "test_support.h"

namespace {

// What the three commands print for the meet, one block per walk; `rows` are the lists' result
// rows with place and status as numbers.
struct TMeetWalks {
  std::string events, participants, lists, rows;
};

std::string ResultRows(const lnx::IQbLenexEvent& event, const lnx::IQbLenexAgeGroup* group) {
  std::string out;
  auto results = group ? group->GetResults() : event.GetResults();
  for (const auto& r : *results) {
    auto club = r->GetClub();
    out += std::to_string(r->GetPlace()) + "\t" + std::to_string(r->GetResultStatus()) + "\t" + r->GetName(true) +
           "\t" + (club ? app::ClubDisplayName(*club) : std::string()) + "\t" + r->GetSwimTimeText() + "\t" +
           r->GetComment() + "\n" + report::IntermediateTimesText(*r);
  }
  return out;
}

void AddLists(const app::TBrowseNodes& nodes, TMeetWalks& walks) {
  for (const app::TBrowseNode& node : nodes) {
    if (node.data && node.data->kind == app::TNodeData::Kind::Event) {
      const auto& event = *node.data->event;
      const std::string head = "== " + std::to_string(event.GetId());
      walks.lists += head + "\n" + report::CopyEventText(event, nullptr, {false, true}) + "\n";
      walks.rows += head + "\n" + ResultRows(event, nullptr);
      for (const app::TBrowseNode& group : node.children) {
        const auto& ageGroup = *group.data->ageGroup;
        const std::string groupHead = head + "." + std::to_string(ageGroup.GetId());
        walks.lists += groupHead + "\n" + report::CopyEventText(event, &ageGroup, {false, true}) + "\n";
        walks.rows += groupHead + "\n" + ResultRows(event, &ageGroup);
      }
    }
    AddLists(node.children, walks);
  }
}

TMeetWalks Walks(const lnx::IQbLenexMeet& meet) {
  TMeetWalks walks;
  std::ostringstream events, participants;
  app::WriteEventsTree(meet, events);
  app::WriteParticipantsTree(meet, participants);
  walks.events = events.str();
  walks.participants = participants.str();
  AddLists(app::FillEventsTree(meet), walks);
  return walks;
}

// The lines of two texts that differ, for the failure message (the first few).
std::string FirstDifferences(const std::string& a, const std::string& b) {
  std::istringstream sa(a), sb(b);
  std::string la, lb, out;
  int shown = 0, line = 0;
  while (shown < 6) {
    const bool moreA = static_cast<bool>(std::getline(sa, la)), moreB = static_cast<bool>(std::getline(sb, lb));
    if (!moreA && !moreB) break;
    ++line;
    if (la != lb) {
      out += "line " + std::to_string(line) + ":\n  - " + la + "\n  + " + lb + "\n";
      ++shown;
    }
    la.clear();
    lb.clear();
  }
  return out;
}

// Texts equal for LENEX sources; for converted ones the lists' rows.
void ExpectSameWalks(const std::string& file, const std::string& output, bool lenex) {
  SCOPED_TRACE(file);
  imp::TOpenOutcome source = imp::OpenResultDocument(file);
  if (source.kind != imp::TOpenOutcome::Kind::Loaded) return;  // files the viewer does not show
  ASSERT_EQ(app::WriteLenex3(*source.document, file, output, 0), app::TLenex3Outcome::Written);
  imp::TOpenOutcome written = imp::OpenResultDocument(output);
  ASSERT_EQ(written.kind, imp::TOpenOutcome::Kind::Loaded);
  EXPECT_TRUE(written.document->GetErrors().empty());
  EXPECT_TRUE(written.document->GetWarnings().empty()) << written.document->GetWarnings().front();
  const TMeetWalks before = Walks(*source.document->GetMeets()->GetItem(0));
  const TMeetWalks after = Walks(*written.document->GetMeets()->GetItem(0));
  EXPECT_TRUE(before.events == after.events) << FirstDifferences(before.events, after.events);
  EXPECT_TRUE(before.participants == after.participants) << FirstDifferences(before.participants, after.participants);
  if (lenex) EXPECT_TRUE(before.lists == after.lists) << FirstDifferences(before.lists, after.lists);
  EXPECT_TRUE(before.rows == after.rows) << FirstDifferences(before.rows, after.rows);
}

void RoundTripFolder(const std::string& folder, const std::vector<std::string>& extensions, bool lenex) {
  auto files = testing_support::RealDataFiles(folder, extensions);
  if (files.empty()) GTEST_SKIP() << "no real " << folder << " files";
  testing_support::UseEnglishTexts();
  testing_support::ScratchDir scratch;
  int n = 0;
  for (const std::string& file : files) ExpectSameWalks(file, scratch.File(std::to_string(n++) + ".lxf"), lenex);
}

TEST(Lenex3RoundTrip, LenexFilesShowTheSame) { RoundTripFolder("lenex3", {".lef", ".lxf"}, true); }

TEST(Lenex3RoundTrip, SdifFilesShowTheSame) { RoundTripFolder("sdif", {".cl2", ".sd3", ".zip"}, false); }

TEST(Lenex3RoundTrip, DsvFilesShowTheSame) { RoundTripFolder("dsv", {".dsv6", ".dsv7", ".zip"}, false); }

}  // namespace
