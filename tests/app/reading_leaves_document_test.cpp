// Reading a meet through the model leaves its document as it is: a tree without the optional
// containers (SWIMSTYLE, HEATS, AGEGROUPS, MEETINFO, POOL, FEE, QUALIFY, POINTTABLE, AGEDATE,
// record lists) gains none, and no cache over the tree goes stale.
#include <gtest/gtest.h>

#include "app/browse/clubs_tree.h"
#include "app/browse/competition_info.h"
#include "app/browse/events_tree.h"
#include "app/check/check_document.h"
#include "app/export/lenex3_writer.h"
#include "app/flag_map.h"
#include "import/legacy_meet.h"
#include "lenex/qb_child_list_generation.h"
#include "meet_builder.h"
#include "report/app_reports/copy_text.h"
#include "swim/qbsw_codes.h"
#include "test_support.h"

namespace {

// Everything the program reads of a document: both trees, copied texts, the check, the
// competition information, the LENEX 3 text and the getters of the optional parts.
void ReadEverything(const lnx::IQbLenex& document) {
  // Each meet is read in full, and the document-wide reads (the LENEX 3 text, record lists and
  // time standard lists) run once per meet, so a document with several meets goes through them
  // more than once.
  const auto meets = document.GetMeets();
  for (const auto& meetPtr : *meets) {
    const lnx::IQbLenexMeet& meet = *meetPtr;
    app::FillEventsTree(meet);
    app::FillClubsTree(meet, app::TFlagMap());
    app::ReadCompetitionInfo(meet);
    app::CheckDocument(meet);
    app::Lenex3Text(document);
    document.GetRecordLists();
    document.GetTimeStandardLists();
    // Asks for each fee type index from 0 to 7, so a getter that added a missing FEE to the tree
    // would change the text compared in the test.
    for (int type = 0; type < 8; ++type) meet.GetFee(type);
    meet.GetPointTable();
    meet.GetQualifyPeriod();
    meet.GetAgeDate();
    meet.GetLaneMax();
    const auto sessions = meet.GetSessions();
    for (const auto& session : *sessions) session->GetLaneMax();
    const auto events = meet.GetEvents(lnx::kEventsByNumber, 0);
    for (const auto& event : *events) {
      event->GetSwimStyle();
      event->GetFee();
      event->GetHeats();
      event->GetTimeStandardRefs();
      // Splits are switched on so the copied text also reads each result's split details.
      report::CopyEventText(*event, nullptr, {.splits = true});
    }
    const auto clubs = meet.GetClubs(0);
    for (const auto& club : *clubs) {
      const auto athletes = club->GetAthletes(0);
      for (const auto& athlete : *athletes) {
        report::CopyAthleteText(*athlete, {.splits = true});
        const auto entries = athlete->GetEntries(0, 0);
        // The comma operator calls both getters on each entry; their values are dropped because
        // only their effect on the document is checked.
        for (const auto& entry : *entries) entry->GetMeetInfo(), entry->GetHeat();
        const auto results = athlete->GetResults(0, 0);
        for (const auto& result : *results) result->GetMeetInfo(), result->GetSplits();
      }
      const auto relays = club->GetRelays();
      for (const auto& relay : *relays) {
        const auto results = relay->GetResults(0, 0);
        for (const auto& result : *results) result->GetRelayPositions(), result->GetMeetInfo();
      }
    }
  }
}

// Builds a nested string of node kinds with each node's children in its parentheses, e.g. a root
// of kind 1 with two childless children of kind 2 gives "1(2()2())".
std::string KindsOf(const legacy::TLnxAbstractElement& node) {
  std::string kinds = std::to_string(static_cast<int>(node.Kind())) + "(";
  // Only objects have children; any other element contributes just its kind and "()".
  if (const auto* object = dynamic_cast<const legacy::TLnxAbstractObject*>(&node))
    for (const auto& child : object->Children()) kinds += KindsOf(*child);
  return kinds + ")";
}

}  // namespace

TEST(ReadingTheModel, LeavesTheDocumentAsItIs) {
  testing_support::UseEnglishTexts();
  // The tree lacks many optional containers: event 1 has no SWIMSTYLE, heat 5 is referenced with
  // no HEATS, session 2 and club "Empty" are bare, and the meet has no MEETINFO, POOL or AGEDATE.
  const meet_builder::Meet m = meet_builder::ReadMeet(
      "name=\"Bare\" course=\"LCM\"",
      "<SESSIONS><SESSION number=\"1\" date=\"2024-06-01\"><EVENTS>"
      "<EVENT eventid=\"1\" number=\"1\" gender=\"F\"/>"
      "<EVENT eventid=\"2\" number=\"2\" gender=\"F\"><SWIMSTYLE distance=\"100\" stroke=\"FREE\" relaycount=\"4\"/>"
      "</EVENT></EVENTS></SESSION><SESSION number=\"2\"/></SESSIONS>"
      "<CLUBS><CLUB name=\"C\"><ATHLETES><ATHLETE athleteid=\"1\" lastname=\"A\" firstname=\"B\" gender=\"F\" "
      "birthdate=\"2010-01-01\"><ENTRIES><ENTRY eventid=\"1\" entrytime=\"00:01:00.00\" heatid=\"5\" lane=\"3\"/>"
      "</ENTRIES><RESULTS><RESULT resultid=\"1\" eventid=\"1\" heatid=\"5\" swimtime=\"00:01:01.00\" place=\"1\"/>"
      "</RESULTS></ATHLETE></ATHLETES><RELAYS><RELAY number=\"1\" gender=\"F\"><ENTRIES><ENTRY eventid=\"2\"/>"
      "</ENTRIES><RESULTS><RESULT resultid=\"2\" eventid=\"2\" swimtime=\"00:04:00.00\"/></RESULTS></RELAY></RELAYS>"
      "</CLUB><CLUB name=\"Empty\"/></CLUBS>");
  const std::string before = m.doc->GetRoot()->AsXmlText(false);
  // Both generation counters are taken before reading, so a change to a child list or attribute
  // during reading is caught even if the XML text ends up the same.
  const std::uint64_t generation = lnx::ChildListGeneration(), attributes = lnx::AttributeGeneration();
  ReadEverything(*m.doc);
  EXPECT_EQ(m.doc->GetRoot()->AsXmlText(false), before);
  EXPECT_EQ(lnx::ChildListGeneration(), generation);
  EXPECT_EQ(lnx::AttributeGeneration(), attributes);
}

// The same for a converted document: its meet tree keeps its nodes.
TEST(ReadingTheModel, LeavesAConvertedDocumentAsItIs) {
  testing_support::UseEnglishTexts();
  auto tree = legacy_test::SmallMeet();
  // The view reads through the converted tree, so comparing the tree's kinds before and after
  // shows whether reading added or removed nodes there.
  const lnx::TQbLenexPtr view = legacy_test::View(tree);
  const std::string before = KindsOf(*tree->Root());
  ReadEverything(*view);
  EXPECT_EQ(KindsOf(*tree->Root()), before);
}
