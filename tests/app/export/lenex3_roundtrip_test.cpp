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
// Answers false for a file the viewer does not show (nothing to compare).
bool ExpectSameWalks(const std::string& file, const std::string& output, bool lenex) {
  SCOPED_TRACE(file);
  imp::TOpenOutcome source = imp::OpenResultDocument(file);
  if (source.kind != imp::TOpenOutcome::Kind::Loaded) return false;
  EXPECT_EQ(app::WriteLenex3(*source.document, file, output, 0), app::TLenex3Outcome::Written);
  imp::TOpenOutcome written = imp::OpenResultDocument(output);
  if (written.kind != imp::TOpenOutcome::Kind::Loaded) {
    ADD_FAILURE() << "the written file does not open";
    return true;
  }
  EXPECT_TRUE(written.document->GetErrors().empty());
  EXPECT_TRUE(written.document->GetWarnings().empty()) << written.document->GetWarnings().front();
  const TMeetWalks before = Walks(*source.document->GetMeets()->GetItem(0));
  const TMeetWalks after = Walks(*written.document->GetMeets()->GetItem(0));
  EXPECT_TRUE(before.events == after.events) << FirstDifferences(before.events, after.events);
  EXPECT_TRUE(before.participants == after.participants) << FirstDifferences(before.participants, after.participants);
  if (lenex) EXPECT_TRUE(before.lists == after.lists) << FirstDifferences(before.lists, after.lists);
  EXPECT_TRUE(before.rows == after.rows) << FirstDifferences(before.rows, after.rows);
  return true;
}

// Answers how many of the files were shown and compared.
size_t RoundTripFiles(const std::vector<std::string>& files, bool lenex) {
  testing_support::UseEnglishTexts();
  testing_support::ScratchDir scratch;
  size_t n = 0, compared = 0;
  for (const std::string& file : files)
    if (ExpectSameWalks(file, scratch.File(std::to_string(n++) + ".lxf"), lenex)) ++compared;
  return compared;
}

void RoundTripFolder(const std::string& folder, const std::vector<std::string>& extensions, bool lenex) {
  auto files = testing_support::RealDataFiles(folder, extensions);
  if (files.empty()) GTEST_SKIP() << "no real " << folder << " files";
  RoundTripFiles(files, lenex);
}

TEST(Lenex3RoundTrip, LenexFilesShowTheSame) { RoundTripFolder("lenex3", {".lef", ".lxf"}, true); }

TEST(Lenex3RoundTrip, SdifFilesShowTheSame) { RoundTripFolder("sdif", {".cl2", ".sd3", ".zip"}, false); }

TEST(Lenex3RoundTrip, DsvFilesShowTheSame) { RoundTripFolder("dsv", {".dsv6", ".dsv7", ".zip"}, false); }

// Formats without real files here: the test fixtures (W.A.S. XML, PCE 3, LENEX 1.x, DSV 4/5).
TEST(Lenex3RoundTrip, ConvertedFixturesShowTheSame) {
  using testing_support::DataPath;
  const std::vector<std::string> files = {
      DataPath("was/kring_utrecht_25m.xml"),        DataPath("was/limburg_cp1252_50m.xml"),
      DataPath("pce3/meeting_montpellier_25m.zip"), DataPath("pce3/two_meets_50m.zip"),
      DataPath("legacy_lenex/club_meet.lef"),       DataPath("dsv45/club_results_4.dsv"),
      DataPath("dsv45/event_results_5.dsv")};
  EXPECT_EQ(RoundTripFiles(files, false), files.size());
}

}  // namespace
