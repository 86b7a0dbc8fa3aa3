/*
 * Tests the document check by running CheckDocument on a meet and reading its findings by kind and
 * location. One real results file is edited in its loaded element tree to plant four faults; the
 * second CheckDocument call is expected to see those edits. Small LENEX texts built in the tests
 * cover duplicate athletes, relay legs and ranking gaps, a byte table covers misdecoded names, and
 * every real file is run through the check. FindElement and Up locate the elements to edit, while
 * Reports and CountOf read the finding list.
 */
#include "app/check/check_document.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/check/mojibake.h"
#include "base/code_pages.h"
#include "import/registry/open_result_file.h"
#include "lenex/qb_lenex.h"
#include "lenex/reader/qb_lenex_reader_default.h"
#include "test_support.h"

namespace {

using lnx::TQbXmlElementPtr;

// The first element named `name` (depth first) for which `accept` holds, or none.
TQbXmlElementPtr FindElement(const TQbXmlElementPtr& from, const std::string& name,
                             const std::function<bool(const TQbXmlElementPtr&)>& accept) {
  // The search is depth first in document order: a child that matches both the name and `accept`
  // wins over anything below it or after it. A child whose name matches but whose `accept` fails
  // still has its own subtree searched.
  for (const auto& child : from->Children()) {
    if (child->GetName() == name && accept(child)) return child;
    // The recursion returns the first match found in this child's subtree before it moves on to
    // the next sibling.
    if (auto found = FindElement(child, name, accept)) return found;
  }
  // No match, or an element with no children, gives null, and every caller asserts on the result
  // before using it.
  return nullptr;
}

// The element `levels` steps above.
TQbXmlElementPtr Up(TQbXmlElementPtr element, int levels) {
  while (levels-- > 0 && element) element = element->GetParent();
  // Going past the root gives null. Example for a swimmer's splits: Up(SPLITS, 1) is the RESULT
  // that carries the eventid, Up(SPLITS, 2) is RESULTS and Up(SPLITS, 3) is the ATHLETE.
  return element;
}

// True when any finding has this kind and matches both ids exactly; an eventId of 0 selects
// findings tied to no event, as the mojibake check below uses.
bool Reports(const std::vector<app::TCheckFinding>& findings, const std::string& kind, int eventId, int athleteId) {
  for (const auto& f : findings)
    if (f.kind == kind && f.where.eventId == eventId && f.where.athleteId == athleteId) return true;
  return false;
}

// Counts by kind alone and ignores where the finding is.
int CountOf(const std::vector<app::TCheckFinding>& findings, const std::string& kind) {
  int n = 0;
  for (const auto& f : findings) n += f.kind == kind;
  return n;
}

// A real results file (splits, relay swimmers, places), faults put in by editing the loaded
// document: each is reported with its kind and where; the untouched file reports none of them.
TEST(CheckDocument, FindsFaultsPutIntoARealFile) {
  // An empty directory means there is no real data, so the test is skipped rather than failed.
  const std::string dir = testing_support::RealDataDir();
  if (dir.empty()) GTEST_SKIP() << "no real data";
  auto outcome = imp::OpenResultDocument(dir + "/lenex3/MELBOURNE.lef");
  ASSERT_TRUE(outcome.document);
  auto meet = outcome.document->GetMeets()->GetItem(0);
  ASSERT_TRUE(meet);
  auto root = outcome.document->GetRoot();

  // This is the baseline: the untouched file must report none of these four kinds, so every
  // finding counted after the edits comes from a planted fault.
  auto untouched = app::CheckDocument(*meet);
  for (const char* kind : {"split-order", "relay-legs", "ranking-gap", "mojibake"})
    EXPECT_EQ(CountOf(untouched, kind), 0) << kind;

  // A swapped pair of splits of a swimmer.
  auto splits = FindElement(root, "SPLITS", [](const TQbXmlElementPtr& s) {
    // Picks a swimmer's split list with three or more splits; the ATHLETE three levels up excludes
    // the splits of relay results.
    return s->GetChildCount() >= 3 && Up(s, 3)->GetName() == "ATHLETE";
  });
  ASSERT_TRUE(splits);
  // Swapping the swimtimes of the first two splits puts those two times out of order while keeping
  // the same set of times.
  auto first = splits->GetChild(0), second = splits->GetChild(1);
  const std::string firstTime = first->GetAttribute("swimtime");
  first->SetAttribute("swimtime", second->GetAttribute("swimtime"));
  second->SetAttribute("swimtime", firstTime);
  const int splitEvent = std::stoi(Up(splits, 1)->GetAttribute("eventid"));
  const int splitAthlete = std::stoi(Up(splits, 3)->GetAttribute("athleteid"));

  // A removed relay leg.
  auto positions =
      FindElement(root, "RELAYPOSITIONS", [](const TQbXmlElementPtr& p) { return p->GetChildCount() == 4; });
  ASSERT_TRUE(positions);
  // Removing the second of four positions leaves the relay result with three legs.
  positions->RemoveChild(positions->GetChild(1));
  // The parent of RELAYPOSITIONS is the RESULT, which holds the event id that the relay finding
  // must name.
  const int relayEvent = std::stoi(Up(positions, 1)->GetAttribute("eventid"));

  // A doubled place: the second of an event placed first.
  auto second_place = FindElement(root, "RESULT", [](const TQbXmlElementPtr& r) {
    // The path RESULT, RESULTS, ATHLETE keeps to individual results; relay results sit under a
    // RELAY.
    return r->GetAttribute("place") == "2" && Up(r, 2)->GetName() == "ATHLETE";
  });
  ASSERT_TRUE(second_place);
  // Turning a second place into a first gives the event two first places. The check is expected to
  // report this as a ranking gap at this athlete's result.
  second_place->SetAttribute("place", "1");
  const int placeEvent = std::stoi(second_place->GetAttribute("eventid"));
  const int placeAthlete = std::stoi(Up(second_place, 2)->GetAttribute("athleteid"));

  // A name written as UTF-8 and read as Windows-1252.
  auto garbled = FindElement(root, "ATHLETE", [](const TQbXmlElementPtr& a) {
    // Looks for a last name that is valid UTF-8 and contains the byte 0xC3, which is the lead byte
    // of two-byte sequences such as ü.
    return qb::IsValidUtf8(a->GetAttribute("lastname")) &&
           a->GetAttribute("lastname").find('\xC3') != std::string::npos;
  });
  ASSERT_TRUE(garbled);
  // Converting UTF-8 bytes as if they were Windows-1252 encodes the name twice. For example, ü (C3
  // BC) becomes "Ã¼", the same pattern as the first case of MisdecodedText.
  garbled->SetAttribute("lastname", qb::CodePageToUtf8(garbled->GetAttribute("lastname"), 1252));
  const int garbledAthlete = std::stoi(garbled->GetAttribute("athleteid"));

  auto findings = app::CheckDocument(*meet);
  EXPECT_TRUE(Reports(findings, "split-order", splitEvent, splitAthlete));
  EXPECT_TRUE(Reports(findings, "ranking-gap", placeEvent, placeAthlete));
  // A mojibake finding belongs to the athlete's name, not to a result, so it is expected with
  // event id 0.
  EXPECT_TRUE(Reports(findings, "mojibake", 0, garbledAthlete));
  // The relay finding is matched by event, a non-empty relay name and Error severity; its athlete
  // id is not checked.
  bool relayReported = false;
  for (const auto& f : findings)
    relayReported |= f.kind == "relay-legs" && f.where.eventId == relayEvent && !f.where.relay.empty() &&
                     f.severity == app::TCheckSeverity::Error;
  EXPECT_TRUE(relayReported);
  // Exactly one finding each, since the baseline had none. The ranking-gap count is not checked
  // exactly, only its presence at the edited result.
  EXPECT_EQ(CountOf(findings, "split-order"), 1);
  EXPECT_EQ(CountOf(findings, "relay-legs"), 1);
  EXPECT_EQ(CountOf(findings, "mojibake"), 1);
}

TEST(CheckDocument, MisdecodedText) {
  struct Case {
    const char* name;
    std::string text;
    bool misdecoded;
  };
  // All strings are given as bytes. The first three are flagged: two are doubly encoded and one
  // holds the Unicode replacement character. The rest are correct UTF-8 in several scripts and
  // must not be flagged.
  const Case cases[] = {
      {"umlaut read as 1252",
       "M\xC3\x83\xC2\xBC"
       "ller",
       true},                                               // "MÃ¼ller"
      {"Cyrillic read as 1252", "\xC3\x90\xC2\xB8", true},  // "Ð¸"
      {"replacement character", "M\xEF\xBF\xBDller", true},
      {"plain umlaut", "M\xC3\xBCller", false},
      {"Portuguese tilde", "Jo\xC3\xA3o", false},
      {"Cyrillic", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", false},
      {"Czech", "Borikov\xC3\xA1", false},
  };
  for (const Case& c : cases) EXPECT_EQ(app::LooksMisdecoded(c.text), c.misdecoded) << c.name;
}

// The same swimmer in two clubs is a finding; a relay swimmer of a start community, an athlete
// of the relay's club with no race of his own, is not.
TEST(CheckDocument, DuplicateAthletesLeaveOutRelayOnlySwimmers) {
  // Every athlete shares name, first name, birth date and gender, so only the licence and whether
  // they race tell the copies apart. When `swims` is set, the athlete gets one result in event 1
  // whose resultid equals the athlete id.
  auto athlete = [](int id, const std::string& last, const std::string& license, bool swims) {
    return "<ATHLETE athleteid=\"" + std::to_string(id) + "\" lastname=\"" + last +
           "\" firstname=\"Lea\" birthdate=\"2012-03-04\" gender=\"F\" license=\"" + license + "\">" +
           (swims ? "<RESULTS><RESULT resultid=\"" + std::to_string(id) +
                        "\" eventid=\"1\" swimtime=\"00:01:10.00\"/></RESULTS>"
                  : "") +
           "</ATHLETE>";
  };
  auto club = [](const std::string& name, const std::string& athletes, const std::string& relays = "") {
    return "<CLUB name=\"" + name + "\"><ATHLETES>" + athletes + "</ATHLETES>" + relays + "</CLUB>";
  };
  // The relay's only position names athleteid 3, which is the club copy with no race of her own.
  const std::string relay =
      "<RELAYS><RELAY number=\"1\" gender=\"F\"><RESULTS><RESULT resultid=\"90\" eventid=\"1\" "
      "swimtime=\"00:05:00.00\"><RELAYPOSITIONS><RELAYPOSITION number=\"1\" athleteid=\"3\"/>"
      "</RELAYPOSITIONS></RESULT></RESULTS></RELAY></RELAYS>";
  const std::string events =
      "<SESSIONS><SESSION number=\"1\" date=\"2024-06-01\"><EVENTS><EVENT eventid=\"1\" "
      "number=\"1\"><SWIMSTYLE distance=\"100\" stroke=\"FREE\" relaycount=\"1\"/>"
      "</EVENT></EVENTS></SESSION></SESSIONS>";
  struct Case {
    const char* name;
    std::string clubs;
    int findings;
  };
  // Same licence in two racing clubs gives 2 findings, while different licences give none. The
  // last case puts the relay-only copy first and still expects 2, so leaving out relay-only
  // swimmers must not depend on the order of the clubs.
  const Case cases[] = {
      {"one swimmer racing for two clubs",
       club("SC Nord", athlete(1, "Koch", "123456", true)) + club("SV Süd", athlete(2, "Koch", "123456", true)), 2},
      {"two swimmers of one name and birth date with their own licences",
       club("SC Nord", athlete(1, "Koch", "123456", true)) + club("SV Süd", athlete(2, "Koch", "654321", true)), 0},
      {"a relay swimmer of a start community",
       club("SC Nord", athlete(1, "Koch", "123456", true)) +
           club("Team Mitte", athlete(3, "Koch", "123456", false), relay),
       0},
      {"the relay copy first, then two clubs she races for",
       club("Team Mitte", athlete(3, "Koch", "123456", false), relay) +
           club("SC Nord", athlete(1, "Koch", "123456", true)) + club("SV Süd", athlete(2, "Koch", "123456", true)),
       2},
  };
  for (const Case& c : cases) {
    auto doc = lnx::TQbLenex::FromReader(
        *lnx::TQbLenexReaderDefault::FromText("<LENEX version=\"3.0\"><MEETS><MEET name=\"M\">" + events + "<CLUBS>" +
                                              c.clubs + "</CLUBS></MEET></MEETS></LENEX>"),
        true);
    EXPECT_EQ(CountOf(app::CheckDocument(*doc->GetMeets()->GetItem(0)), "duplicate-athlete"), c.findings) << c.name;
  }
}

// A relay that swam with a leg missing is a finding; one that did not start or was withdrawn
// names the legs it planned, and is not.
TEST(CheckDocument, RelayLegsOfARelayThatDidNotSwimAreNoFinding) {
  // The event has four legs and the relay lists positions 2 to 4. With no status it counts as swum
  // and the missing leg is one finding; DNS and WDR give none.
  for (const auto& [status, findings] : std::vector<std::pair<std::string, int>>{{"", 1}, {"DNS", 0}, {"WDR", 0}}) {
    // An empty status adds no status attribute at all, not an empty one.
    const std::string statusAttr = status.empty() ? "" : " status=\"" + status + "\"";
    auto doc = lnx::TQbLenex::FromReader(
        *lnx::TQbLenexReaderDefault::FromText(
            "<LENEX version=\"3.0\"><MEETS><MEET name=\"M\"><SESSIONS><SESSION number=\"1\" date=\"2024-06-01\">"
            "<EVENTS><EVENT eventid=\"1\" number=\"1\"><SWIMSTYLE distance=\"50\" stroke=\"FREE\" relaycount=\"4\"/>"
            "</EVENT></EVENTS></SESSION></SESSIONS><CLUBS><CLUB name=\"SC\"><RELAYS><RELAY number=\"1\"><RESULTS>"
            "<RESULT resultid=\"1\" eventid=\"1\" swimtime=\"00:02:00.00\"" +
            statusAttr +
            "><RELAYPOSITIONS><RELAYPOSITION number=\"2\"/><RELAYPOSITION number=\"3\"/>"
            "<RELAYPOSITION number=\"4\"/></RELAYPOSITIONS></RESULT></RESULTS></RELAY></RELAYS></CLUB></CLUBS>"
            "</MEET></MEETS></LENEX>"),
        true);
    EXPECT_EQ(CountOf(app::CheckDocument(*doc->GetMeets()->GetItem(0)), "relay-legs"), findings) << status;
  }
}

// A timed final's ranking starts at 1; a B final's age group ranking goes on from the A final's
// places (it may start at 5), a skip inside it is still one.
TEST(CheckDocument, AFinalsRankingMayStartWhereTheOtherFinalEnded) {
  struct Case {
    const char* round;
    std::vector<int> places;
    int findings;
  };
  // TIM starting at 5 is a gap; FIN 5, 6, 7 continues from the A final and is none; FIN 5, 7, 8
  // skips 6 and is one; TIM 1, 2, 3 is none.
  const Case cases[] = {{"TIM", {5, 6, 7}, 1}, {"FIN", {5, 6, 7}, 0}, {"FIN", {5, 7, 8}, 1}, {"TIM", {1, 2, 3}, 0}};
  for (const Case& c : cases) {
    std::string athletes, rankings;
    // Athlete i+1 gets resultid i+1 and swimtime 00:00:3(i+1), for example 31, 32 and 33 seconds,
    // and the ranking at index i gives that result the place c.places[i].
    for (size_t i = 0; i < c.places.size(); ++i) {
      const std::string id = std::to_string(i + 1);
      athletes += "<ATHLETE athleteid=\"" + id + "\" lastname=\"A" + id +
                  "\" gender=\"F\"><RESULTS><RESULT resultid=\"" + id + "\" eventid=\"1\" swimtime=\"00:00:3" + id +
                  ".00\"/></RESULTS></ATHLETE>";
      rankings += "<RANKING place=\"" + std::to_string(c.places[i]) + "\" resultid=\"" + id + "\"/>";
    }
    auto doc = lnx::TQbLenex::FromReader(
        *lnx::TQbLenexReaderDefault::FromText(
            "<LENEX version=\"3.0\"><MEETS><MEET name=\"M\"><SESSIONS><SESSION number=\"1\" date=\"2024-06-01\">"
            "<EVENTS><EVENT eventid=\"1\" number=\"1\" gender=\"F\" round=\"" +
            std::string(c.round) +
            "\"><SWIMSTYLE distance=\"50\" stroke=\"FREE\" relaycount=\"1\"/><AGEGROUPS><AGEGROUP agegroupid=\"1\" "
            "agemin=\"-1\" agemax=\"-1\"><RANKINGS>" +
            rankings +
            "</RANKINGS></AGEGROUP></AGEGROUPS></EVENT></EVENTS></SESSION></SESSIONS><CLUBS><CLUB "
            "name=\"SC\"><ATHLETES>" +
            athletes + "</ATHLETES></CLUB></CLUBS></MEET></MEETS></LENEX>"),
        true);
    // The failure message runs the three places together, for example "FIN 578".
    EXPECT_EQ(CountOf(app::CheckDocument(*doc->GetMeets()->GetItem(0)), "ranking-gap"), c.findings)
        << c.round << " " << c.places[0] << c.places[1] << c.places[2];
  }
}

// Every real file is checked without a crash, and every finding says where it is.
TEST(CheckDocument, ChecksEveryRealFile) {
  std::vector<std::string> files;
  for (const char* folder : {"lenex3", "dsv", "sdif"})
    for (const auto& file :
         testing_support::RealDataFiles(folder, {".lef", ".lxf", ".zip", ".xml", ".dsv6", ".dsv7", ".cl2", ".sd3"}))
      files.push_back(file);
  if (files.empty()) GTEST_SKIP() << "no real data";
  for (const auto& file : files) {
    auto outcome = imp::OpenResultDocument(file);
    // Files that do not open are skipped; this test only checks files that load.
    if (!outcome.document) continue;
    auto meets = outcome.document->GetMeets();
    // Every meet of a file is checked, not just the first, and a null meet list is treated as
    // having no meets.
    for (int m = 0; meets && m < meets->GetCount(); ++m) {
      for (const auto& f : app::CheckDocument(*meets->GetItem(m))) {
        // Every finding must produce at least one location tag.
        EXPECT_FALSE(app::WhereTags(f.where).empty()) << file << " " << f.kind;
      }
    }
  }
}

}  // namespace
