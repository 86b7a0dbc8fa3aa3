// Clubs, athletes, relays, entries, results and splits read through their interfaces, on small
// inline meets: the joins between a result and its event, entry, heat and place.
#include <gtest/gtest.h>

#include "lenex/entities/lnx_club.h"
#include "lenex/entities/lnx_entry.h"
#include "lenex/model/qb_lenex_entities_intf.h"
#include "lenex/qb_lenex.h"
#include "lenex/reader/qb_lenex_reader_default.h"
#include "meet_builder.h"
#include "swim/qbsw_language.h"
#include "test_support.h"

using namespace lnx;
using namespace meet_builder;

namespace {

// Collects each result's place in the collection's own order, so one comparison checks both the
// order the collection chose and the places it reports.
std::vector<int> Places(const IQbLenexResults& results) {
  std::vector<int> places;
  for (const auto& r : results) places.push_back(r->GetPlace());
  return places;
}

}  // namespace

// Covers both place sources: a version 2.0 document, where only a result's own place attribute
// counts, and a version 3 document, where age-group RANKINGS override it for the results they
// name.
TEST(ResultPlaces, OwnPlaceBefore3AndRankingsFrom3) {
  // Resets the shared language instance so the place and status texts compared below do not depend
  // on what an earlier test set.
  qbsw::TQbSwLanguage::ResetInstance();
  // Results: own place 9999, DSQ with 9999, own place 2.
  const std::string results =
      "<RESULTS><RESULT resultid=\"1\" eventid=\"1\" agegroupid=\"1\" place=\"9999\"/>"
      "<RESULT resultid=\"2\" eventid=\"1\" agegroupid=\"1\" place=\"9999\" status=\"DSQ\"/>"
      "<RESULT resultid=\"3\" eventid=\"1\" agegroupid=\"2\" place=\"2\"/></RESULTS>";
  // All three results sit under one athlete of one club; the third argument reads the document as
  // version 2.0.
  auto v2 = ReadMeetDocument(
      "course=\"LCM\"", OneSession(Event(1, 1)) + "<CLUBS>" + Club("name=\"A\"", Athlete("", results)) + "</CLUBS>",
      "2.0");
  auto r2 = FirstMeet(v2)->FindEvent(1)->GetResults();
  ASSERT_EQ(r2->GetCount(), 3);
  // Result 3 has place 2 and sorts first; both results with place 9999 report kNoPlace and follow
  // it.
  EXPECT_EQ(Places(*r2), (std::vector<int>{2, kNoPlace, kNoPlace}));
  EXPECT_EQ(r2->GetItem(0)->GetPlaceText(), "2.");
  // Without place by status: none (0) before DSQ (2).
  EXPECT_EQ(r2->GetItem(1)->GetId(), 1);
  EXPECT_EQ(r2->GetItem(2)->GetId(), 2);
  // A place of 9999 shows nothing; with a status it shows the status.
  EXPECT_EQ(r2->GetItem(1)->GetPlaceText(), "");
  EXPECT_EQ(r2->GetItem(2)->GetPlaceText(), "DSQ");

  // LENEX 3: two age groups rank result 1 at 3 and 1; result 2 is ranked nowhere and keeps its
  // own place (as files without RANKINGS have it); result 3 has no own place.
  const std::string groups =
      "<AGEGROUPS><AGEGROUP agegroupid=\"1\"><RANKINGS><RANKING resultid=\"1\" place=\"3\"/></RANKINGS></AGEGROUP>"
      "<AGEGROUP agegroupid=\"2\"><RANKINGS><RANKING resultid=\"1\" place=\"1\"/><RANKING place=\"5\"/>"
      "</RANKINGS></AGEGROUP></AGEGROUPS>";
  const std::string v3results =
      "<RESULTS><RESULT resultid=\"1\" eventid=\"1\" place=\"7\"/><RESULT resultid=\"2\" eventid=\"1\" place=\"4\"/>"
      "<RESULT resultid=\"3\" eventid=\"1\"/><RESULT eventid=\"1\" place=\"6\"/></RESULTS>";
  // Read without a version argument; the expectations below treat it as version 3, and setting the
  // root's version attribute later switches the rule.
  auto v3 = ReadMeetDocument("course=\"LCM\"", OneSession(Event(1, 1, "", kFree100, groups)) + "<CLUBS>" +
                                                   Club("", Athlete("", v3results)) + "</CLUBS>");
  auto r3 = FirstMeet(v3)->FindEvent(1)->GetResults();
  std::vector<int> ids;
  // Collects the ids in the order the collection holds the results; a result without resultid
  // reports 0.
  for (const auto& r : *r3) ids.push_back(r->GetId());
  // The ranking without "resultid" does not give the result without one place 5: it keeps its 6.
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 0, 3}));
  // Trace: result 1 is ranked 3 and 1 and reports 1; result 2, ranked nowhere, keeps its own 4;
  // result 3 has neither and sorts last.
  EXPECT_EQ(Places(*r3), (std::vector<int>{1, 4, 6, kNoPlace}));
  // The version is read again once it changed (the same results, asked a second time).
  v3->GetRoot()->SetAttribute("version", "2.0");
  // This is the same collection, so its order stays 1, 2, 0, 3 from when it was built; only result
  // 1's place falls back to its own 7.
  EXPECT_EQ(Places(*r3), (std::vector<int>{7, 4, 6, kNoPlace}));
  v3->GetRoot()->SetAttribute("version", "3.0");
  // Back under 3.0, the ranking place 1 returns for result 1.
  EXPECT_EQ(Places(*r3), (std::vector<int>{1, 4, 6, kNoPlace}));
}

// Places ascend first; results without a place follow, ordered by status, here DSQ before DNS
// although DNS comes first in the file.
TEST(ResultPlaces, ResultOrderPutsPlacesFirstThenStatus) {
  const std::string results =
      "<RESULTS><RESULT eventid=\"1\" status=\"DNS\"/><RESULT eventid=\"1\" place=\"2\"/>"
      "<RESULT eventid=\"1\" status=\"DSQ\"/><RESULT eventid=\"1\" place=\"1\"/></RESULTS>";
  auto doc = ReadMeetDocument("course=\"LCM\"",
                              OneSession(Event(1, 1)) + "<CLUBS>" + Club("", Athlete("", results)) + "</CLUBS>", "2.0");
  auto r = FirstMeet(doc)->FindEvent(1)->GetResults();
  ASSERT_EQ(r->GetCount(), 4);
  // Trace: the file order DNS, 2, DSQ, 1 becomes 1, 2, DSQ, DNS.
  EXPECT_EQ(Places(*r), (std::vector<int>{1, 2, kNoPlace, kNoPlace}));
  EXPECT_EQ(r->GetItem(2)->GetPlaceText(), "DSQ");
  EXPECT_EQ(r->GetItem(3)->GetPlaceText(), "DNS");
}

TEST(EntryJoin, ResultFindsOrGainsItsEntryAndHeat) {
  // The expected texts below, such as "NT", are compared against the texts this call selects.
  testing_support::UseBuiltInTexts();
  // The third heat has a number but no heatid, so no heatid can reach it.
  const std::string heats =
      "<HEATS><HEAT heatid=\"10\" number=\"4\"/><HEAT heatid=\"11\" number=\"5\"/><HEAT number=\"9\"/></HEATS>";
  // The entry for event 1 names heat 10 and lane 4 and carries meet info; the entry for event 2
  // has a zero time and names its heat by number 3; result 3 is in event 3, which has no entry;
  // result 4 names its own heat 11 and lane 6.
  const std::string a1 =
      Athlete("athleteid=\"1\" lastname=\"Berg\" firstname=\"Jan\" gender=\"M\" birthdate=\"2009-03-04\"",
              "<ENTRIES><ENTRY eventid=\"1\" entrytime=\"00:01:02.50\" heatid=\"10\" lane=\"4\">"
              "<MEETINFO city=\"Bern\" nation=\"CH\" qualificationtime=\"00:01:01.00\" date=\"2024-02-03\"/></ENTRY>"
              "<ENTRY eventid=\"2\" entrytime=\"00:00:00.00\" heat=\"3\" lane=\"2\"/></ENTRIES>"
              "<RESULTS><RESULT resultid=\"1\" eventid=\"1\" swimtime=\"00:01:01.00\"/>"
              "<RESULT resultid=\"2\" eventid=\"2\" swimtime=\"00:59:50.50\" status=\"DSQ\"/>"
              "<RESULT resultid=\"3\" eventid=\"3\" swimtime=\"00:59:50.50\"/>"
              "<RESULT resultid=\"4\" eventid=\"1\" heatid=\"11\" lane=\"6\"/></RESULTS>");
  auto doc =
      ReadMeetDocument("course=\"LCM\"", OneSession(Event(1, 1, "", kFree100, heats) + Event(2, 2) + Event(3, 3)) +
                                             "<CLUBS>" + Club("name=\"A\"", a1) + "</CLUBS>");
  auto meet = FirstMeet(doc);
  auto athlete = meet->FindAthlete(1);
  auto results = athlete->GetResults(0, 0);
  // With sort 0 the results come in the athlete's document order, so items 0 to 3 are results 1 to
  // 4.
  ASSERT_EQ(results->GetCount(), 4);
  auto r1 = results->GetItem(0), r2 = results->GetItem(1), r3 = results->GetItem(2), r4 = results->GetItem(3);

  // Heat by "heatid", entry time and meet info from the matching entry.
  EXPECT_EQ(r1->GetHeat()->GetNumber(), 4);
  EXPECT_EQ(r1->GetLane(), 4);
  // 00:01:02.50 is 62 s and 500 ms, so 62 * 1000 + 500 = 62500 milliseconds.
  EXPECT_EQ(r1->GetEntryTime(), 62500);
  EXPECT_EQ(r1->GetEntryTimeText(), "1:02.50");
  // The entry's meet info writes nation "CH"; the text shows it as "SUI".
  EXPECT_EQ(r1->GetMeetInfo()->GetCityAndNation(), "Bern (SUI)");
  EXPECT_EQ(r1->GetMeetInfo()->GetQualificationTime(), 61000);
  // The date 2024-02-03 shows day first: "03.02.2024".
  EXPECT_EQ(r1->GetMeetInfo()->GetDateText(), "03.02.2024");
  EXPECT_EQ(r1->GetSwimTimeText(), "1:01.00");
  // Birthdate 2009-03-04 gives the two-digit year "09"; GetName(true) upper-cases the last name.
  EXPECT_EQ(r1->GetBirthYearText(), "09");
  EXPECT_EQ(r1->GetName(true), "BERG, Jan");
  EXPECT_EQ(r1->GetEvent()->GetNumber(), 1);

  // Entry time 0 is no time; a heat known only by its number.
  EXPECT_EQ(r2->GetEntryTime(), 2147483647);
  EXPECT_EQ(r2->GetEntryTimeText(), "NT");
  EXPECT_EQ(r2->GetHeat()->GetNumber(), 3);
  // Disqualified with 00:59:50.50: no time. The same time without DSQ is a time.
  EXPECT_EQ(r2->GetSwimTime(), 2147483647);
  EXPECT_EQ(r2->GetSwimTimeText(), "");
  // The same time without DSQ counts: 59 * 60 + 50 = 3590 s, plus 500 ms, gives 3590500.
  EXPECT_EQ(r3->GetSwimTime(), 3590500);

  // No entry for event 3: an empty one is read and never added, so reading a result changes no
  // list of entries; no heat, no lane, no entry time.
  EXPECT_EQ(athlete->GetEntries(0, 0)->GetCount(), 2);
  EXPECT_EQ(r3->GetHeat()->GetNumber(), -1);
  EXPECT_EQ(r3->GetLane(), 0);
  EXPECT_EQ(r3->GetEntryTimeText(), "NT");
  // Without an entry the meet info is empty as well, so its qualification time is the no-time
  // value.
  EXPECT_EQ(r3->GetMeetInfo()->GetQualificationTime(), 2147483647);
  EXPECT_EQ(athlete->GetEntries(0, 0)->GetCount(), 2);

  // A result that names its own heat and lane (results files without entries) shows them.
  EXPECT_EQ(r4->GetHeat()->GetNumber(), 5);
  EXPECT_EQ(r4->GetLane(), 6);
  EXPECT_EQ(r4->GetEntryTime(), 62500);  // still the entry's
}

// Events 1, 2 and 3 carry numbers 30 (PRE), 10 (FIN) and 20 (no round); the entries are written
// for events 3, 1 and 2, with times of 60, 70 and 50 s.
TEST(EntryJoin, OwnCollectionsRoundFilterAndSortOrders) {
  const std::string a =
      Athlete("athleteid=\"1\" gender=\"F\"",
              "<ENTRIES><ENTRY eventid=\"3\" entrytime=\"00:01:00.00\"/>"
              "<ENTRY eventid=\"1\" entrytime=\"00:01:10.00\"/>"
              "<ENTRY eventid=\"2\" entrytime=\"00:00:50.00\"/></ENTRIES>"
              "<RESULTS><RESULT eventid=\"2\"/><RESULT eventid=\"1\"/><RESULT eventid=\"9\"/></RESULTS>");
  auto doc = ReadMeetDocument("course=\"LCM\"",
                              OneSession(Event(1, 30, "round=\"PRE\"") + Event(2, 10, "round=\"FIN\"") + Event(3, 20)) +
                                  "<CLUBS>" + Club("", a) + "</CLUBS>");
  auto athlete = FirstMeet(doc)->FindAthlete(1);
  // Maps each item to its event's number, or to 0 where the item's event id matches no event.
  auto numbers = [](const auto& items) {
    std::vector<int> n;
    for (const auto& e : *items) n.push_back(e->GetEvent() ? e->GetEvent()->GetNumber() : 0);
    return n;
  };
  // Sort -1 keeps document order: events 3, 1 and 2 give 20, 30, 10.
  EXPECT_EQ(numbers(athlete->GetEntries(-1, 0)), (std::vector<int>{20, 30, 10}));
  EXPECT_EQ(numbers(athlete->GetEntries(kEntriesByEventNumber, 0)), (std::vector<int>{10, 20, 30}));
  // By entry time, 50, 60 and 70 s, the order is again 10, 20, 30.
  EXPECT_EQ(numbers(athlete->GetEntries(kEntriesByEntryTime, 0)), (std::vector<int>{10, 20, 30}));
  // Bits 1 and 2 keep the round-less event (20) and the PRE event (30) and drop the final.
  EXPECT_EQ(numbers(athlete->GetEntries(0, RoundBit(1) | RoundBit(2))), (std::vector<int>{20, 30}));
  // The result in an unknown event passes only without a round filter.
  EXPECT_EQ(numbers(athlete->GetResults(0, 0)), (std::vector<int>{10, 30, 0}));
  // With only FIN bit 9 asked, only the result in event 2 (number 10) stays.
  EXPECT_EQ(numbers(athlete->GetResults(0, RoundBit(9))), (std::vector<int>{10}));
}

// One relay event with a single age group 7: club A has an athlete and a relay, club B has two
// athletes, and each result is tagged with an age group.
TEST(EventCollections, ClubByClubAthletesBeforeRelaysForAClubOrAgeGroup) {
  const std::string relayEvent =
      Event(1, 1, "", Style(100, "FREE", 4), "<AGEGROUPS><AGEGROUP agegroupid=\"7\"/></AGEGROUPS>");
  auto result = [](int id, int ageGroup) {
    return "<RESULTS><RESULT resultid=\"" + std::to_string(id) + "\" eventid=\"1\" agegroupid=\"" +
           std::to_string(ageGroup) + "\"/></RESULTS>";
  };
  auto entry = "<ENTRIES><ENTRY eventid=\"1\"/></ENTRIES>";
  const std::string clubs = "<CLUBS>" +
                            Club("name=\"A\"", Athlete("", result(2, 7) + entry),
                                 "<RELAY number=\"1\">" + result(1, 7) + entry + "</RELAY>") +
                            Club("name=\"B\"", Athlete("", result(3, 8) + entry) + Athlete("", result(4, 7))) +
                            "</CLUBS>";
  auto doc = ReadMeetDocument("course=\"LCM\"", OneSession(relayEvent) + clubs, "2.0");
  auto event = FirstMeet(doc)->FindEvent(1);
  auto ids = [](const IQbLenexResults& results) {
    std::vector<int> v;
    for (const auto& r : results) v.push_back(r->GetId());
    return v;
  };
  // No places: result order keeps the collection order for equal statuses.
  EXPECT_EQ(ids(*event->GetResults()), (std::vector<int>{2, 1, 3, 4}));
  // Age group 7 drops result 3, which is tagged 8; result 4 has no entry but still counts.
  EXPECT_EQ(ids(*event->GetAgeGroups()->GetItem(0)->GetResults()), (std::vector<int>{2, 1, 4}));
  auto clubsOf = FirstMeet(doc)->GetClubs(0);
  // Only club A's entries: first its athlete's, then its relay's.
  auto entriesA = event->GetEntries(0, clubsOf->GetItem(0));
  ASSERT_EQ(entriesA->GetCount(), 2);
  EXPECT_EQ(entriesA->GetItem(0)->GetRelay(), nullptr);
  ASSERT_NE(entriesA->GetItem(1)->GetRelay(), nullptr);
  // The relay has no name, so it is named by its number, "1. team"; a relay has no birth year
  // text.
  EXPECT_EQ(entriesA->GetItem(1)->GetName(false), "1. team");
  EXPECT_EQ(entriesA->GetItem(1)->GetBirthYearText(), "");
  // A null club means every club: three entries, since the fourth athlete has none.
  EXPECT_EQ(event->GetEntries(0, nullptr)->GetCount(), 3);
  EXPECT_EQ(clubsOf->GetItem(0)->GetRelayEntries(0, 0)->GetCount(), 1);
}

// Each case gives a relay name and number under the club "SC Aqua", together with the expected own
// name; the bare club name with number 1 and "2" or "b" with number 2 read as empty, while a
// suffix "C" or "1" with number 2, or an unrelated name, is kept as written.
TEST(Relays, OwnNameNameAndAgeRange) {
  struct Case {
    const char* name;
    int number;
    const char* ownName;
  } cases[] = {
      {"SC Aqua", 1, ""},    {"SC Aqua 2", 2, ""},      {"sc aqua b", 2, ""},          {"SC Aqua A", 0, ""},
      {"SC Aqua Z", 30, ""}, {"Juniors", 1, "Juniors"}, {"SC Aqua C", 2, "SC Aqua C"}, {"SC Aqua 1", 2, "SC Aqua 1"},
  };
  std::string relays;
  for (const auto& c : cases)
    relays += std::string("<RELAY name=\"") + c.name + "\" number=\"" + std::to_string(c.number) + "\"/>";
  // Relay 3 has both a total age range and single ages; the total range, 120 to 159, is the one
  // reported.
  relays += "<RELAY number=\"3\" gender=\"X\" agetotalmin=\"120\" agetotalmax=\"159\" agemin=\"10\" agemax=\"12\"/>";
  // Relay 4 has single ages only; relay 5 has none at all.
  relays += "<RELAY number=\"4\" agemin=\"10\" agemax=\"12\"/><RELAY number=\"5\"/>";
  auto doc = ReadMeetDocument("course=\"LCM\"", "<CLUBS>" + Club("name=\"SC Aqua\"", "", relays) + "</CLUBS>");
  auto all = FirstMeet(doc)->GetClubs(0)->GetItem(0)->GetRelays();
  // Eight relays from the cases plus the three appended after them.
  ASSERT_EQ(all->GetCount(), 11);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(all->GetItem(i)->GetOwnName(), cases[i].ownName) << cases[i].name;

  auto total = all->GetItem(8), single = all->GetItem(9), open = all->GetItem(10);
  EXPECT_EQ(total->GetName(false), "3. team");
  // GetName(true) adds the gender word, here "Mixed" for gender X.
  EXPECT_EQ(total->GetName(true), "3. team, Mixed");
  EXPECT_TRUE(total->HasTotalAge());
  EXPECT_EQ(total->GetAgeRange().GetMin(), 120);
  EXPECT_FALSE(single->HasTotalAge());
  EXPECT_EQ(single->GetAgeRange().GetMax(), 12);
  EXPECT_FALSE(single->GetAgeText().empty());
  EXPECT_EQ(open->GetAgeText(), "");
}

// Each case reads a one-club meet with the given meet nation and checks the club's nation, type
// and statistics key.
TEST(Clubs, NationFallBacksTypeKeyAndNames) {
  struct Case {
    const char* meetNation;
    const char* clubAttrs;
    const char* nation;
    int type;
    // Keys join nation, region and code with dots where each is present, as in "GER.BY.1234"; a
    // two-letter nation such as "CZ" becomes "CZE"; a club without a nation takes the meet's; code
    // "0" adds nothing to the key.
    const char* key;
  } cases[] = {
      {"GER", "name=\"SV Nord\" code=\"1234\" region=\"BY\"", "GER", 1, "GER.BY.1234"},
      {"", "name=\"Schweiz\" code=\"SUI\"", "SUI", 6, "SUI"},
      {"", "name=\"ITA\" code=\"0\"", "ITA", 1, "ITA"},
      {"GER", "name=\"Praha\" nation=\"CZ\" region=\"CZ\"", "CZE", 1, "CZE.CZ"},
      {"", "name=\"Nobody\"", "", 1, ""},
      {"GER", "name=\"Bayern\" type=\"REGIONALTEAM\" code=\"GER\"", "GER", 4, "GER"},
  };
  for (const auto& c : cases) {
    auto doc = ReadMeetDocument("course=\"LCM\" " + std::string("nation=\"") + c.meetNation + "\"",
                                std::string("<CLUBS><CLUB ") + c.clubAttrs + "/></CLUBS>");
    auto club = FirstMeet(doc)->GetClubs(0)->GetItem(0);
    EXPECT_EQ(club->GetNation(), c.nation) << c.clubAttrs;
    EXPECT_EQ(club->GetClubType(), c.type) << c.clubAttrs;
    EXPECT_EQ(club->GetStatsKey(), c.key) << c.clubAttrs;
    std::string key = c.key;
    // The statistics name adds the key in parentheses, or is the plain name when the key is empty.
    EXPECT_EQ(club->GetStatsName(), key.empty() ? club->GetName() : club->GetName() + " (" + key + ")");
  }
  auto doc =
      ReadMeetDocument("course=\"LCM\"",
                       "<CLUBS><CLUB name=\"Łódź\" shortname=\"ŁKS\"><CONTACT email=\"a@example.org\" name=\"Ann\"/>"
                       "</CLUB><CLUB name=\"łódź\"/><CLUB name=\"Zürich\"/></CLUBS>");
  auto clubs = FirstMeet(doc)->GetClubs(0);
  auto lodz = clubs->GetItem(0);
  // The English forms drop diacritics, so "Łódź" becomes "Lodz".
  EXPECT_EQ(lodz->GetNameEn(), "Lodz");
  EXPECT_EQ(lodz->GetShortName(), "ŁKS");
  EXPECT_EQ(lodz->GetShortNameEn(), "LKS");
  // Zürich has no short name, so its English short name falls back to the name.
  EXPECT_EQ(clubs->GetItem(2)->GetShortNameEn(), "Zurich");
  EXPECT_EQ(lodz->GetContact()->GetEmail(), "a@example.org");
  EXPECT_EQ(clubs->GetItem(2)->GetContact(), nullptr);
  // "łódź" finds the club "Łódź", so name matching ignores case here.
  EXPECT_EQ(clubs->FindByName(*clubs->GetItem(1)).get(), lodz.get());
}

TEST(Athletes, NamesNationAgeLicenseAndSortOrders) {
  const std::string athletes =
      Athlete(
          "athleteid=\"1\" lastname=\"Noè\" firstname=\"Zoë\" gender=\"F\" birthdate=\"2010-07-01\" "
          "license=\" 12 34 \" nation=\"YUG\"",
          "") +
      Athlete("athleteid=\"2\" lastname=\"adams\" firstname=\"Bo\" gender=\"M\"", "") +
      Athlete("athleteid=\"3\" lastname=\"Ball\" firstname=\"Al\" gender=\"M\" lastname.en=\"Bell\"", "");
  // The meet's age date, 2024-06-30, is the day the ages below are measured on.
  auto doc = ReadMeetDocument("course=\"LCM\" nation=\"GER\"", "<AGEDATE value=\"2024-06-30\" type=\"DATE\"/>" +
                                                                   OneSession("") + "<CLUBS>" +
                                                                   Club("name=\"A\"", athletes) + "</CLUBS>");
  auto club = FirstMeet(doc)->GetClubs(0)->GetItem(0);
  auto noe = FirstMeet(doc)->FindAthlete(1);
  // Blanks both inside and around the license " 12 34 " are removed.
  EXPECT_EQ(noe->GetLicense(), "1234");
  // Nation YUG reads as SRB; GetClubNation gives the meet's GER, since the club has no nation.
  EXPECT_EQ(noe->GetNation(), "SRB");
  EXPECT_EQ(noe->GetClubNation(), "GER");
  EXPECT_EQ(noe->GetAge(), 13);  // by date: not yet 14 on 30 June
  EXPECT_EQ(noe->GetFullName(), "NOÈ, Zoë");
  EXPECT_EQ(noe->GetFullNameWithBirthdate(), "NOÈ, Zoë, 1 Jul 2010");
  EXPECT_EQ(noe->GetFirstNameEn(), "Zoe");
  EXPECT_EQ(noe->GetClub()->GetName(), "A");
  auto bo = FirstMeet(doc)->FindAthlete(2);
  EXPECT_EQ(bo->GetNation(), "GER");
  EXPECT_EQ(bo->GetFullNameWithBirthdate(), "ADAMS, Bo");
  // Without a birthdate the age is 99, and the name text carries no date.
  EXPECT_EQ(bo->GetAge(), 99);
  EXPECT_EQ(FirstMeet(doc)->FindAthlete(3)->GetLastNameEn(), "Bell");

  auto ids = [](const IQbLenexAthletes& a) {
    std::vector<int> v;
    for (const auto& x : a) v.push_back(x->GetId());
    return v;
  };
  EXPECT_EQ(ids(*club->GetAthletes(0)), (std::vector<int>{1, 2, 3}));
  // Sorting by name ignores case, so adams, Ball, Noè gives 2, 3, 1; sorting by gender first puts
  // both men before the woman.
  EXPECT_EQ(ids(*club->GetAthletes(kAthletesByName)), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(ids(*club->GetAthletes(kAthletesByGenderAndName)), (std::vector<int>{2, 3, 1}));
  // An athlete kept stays whole after its list is gone.
  const auto kept = club->GetAthletes(kAthletesByName)->GetItem(2);
  EXPECT_EQ(kept->GetId(), 1);
}

// The splits are written at 100, 50 and 150 and are read sorted by distance.
TEST(Splits, SortedSplitAndLapTimes) {
  const std::string a = Athlete("",
                                "<RESULTS><RESULT eventid=\"1\"><SPLITS><SPLIT distance=\"100\" "
                                "swimtime=\"00:01:02.50\"/><SPLIT distance=\"50\" swimtime=\"00:00:30.00\"/>"
                                "<SPLIT distance=\"150\" swimtime=\"00:01:35.00\"/></SPLITS></RESULT>"
                                "<RESULT eventid=\"1\"><SPLITS><SPLIT distance=\"100\" swimtime=\"00:01:02.50\"/>"
                                "</SPLITS></RESULT></RESULTS>");
  auto doc = ReadMeetDocument("course=\"LCM\"", OneSession(Event(1, 1)) + "<CLUBS>" + Club("", a) + "</CLUBS>");
  auto results = FirstMeet(doc)->GetClubs(0)->GetItem(0)->GetAthletes(0)->GetItem(0)->GetResults(0, 0);
  auto splits = results->GetItem(0)->GetSplits();
  ASSERT_EQ(splits->GetCount(), 3);
  EXPECT_EQ(splits->GetItem(0)->GetDistance(), 50);
  EXPECT_EQ(splits->GetItem(2)->GetDistance(), 150);
  // The lap from 50 to 100 is 62500 - 30000 = 32500 ms, shown as "32.50".
  EXPECT_EQ(splits->GetLapTime(50, 100), 32500);
  EXPECT_EQ(splits->GetLapTimeText(50, 100), "32.50");
  // Distance 0 counts as the start at time 0, so the first lap equals the 50 m split.
  EXPECT_EQ(splits->GetLapTime(0, 50), 30000);
  EXPECT_EQ(splits->GetSplitTimeText(150), "1:35.00");
  // There is no split at 75, so it gives 0; the second result lacks the 50 split, so that lap is 0
  // with empty text.
  EXPECT_EQ(splits->GetSplitTime(75), 0);
  auto without50 = results->GetItem(1)->GetSplits();
  EXPECT_EQ(without50->GetLapTime(50, 100), 0);
  EXPECT_EQ(without50->GetLapTimeText(50, 100), "");

  // The same splits as values, in the same order, into a buffer used for one result after another.
  std::vector<TQbSplitTime> times{{25, 1}};
  results->GetItem(0)->GetSplitTimes(times);
  EXPECT_EQ(times, (std::vector<TQbSplitTime>{{50, 30000}, {100, 62500}, {150, 95000}}));
  results->GetItem(1)->GetSplitTimes(times);
  EXPECT_EQ(times, (std::vector<TQbSplitTime>{{100, 62500}}));
}

TEST(ClubStats, AthletesAndStartsCountEachEventOnce) {
  // Events 1 (TIM) and 2 (PRE) count, event 3 (FIN) does not.
  const std::string events = OneSession(Event(1, 1) + Event(2, 2, "round=\"PRE\"") + Event(3, 3, "round=\"FIN\"") +
                                        Event(4, 4, "", Style(100, "FREE", 4)));
  // The man enters events 1, 2 and 3 and has two results in event 1 and one in event 3; each event
  // counts once per athlete.
  const std::string athletes =
      Athlete("gender=\"M\"",
              "<ENTRIES><ENTRY eventid=\"1\"/><ENTRY eventid=\"2\"/><ENTRY eventid=\"3\"/></ENTRIES>"
              "<RESULTS><RESULT eventid=\"1\"/><RESULT eventid=\"1\"/><RESULT eventid=\"3\"/></RESULTS>") +
      Athlete("gender=\"F\"", "<RESULTS><RESULT eventid=\"2\"/></RESULTS>") + Athlete("gender=\"F\"", "") +
      Athlete("", "<RESULTS><RESULT eventid=\"1\"/></RESULTS>");
  const std::string relays =
      "<RELAY gender=\"X\"><RESULTS><RESULT eventid=\"4\"/></RESULTS><ENTRIES><ENTRY eventid=\"4\"/></ENTRIES></RELAY>"
      "<RELAY gender=\"F\"><ENTRIES><ENTRY eventid=\"4\"/></ENTRIES></RELAY>";
  auto doc = ReadMeetDocument("course=\"LCM\"",
                              events + "<CLUBS>" + Club("name=\"A\" code=\"AB\"", athletes, relays) + "</CLUBS>");
  auto club = FirstMeet(doc)->GetClubs(0)->GetItem(0);
  const TQbGenderSet m = GenderBit(1), f = GenderBit(2), x = GenderBit(3);
  // The woman without entries or results still counts as an athlete, while the athlete without a
  // gender falls outside every gender set, so all genders give 3.
  EXPECT_EQ(club->GetAthleteCount(m), 1);
  EXPECT_EQ(club->GetAthleteCount(f), 2);
  EXPECT_EQ(club->GetAthleteCount(kAllGenders), 3);
  EXPECT_EQ(club->GetStartCount(m, false), 2);  // events 1 and 2
  EXPECT_EQ(club->GetStartCount(f, false), 1);
  // Men 2 plus women 1; the genderless athlete's start in event 1 is not counted.
  EXPECT_EQ(club->GetStartCount(m | f, false), 3);
  // Passing true counts relay starts: the mixed relay's event 4 counts once, and the women's relay
  // entry adds one, for 2 in all.
  EXPECT_EQ(club->GetStartCount(x, true), 1);
  EXPECT_EQ(club->GetStartCount(kAllGenders, true), 2);
  EXPECT_EQ(club->GetStartCount(x, false), 0);
  // The stats object is reached through the concrete club type; a second call returns the same
  // object.
  auto stats = std::dynamic_pointer_cast<const TLnxClub>(club)->GetStats();
  EXPECT_EQ(stats->GetDisplayName(), "A (AB)");
  EXPECT_EQ(stats.get(), std::dynamic_pointer_cast<const TLnxClub>(club)->GetStats().get());
}

// Athlete 5 has one result with place 3 and one without; the team lists the athlete twice, with
// numbers 2 and 7.
TEST(Teams, TeamResultByGenderAndNumber) {
  const std::string a = Athlete("athleteid=\"5\" gender=\"F\"",
                                "<RESULTS><RESULT eventid=\"2\" place=\"3\"/><RESULT eventid=\"1\"/></RESULTS>");
  const std::string team =
      "<TEAMS><TEAM number=\"1\" gender=\"F\"><ENTRIES><ENTRY athleteid=\"5\" number=\"2\"/>"
      "<ENTRY athleteid=\"5\" number=\"7\"/></ENTRIES></TEAM></TEAMS>";
  auto doc = ReadMeetDocument("course=\"LCM\"",
                              OneSession(Event(1, 2) + Event(2, 102)) + "<CLUBS><CLUB name=\"A\"><ATHLETES>" + a +
                                  "</ATHLETES>" + team + "</CLUB></CLUBS>",
                              "2.0");
  auto teams = FirstMeet(doc)->GetClubs(0)->GetItem(0)->GetTeams();
  ASSERT_EQ(teams->GetCount(), 1);
  EXPECT_EQ(teams->GetItem(0)->GetGender(), 2);
  auto members = teams->GetItem(0)->GetTeamAthletes();
  ASSERT_EQ(members->GetCount(), 2);
  // Both team entries name athlete 5 and are joined to the club's athlete by that id.
  EXPECT_EQ(members->GetItem(0)->GetAthlete()->GetId(), 5);
  ASSERT_NE(members->GetItem(0)->GetTeamResult(), nullptr);
  // Entry number 2 joins the result with place 3; number 7 joins none and gives null.
  EXPECT_EQ(members->GetItem(0)->GetTeamResult()->GetPlace(), 3);
  EXPECT_EQ(members->GetItem(1)->GetTeamResult(), nullptr);
}

// The relay positions are written 2 then 1 and are read sorted by number.
TEST(RelayPositions, SortedByNumberWithTheirAthletes) {
  const std::string clubs =
      "<CLUBS>" +
      Club("name=\"A\"", Athlete("athleteid=\"8\" lastname=\"Ray\"", ""),
           "<RELAY number=\"1\" gender=\"M\" name=\"A\"><RESULTS><RESULT eventid=\"1\"><RELAYPOSITIONS>"
           "<RELAYPOSITION number=\"2\" athleteid=\"9\" reactiontime=\"+12\"/>"
           "<RELAYPOSITION number=\"1\" athleteid=\"8\" status=\"DSQ\"/></RELAYPOSITIONS></RESULT></RESULTS></RELAY>") +
      "</CLUBS>";
  auto doc = ReadMeetDocument("course=\"LCM\"", OneSession(Event(1, 1, "", Style(100, "FREE", 4))) + clubs);
  auto result = FirstMeet(doc)->FindEvent(1)->GetResults()->GetItem(0);
  auto positions = result->GetRelayPositions();
  ASSERT_EQ(positions->GetCount(), 2);
  EXPECT_EQ(positions->GetItem(0)->GetAthlete()->GetLastName(), "Ray");
  // Position 1 is athlete 8 with DSQ (status 2) and no reaction time; position 2 names athlete 9,
  // who is not in the club, so its athlete is null, and "+12" reads as 12.
  EXPECT_EQ(positions->GetItem(0)->GetStatus(), 2);
  EXPECT_EQ(positions->GetItem(0)->GetReactionTime(), kNoReactionTime);
  EXPECT_EQ(positions->GetItem(1)->GetReactionTime(), 12);
  EXPECT_EQ(positions->GetItem(1)->GetAthlete(), nullptr);
  EXPECT_EQ(result->GetRelay()->GetNumber(), 1);
  // The relay's name equals the club's, so it has no own name, and the result is named "A, Men".
  EXPECT_EQ(result->GetName(true), "A, Men");
  EXPECT_EQ(result->GetRelay()->GetOwnName(), "");
}

// An official with a full contact, plus an entry whose meet info gets swapped out.
TEST(Officials, NamesContactAndMeetInfoReplacement) {
  const std::string contact =
      "<CONTACT city=\"c1\" country=\"c2\" email=\"c3\" fax=\"c4\" name=\"c5\" internet=\"c6\" mobile=\"c7\" "
      "phone=\"c8\" state=\"c9\" street=\"c10\" street2=\"c11\" zip=\"c12\"/>";
  auto doc =
      ReadMeetDocument("course=\"LCM\"",
                       OneSession(Event(1, 1)) +
                           "<CLUBS><CLUB name=\"A\"><OFFICIALS><OFFICIAL officialid=\"4\" "
                           "lastname=\"Ode\" firstname=\"Iris\" gender=\"F\" grade=\"R1\" nation=\"CZ\">" +
                           contact + "</OFFICIAL></OFFICIALS>" +
                           "<ATHLETES><ATHLETE><ENTRIES><ENTRY eventid=\"1\"><MEETINFO city=\"Old\"/></ENTRY></ENTRIES>"
                           "</ATHLETE></ATHLETES></CLUB></CLUBS>");
  auto club = FirstMeet(doc)->GetClubs(0)->GetItem(0);
  auto official = club->GetOfficials()->GetItem(0);
  EXPECT_EQ(official->GetId(), 4);
  EXPECT_EQ(official->GetFullName(), "ODE, Iris");
  EXPECT_EQ(official->GetGender(), 2);
  EXPECT_EQ(official->GetGrade(), "R1");
  // Unlike a club's nation, the official's two-letter nation is not converted.
  EXPECT_EQ(official->GetNation(), "CZ");  // as written
  auto c = official->GetContact();
  // GetContactName answers the same "c5" as GetName.
  std::vector<std::string> all = {c->GetCity(),     c->GetCountry(),     c->GetEmail(),  c->GetFax(),   c->GetName(),
                                  c->GetInternet(), c->GetContactName(), c->GetMobile(), c->GetPhone(), c->GetState(),
                                  c->GetStreet(),   c->GetStreet2(),     c->GetZip()};
  EXPECT_EQ(
      all, (std::vector<std::string>{"c1", "c2", "c3", "c4", "c5", "c6", "c5", "c7", "c8", "c9", "c10", "c11", "c12"}));

  // A null club gives every entry of the event; here the only one is the athlete's.
  auto entry = FirstMeet(doc)->FindEvent(1)->GetEntries(0, nullptr)->GetItem(0);
  EXPECT_EQ(entry->GetMeetInfo()->GetCity(), "Old");
  auto replacement = NewXmlElement("MEETINFO");
  replacement->SetAttribute("city", "New");
  // ReplaceMeetInfo is reached through the concrete entry type; afterwards GetMeetInfo reads the
  // new element.
  std::dynamic_pointer_cast<const TLnxEntry>(entry)->ReplaceMeetInfo(replacement);
  EXPECT_EQ(entry->GetMeetInfo()->GetCity(), "New");
}

// The first age group has no agegroupid.
TEST(EntryJoin, AgeGroupOnlyWhenTheResultNamesOne) {
  const std::string groups =
      "<AGEGROUPS><AGEGROUP name=\"Open\"/><AGEGROUP agegroupid=\"3\" name=\"Youth\"/></AGEGROUPS>";
  const std::string a = Athlete("",
                                "<RESULTS><RESULT eventid=\"1\"/><RESULT eventid=\"1\" agegroupid=\"3\"/>"
                                "<RESULT eventid=\"1\" agegroupid=\"4\"/></RESULTS>");
  auto doc = ReadMeetDocument("course=\"LCM\"",
                              OneSession(Event(1, 1, "", kFree100, groups)) + "<CLUBS>" + Club("", a) + "</CLUBS>");
  auto results = FirstMeet(doc)->FindEvent(1)->GetResults();
  ASSERT_EQ(results->GetCount(), 3);
  // A result without an agegroupid gets no group, not the id-less one; id 3 finds "Youth", and id
  // 4 matches none and gives null.
  EXPECT_EQ(results->GetItem(0)->GetAgeGroup(), nullptr);
  ASSERT_NE(results->GetItem(1)->GetAgeGroup(), nullptr);
  EXPECT_EQ(results->GetItem(1)->GetAgeGroup()->GetName(), "Youth");
  EXPECT_EQ(results->GetItem(2)->GetAgeGroup(), nullptr);
}
