// The find dialog's searches: athletes and relays of the participants tree by their text
// (Unicode upper-casing, club names not compared), the rows of the events lists by name, and
// the end of a search.
#include "app/browse/tree_search.h"

#include <gtest/gtest.h>

#include "app/browse/clubs_tree.h"
#include "app/browse/events_tree.h"
#include "import/registry/open_result_file.h"
#include "meet_builder.h"
#include "swim/qbsw_unicode.h"
#include "test_support.h"

using namespace meet_builder;

namespace {

std::string Swimmer(int id, const std::string& last, const std::string& gender, const std::string& results) {
  return Athlete("athleteid=\"" + std::to_string(id) + "\" lastname=\"" + last + "\" firstname=\"Kim\" gender=\"" +
                     gender + "\" birthdate=\"2010-02-03\"",
                 "<RESULTS>" + results + "</RESULTS>");
}

std::string Result(int id, int eventId, const std::string& attrs) {
  return "<RESULT resultid=\"" + std::to_string(id) + "\" eventid=\"" + std::to_string(eventId) + "\" " + attrs + "/>";
}

// Clubs named after the swimmers: "Müller Schwimmclub" holds MÜLLER and ИВАНОВ, "Silva Team" two
// SILVAs and a relay. Event 1 (women) has results, event 2 (men) two age groups that rank.
Meet SearchMeet() {
  const std::string events = Event(1, 1, "gender=\"F\"") +
                             Event(2, 2, "gender=\"M\"", Style(50),
                                   "<AGEGROUPS>" + AgeGroup(20, 10, 13) + AgeGroup(21, 14, 18) + "</AGEGROUPS>") +
                             Event(3, 3, "gender=\"X\"", Style(50, "FREE", 4));
  const std::string mueller =
      Swimmer(1, "MÜLLER", "F", Result(11, 1, "place=\"2\" swimtime=\"00:01:02.00\"")) +
      Swimmer(2, "ИВАНОВ", "M", Result(21, 2, "agegroupid=\"21\" place=\"1\" swimtime=\"00:00:30.00\""));
  const std::string silva =
      Swimmer(3, "SILVA", "F", Result(12, 1, "place=\"1\" swimtime=\"00:01:01.00\"")) +
      Swimmer(4, "DA SILVA", "F", Result(13, 1, "status=\"DSQ\" swimtime=\"00:01:09.00\"")) +
      Swimmer(5, "SILVA", "M", Result(22, 2, "agegroupid=\"20\" place=\"1\" swimtime=\"00:00:31.00\""));
  const std::string relay = "<RELAY number=\"1\" gender=\"X\"><RESULTS>" +
                            Result(31, 3, "place=\"1\" swimtime=\"00:02:00.00\"") + "</RESULTS></RELAY>";
  return ReadMeet("course=\"LCM\"", OneSession(events) + "<CLUBS>" +
                                        Club("name=\"Müller Schwimmclub\" nation=\"GER\"", mueller) +
                                        Club("name=\"Silva Team\" nation=\"BRA\"", silva, relay) + "</CLUBS>");
}

// Every node index a search finds, stepping on from each find.
std::vector<std::string> Participants(const app::TSearchNodes& nodes, const std::string& text) {
  std::vector<std::string> found;
  const app::TFindText find(text);
  for (int i = app::FindParticipant(nodes, 0, find); i >= 0; i = app::FindParticipant(nodes, i + 1, find))
    found.push_back(nodes[static_cast<size_t>(i)].text);
  return found;
}

// The steps of the events page's search, as "node text: row", until nothing is left.
std::vector<std::string> EventsSteps(const app::TSearchNodes& nodes, const std::string& text, bool onlyValids) {
  std::vector<std::string> steps;
  const app::TFindText find(text);
  int node = 0, row = -1;
  for (app::TFoundRow f; (f = app::FindEventsRow(nodes, node, row, find, onlyValids)).Found();) {
    steps.push_back(nodes[static_cast<size_t>(f.node)].text + ": " + std::to_string(f.row));
    node = f.node;
    row = f.row;
  }
  return steps;
}

}  // namespace

TEST(TreeSearch, FindTextIsUpperCasedOnBothSides) {
  struct Case {
    const char* name;
    const char* find;
    const char* text;
    bool found;
  } cases[] = {
      {"umlaut", "müller", "MÜLLER, Hans", true},
      {"cyrillic", "иванов", "ИВАНОВ, Иван", true},
      {"inside", "ilv", "DA SILVA, Ana", true},
      {"sharp s", "straße", "STRASSE, Jo", true},
      {"birth date part of the text", "2010", "SILVA, Ana, 3 Feb 2010", true},
      {"other letters", "muller", "MÜLLER, Hans", false},
      {"empty finds nothing", "", "SILVA", false},
  };
  for (const Case& c : cases) EXPECT_EQ(app::TFindText(c.find).IsIn(c.text), c.found) << c.name;
}

TEST(TreeSearch, ParticipantsPageFindsAthletesAndRelaysNotClubs) {
  Meet m = SearchMeet();
  const app::TSearchNodes nodes = app::FlattenTree(app::FillClubsTree(*m.meet, app::TFlagMap()));
  auto mueller = Participants(nodes, "müller");
  ASSERT_EQ(mueller.size(), 1u);
  EXPECT_EQ(mueller[0].rfind("MÜLLER, Kim", 0), 0u) << mueller[0];
  EXPECT_EQ(Participants(nodes, "иванов").size(), 1u);
  // Three SILVA athletes; the club "Silva Team" and its relay node ("Silva Team ...") by the
  // relay's text only, never the club's node.
  auto silva = Participants(nodes, "silva");
  int athletes = 0;
  for (const auto& text : silva) athletes += text.find("SILVA, Kim") != std::string::npos;
  EXPECT_EQ(athletes, 3);
  for (const auto& node : nodes)
    if (node.level != 2) EXPECT_EQ(std::count(silva.begin(), silva.end(), node.text), 0) << node.text;
  EXPECT_TRUE(Participants(nodes, "Schwimmclub").empty());
  // The step after the last find finds nothing: the window shows V.27 there.
  const int last = app::FindParticipant(nodes, 0, app::TFindText("иванов"));
  EXPECT_EQ(app::FindParticipant(nodes, last + 1, app::TFindText("иванов")), -1);
}

TEST(TreeSearch, EventsPageWalksTheMatchingRowsOfEveryListThenEnds) {
  Meet m = SearchMeet();
  const app::TSearchNodes nodes = app::FlattenTree(app::FillEventsTree(*m.meet));
  // Event 1 lists SILVA (1st), MÜLLER, DA SILVA (DSQ, last); event 2 shows its results only on
  // its age groups' nodes, each with one SILVA or ИВАНОВ.
  auto steps = EventsSteps(nodes, "silva", false);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].substr(steps[0].size() - 3), ": 0");
  EXPECT_EQ(steps[1].substr(steps[1].size() - 3), ": 2");
  EXPECT_NE(steps[2].find("10"), std::string::npos) << steps[2];  // the age group 10 - 13
  // With only valid results the disqualified DA SILVA is not drawn, so not found.
  EXPECT_EQ(EventsSteps(nodes, "silva", true).size(), 2u);
  EXPECT_EQ(EventsSteps(nodes, "иванов", false).size(), 1u);
  EXPECT_TRUE(EventsSteps(nodes, "Schwimmclub", false).empty());  // the club column is not searched
}

TEST(TreeSearch, RealFilesFindEveryAthleteByLastNameAndNoClub) {
  auto files = testing_support::RealDataFiles("lenex3", {".lef", ".lxf"});
  if (files.empty()) GTEST_SKIP() << "no real data";
  int checked = 0;
  for (const std::string& file : files) {
    imp::TOpenOutcome opened = imp::OpenResultDocument(file);
    if (opened.kind != imp::TOpenOutcome::Kind::Loaded) continue;
    const auto meet = opened.document->GetMeets()->GetItem(0);
    const app::TSearchNodes nodes = app::FlattenTree(app::FillClubsTree(*meet, app::TFlagMap()));
    for (const char* name : {"müller", "иванов", "silva"}) {
      const std::string upper = qbsw::UpperCase(name);
      size_t expected = 0;
      for (const auto& node : nodes)
        expected += node.level == 2 && qbsw::UpperCase(node.text).find(upper) != std::string::npos;
      EXPECT_EQ(Participants(nodes, name).size(), expected) << file << " " << name;
      checked += static_cast<int>(expected);
    }
    // A club's full name is in no athlete's or relay's text, so it finds nothing.
    for (const auto& node : nodes) {
      if (node.level != 1 || node.text.size() < 4) continue;
      bool inMember = false;
      for (const auto& other : nodes)
        inMember |=
            other.level == 2 && qbsw::UpperCase(other.text).find(qbsw::UpperCase(node.text)) != std::string::npos;
      if (!inMember) EXPECT_TRUE(Participants(nodes, node.text).empty()) << file << " " << node.text;
      break;
    }
  }
  EXPECT_GT(checked, 20);
}
