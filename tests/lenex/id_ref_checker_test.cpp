/*
 * Tests the check of id references in a LENEX meet. Event ids, age group ids within an event and
 * athlete ids must be unique, and results, entries and relay positions must name ids that exist.
 * meet_builder reads a document, and the check runs during that read, putting "Line N: ..."
 * messages into GetErrors(). CheckIdReferences runs the same check over a finished tree, and the
 * last test holds the two against each other case by case.
 */
#include <gtest/gtest.h>

#include "lenex/qb_id_ref_checker.h"
#include "lenex/qb_lenex.h"
#include "meet_builder.h"

using namespace lnx;

namespace {
// The messages name lines; the meet's content starts on line 2.
std::vector<std::string> Errors(const std::string& meetBody) {
  return meet_builder::ReadMeetDocument("", "\n" + meetBody)->GetErrors();
}

// Event 1 has age groups 1 and 2; the only age group of event 2 has agemin and agemax of -1.
const char* kEvents =
    "<SESSIONS><SESSION><EVENTS>\n"
    "<EVENT eventid=\"1\" number=\"1\"><AGEGROUPS><AGEGROUP agegroupid=\"1\" agemin=\"10\" agemax=\"11\"/>\n"
    "<AGEGROUP agegroupid=\"2\" agemin=\"12\" agemax=\"13\"/></AGEGROUPS></EVENT>\n"
    "<EVENT eventid=\"2\" number=\"2\"><AGEGROUPS><AGEGROUP agegroupid=\"5\" agemin=\"-1\" agemax=\"-1\"/>"
    "</AGEGROUPS></EVENT>\n"
    "</EVENTS></SESSION></SESSIONS>\n";
}  // namespace

TEST(IdRefChecker, ConsistentMeetPasses) {
  // A result of event 2 with agegroupid 99 passes, as does a relay position with no athleteid, so
  // neither counts as an unknown reference here.
  EXPECT_TRUE(Errors(std::string(kEvents) +
                     "<CLUBS><CLUB name=\"A\"><ATHLETES><ATHLETE athleteid=\"7\" lastname=\"X\"><RESULTS>"
                     "<RESULT eventid=\"1\" agegroupid=\"2\"/><RESULT eventid=\"2\" agegroupid=\"99\"/></RESULTS>"
                     "<ENTRIES><ENTRY eventid=\"1\"/></ENTRIES></ATHLETE></ATHLETES>"
                     "<RELAYS><RELAY><RESULTS><RESULT eventid=\"1\"><RELAYPOSITIONS><RELAYPOSITION athleteid=\"7\"/>"
                     "<RELAYPOSITION/></RELAYPOSITIONS></RESULT></RESULTS></RELAY></RELAYS></CLUB></CLUBS>")
                  .empty());
}

TEST(IdRefChecker, BrokenReferencesAreReportedWithTheirLines) {
  // This body repeats age group 1 within event 1, and event id 1 itself. It has two athletes
  // without an athleteid. It refers to event 3, to age group 4 of event 1 and to athlete 9, and
  // none of these exist.
  auto errors = Errors(
      "<SESSIONS><SESSION><EVENTS>\n"
      "<EVENT eventid=\"1\" number=\"1\"><AGEGROUPS><AGEGROUP agegroupid=\"1\" agemin=\"10\"/>\n"
      "<AGEGROUP agegroupid=\"1\" agemin=\"12\"/></AGEGROUPS></EVENT>\n"
      "<EVENT eventid=\"1\" number=\"2\"><AGEGROUPS><AGEGROUP agegroupid=\"2\" agemin=\"10\"/></AGEGROUPS>"
      "</EVENT>\n"
      "</EVENTS></SESSION></SESSIONS>\n"
      "<CLUBS><CLUB name=\"A\"><ATHLETES>\n"
      "<ATHLETE lastname=\"A\"/>\n"
      "<ATHLETE lastname=\"B\"><RESULTS><RESULT eventid=\"3\"/>\n"
      "<RESULT eventid=\"1\" agegroupid=\"4\"/></RESULTS></ATHLETE>\n"
      "</ATHLETES><RELAYS><RELAY><ENTRIES><ENTRY eventid=\"1\"><RELAYPOSITIONS>\n"
      "<RELAYPOSITION athleteid=\"9\"/></RELAYPOSITIONS></ENTRY></ENTRIES></RELAY></RELAYS></CLUB></CLUBS>");
  // Lines are max(source line, start tags seen), so here the start-tag count decides.
  std::vector<std::string> expected = {
      "Line 10: duplicate eventid/agegroupid (1.1)",
      "Line 11: duplicate eventid (1)",
      "Line 17: duplicate athletiid (0)",
      "Line 18: duplicate athletiid (0)",
      "Line 20: unknown eventid (3)",
      "Line 21: unknown eventid.agegroupid (1.4)",
      "Line 27: unknown athleteid (9)",
  };
  // Each athlete without an id is reported as a duplicate of id 0, the first one included; age
  // group references are shown as event.agegroup, as in "1.4".
  EXPECT_EQ(errors, expected);
}

// The check made while reading must never find a tree clean that the check of the tree would
// report on: for each case the document gives exactly the messages of the tree check.
TEST(IdRefChecker, CheckWhileReadingAgreesWithTheTreeCheck) {
  const std::string events(kEvents);
  const std::string club = "<CLUBS><CLUB name=\"A\"><ATHLETES><ATHLETE athleteid=\"7\">";
  const std::string clubEnd = "</ATHLETE></ATHLETES></CLUB></CLUBS>";
  const std::string relayClub =
      "<CLUB><RELAYS><RELAY><ENTRIES><ENTRY eventid=\"2\"><RELAYPOSITIONS><RELAYPOSITION athleteid=\"7\"/>"
      "</RELAYPOSITIONS></ENTRY></ENTRIES></RELAY></RELAYS></CLUB>";
  // Wraps raw EVENT markup in a single session, so an event case needs no other content.
  auto session = [](const std::string& eventsInside) {
    return "<SESSIONS><SESSION><EVENTS>" + eventsInside + "</EVENTS></SESSION></SESSIONS>";
  };
  struct Case {
    const char* name;
    std::string meet, nextMeet;
    bool broken;
  };
  // Only the first SESSIONS, RESULTS and CLUBS container of a meet counts. Events in a later
  // SESSIONS container are unknown, while results in a later RESULTS container and athletes in a
  // later CLUBS container go unchecked. Athlete ids are shared across the clubs of one meet but
  // not across meets.
  const Case cases[] = {
      {"clean", events + club + "<RESULTS><RESULT eventid=\"1\" agegroupid=\"1\"/></RESULTS>" + clubEnd, "", false},
      {"clubs before sessions", club + "<ENTRIES><ENTRY eventid=\"2\" agegroupid=\"77\"/></ENTRIES>" + clubEnd + events,
       "", false},
      {"event id twice", session("<EVENT eventid=\"1\"/><EVENT eventid=\"1\"/>"), "", true},
      {"age group id twice",
       session("<EVENT eventid=\"3\"><AGEGROUPS><AGEGROUP agegroupid=\"1\"/><AGEGROUP agegroupid=\"1\"/></AGEGROUPS>"
               "</EVENT>"),
       "", true},
      {"events in a second sessions container",
       "<SESSIONS/>" + events + club + "<RESULTS><RESULT eventid=\"1\"/></RESULTS>" + clubEnd, "", true},
      {"unknown event of a result", events + club + "<RESULTS><RESULT eventid=\"9\"/></RESULTS>" + clubEnd, "", true},
      {"unknown age group of an entry",
       events + club + "<ENTRIES><ENTRY eventid=\"1\" agegroupid=\"3\"/></ENTRIES>" + clubEnd, "", true},
      {"result in a second results container",
       events + club + "<RESULTS/><RESULTS><RESULT eventid=\"9\"/></RESULTS>" + clubEnd, "", false},
      {"result outside a results container", events + club + "<RESULT eventid=\"9\"/>" + clubEnd, "", false},
      {"athlete without id", events + "<CLUBS><CLUB><ATHLETES><ATHLETE/></ATHLETES></CLUB></CLUBS>", "", true},
      {"athlete id twice in two clubs",
       events + "<CLUBS><CLUB><ATHLETES><ATHLETE athleteid=\"4\"/></ATHLETES></CLUB>"
                "<CLUB><ATHLETES><ATHLETE athleteid=\"4\"/></ATHLETES></CLUB></CLUBS>",
       "", true},
      {"athlete id twice, once in a second clubs container", events + club + clubEnd + club + clubEnd, "", false},
      {"unknown relay swimmer",
       events + club +
           "</ATHLETE></ATHLETES><RELAYS><RELAY><RESULTS><RESULT eventid=\"1\"><RELAYPOSITIONS>"
           "<RELAYPOSITION athleteid=\"8\"/></RELAYPOSITIONS></RESULT></RESULTS></RELAY></RELAYS>"
           "</CLUB></CLUBS>",
       "", true},
      {"relay swimmer of another club", events + club + "</ATHLETE></ATHLETES></CLUB>" + relayClub + "</CLUBS>", "",
       false},
      {"relay swimmer of another meet", events + club + clubEnd, events + "<CLUBS>" + relayClub + "</CLUBS>", true},
  };
  for (const Case& c : cases) {
    // A second meet, when given, follows the first inside MEETS, so references are checked across
    // meets.
    std::string next = c.nextMeet.empty() ? "" : "<MEET>" + c.nextMeet + "</MEET>";
    auto doc = meet_builder::ReadDocument("<LENEX version=\"3.0\"><MEETS><MEET>\n" + c.meet + "</MEET>" + next +
                                          "</MEETS></LENEX>");
    // The tree check is the yardstick: the read must give exactly its list, and each case says
    // whether that list is empty.
    auto expected = CheckIdReferences(*doc->GetRoot());
    EXPECT_EQ(doc->GetErrors(), expected) << c.name;
    EXPECT_EQ(!expected.empty(), c.broken) << c.name;
  }
}
