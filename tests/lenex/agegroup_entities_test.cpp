// Age groups, rankings, heats, results of an event and time standards, on small inline meets;
// and every event of the real LENEX files read through the interfaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "lenex/entities/lnx_collection.h"
#include "lenex/entities/lnx_managed_object.h"
#include "lenex/qb_lenex.h"
#include "lenex/reader/qb_lenex_reader_default.h"
#include "meet_builder.h"
#include "swim/qbsw_language.h"
#include "test_support.h"

using namespace lnx;
using namespace meet_builder;

namespace {

// Each inline meet has one meet, so item 0 of the meets and of the events is the event under test;
// callers keep doc alive while they use the result.
std::shared_ptr<const IQbLenexEvent> FirstEvent(const std::shared_ptr<TQbLenex>& doc) {
  return doc->GetMeets()->GetItem(0)->GetEvents(-1, 0)->GetItem(0);
}

// A relay count of 4 makes any event with this style a relay event, which the TOTAL age-group test
// depends on.
const std::string kRelay4x50 = Style(50, "FREE", 4);

}  // namespace

// The language singleton is reset so that the texts compared below are produced by a freshly made
// instance.
TEST(AgeGroups, RealAgeGroupsCombinedRangeAndText) {
  qbsw::TQbSwLanguage::ResetInstance();
  struct Case {
    const char* groups;
    bool real;
    bool atMostOne;
    const char* key;
  } cases[] = {
      {"", false, true, "X_X"},
      {"<AGEGROUP agegroupid=\"1\"/>", false, true, "X_X"},
      {"<AGEGROUP agegroupid=\"1\" agemin=\"10\" agemax=\"12\"/>", true, true, "10_12"},
      {"<AGEGROUP agegroupid=\"1\" agemin=\"-1\" agemax=\"-1\"/><AGEGROUP agegroupid=\"2\"/>", true, false, "X_X"},
      {"<AGEGROUP agegroupid=\"1\" agemin=\"10\" agemax=\"11\"/><AGEGROUP agegroupid=\"2\" agemin=\"14\" "
       "agemax=\"15\"/>",
       true, false, "10_15"},
      {"<AGEGROUP agegroupid=\"1\" agemin=\"10\" agemax=\"11\"/><AGEGROUP agegroupid=\"2\" agemin=\"12\"/>", true,
       false, "10_X"},
  };
  // Keys are "min_max" with X for an open bound. A group with no agemin/agemax is not real, while
  // -1/-1 is a real open group. The combined range runs from the lowest min to the highest max:
  // 10-11 and 14-15 give 10_15, and a group without agemax makes the top open, giving 10_X.
  for (const auto& c : cases) {
    auto doc = ReadMeetDocument(
        "course=\"LCM\"",
        OneSession(Event(1, 1, "gender=\"F\"", kFree100, std::string("<AGEGROUPS>") + c.groups + "</AGEGROUPS>")));
    auto groups = FirstEvent(doc)->GetAgeGroups();
    EXPECT_EQ(groups->HasRealAgeGroups(), c.real) << c.groups;
    EXPECT_EQ(groups->HasAtMostOne(), c.atMostOne) << c.groups;
    EXPECT_EQ(groups->GetCombinedRange().GetKey(), c.key) << c.groups;
  }
  // Several groups show the combined range with the shared gender; one group its own text.
  auto two = ReadMeetDocument(
      "course=\"LCM\"", OneSession(Event(1, 1, "gender=\"F\"", kFree100,
                                         "<AGEGROUPS><AGEGROUP agegroupid=\"1\" agemin=\"10\" agemax=\"11\"/>"
                                         "<AGEGROUP agegroupid=\"2\" agemin=\"12\" agemax=\"13\"/></AGEGROUPS>")));
  auto groups = FirstEvent(two)->GetAgeGroups();
  // The event is gender F, and both groups share that gender, which reads as 2.
  EXPECT_EQ(groups->GetCommonGender(), 2);
  // With two groups, the text uses the combined range 10-13, while the first group's own text uses
  // only 10-11.
  auto expected = qbsw::TQbSwLanguage::Instance().ShortAgeGroupText(qbsw::TQbSwAgeRange(10, 13), 2, 0);
  EXPECT_EQ(groups->GetText(), expected);
  EXPECT_EQ(groups->GetFirst()->GetText(),
            qbsw::TQbSwLanguage::Instance().ShortAgeGroupText(qbsw::TQbSwAgeRange(10, 11), 2, 0));
}

// calculate="TOTAL" takes effect only in the relay event: the same AGEGROUPS in an individual
// event give no total group.
TEST(AgeGroups, TotalOnlyInRelayEventsGenderAndDisplayName) {
  const std::string groups =
      "<AGEGROUPS><AGEGROUP agegroupid=\"1\" agemin=\"120\" agemax=\"159\" calculate=\"TOTAL\"/>"
      "<AGEGROUP agegroupid=\"2\" gender=\"M\" name=\"Open\" type=\"masters\"/></AGEGROUPS>";
  // The documents stay alive: a view keeps its own element only, not the tree above it.
  auto relayDoc = ReadMeetDocument("course=\"LCM\"", OneSession(Event(1, 1, "gender=\"X\"", kRelay4x50, groups)));
  auto singleDoc = ReadMeetDocument("course=\"LCM\"", OneSession(Event(1, 1, "gender=\"X\"", kFree100, groups)));
  auto relay = FirstEvent(relayDoc)->GetAgeGroups();
  auto single = FirstEvent(singleDoc)->GetAgeGroups();
  EXPECT_TRUE(relay->GetItem(0)->IsTotal());
  EXPECT_TRUE(relay->IsTotalCombined());
  EXPECT_FALSE(single->GetItem(0)->IsTotal());
  EXPECT_FALSE(single->IsTotalCombined());

  auto total = relay->GetItem(0), open = relay->GetItem(1);
  // Gender: own, else the event's.
  EXPECT_EQ(total->GetGender(), 3);
  EXPECT_EQ(open->GetGender(), 1);
  EXPECT_TRUE(open->IsMasters());
  // The two groups' genders differ (3 and 1), so there is no common gender and 0 is returned.
  EXPECT_EQ(relay->GetCommonGender(), 0);
  const auto& texts = qbsw::TQbSwLanguage::Instance();
  std::string longText = texts.LongAgeGroupText(qbsw::TQbSwAgeRange(120, 159), 3, 0);
  // The total group has the event's gender X, so GenderWhenOther adds no gender. The open group's
  // own M differs from X, so its gender is appended after its name "Open", which stands in place
  // of a range text.
  EXPECT_EQ(total->GetDisplayName(kAgeGroupNameOnly), longText);
  EXPECT_EQ(total->GetDisplayName(kAgeGroupNameWithGender), longText + ", " + texts.GenderName(3));
  EXPECT_EQ(total->GetDisplayName(kAgeGroupNameGenderWhenOther), longText);
  EXPECT_EQ(open->GetDisplayName(kAgeGroupNameGenderWhenOther), "Open, " + texts.GenderName(1));
}

TEST(AgeGroups, ResultsRankingsAndHeatsOfLenex3) {
  const std::string event = OneSession(
      Event(1, 1, "gender=\"M\"", kFree100,
            "<AGEGROUPS><AGEGROUP agegroupid=\"1\" agemin=\"10\" agemax=\"11\"><RANKINGS><RANKING resultid=\"101\" "
            "place=\"3\"/>"
            "<RANKING resultid=\"102\" place=\"1\"/></RANKINGS></AGEGROUP>"
            "<AGEGROUP agegroupid=\"2\" agemin=\"-1\" agemax=\"-1\"><RANKINGS><RANKING resultid=\"101\" place=\"1\"/>"
            "<RANKING resultid=\"102\" place=\"2\"/></RANKINGS></AGEGROUP></AGEGROUPS>"
            "<HEATS><HEAT heatid=\"7\" number=\"2\" agegroupid=\"2\"/><HEAT heatid=\"8\" number=\"1\"/>"
            "<HEAT heatid=\"9\" number=\"1\" order=\"1\" status=\"official\"/></HEATS>"));
  const std::string clubs =
      "<CLUBS><CLUB name=\"A\"><ATHLETES>"
      "<ATHLETE athleteid=\"1\"><RESULTS><RESULT resultid=\"103\" eventid=\"1\" agegroupid=\"1\" status=\"DNS\"/>"
      "<RESULT resultid=\"104\" eventid=\"1\" agegroupid=\"1\" status=\"DSQ\"/></RESULTS></ATHLETE>"
      "<ATHLETE athleteid=\"2\"><RESULTS><RESULT resultid=\"101\" eventid=\"1\" agegroupid=\"1\" place=\"5\"/>"
      "<RESULT resultid=\"105\" eventid=\"2\" agegroupid=\"1\"/></RESULTS></ATHLETE>"
      "</ATHLETES></CLUB><CLUB name=\"B\"><ATHLETES><ATHLETE athleteid=\"3\"><ENTRIES><ENTRY eventid=\"1\" "
      "entrytime=\"00:01:02.00\"/>"
      "</ENTRIES><RESULTS><RESULT resultid=\"102\" eventid=\"1\" "
      "agegroupid=\"2\"/></RESULTS></ATHLETE></ATHLETES></CLUB></CLUBS>";
  // Result 105 belongs to event 2 and the DNS/DSQ results carry no place, so the lists below show
  // which results an event and a group take in.
  auto doc = ReadMeetDocument("course=\"LCM\"", event + clubs);
  auto e = FirstEvent(doc);
  auto ids = [](const IQbLenexResults& results) {
    std::vector<int> v;
    for (const auto& r : results) v.push_back(r->GetId());
    return v;
  };
  // The best place over all rankings (3 and 1 give 1); the own "place" is not read in LENEX 3.
  // No place: by status, DSQ (2) before DNS (3).
  EXPECT_EQ(ids(*e->GetResults()), (std::vector<int>{101, 102, 104, 103}));
  // Group 1 lists 101 and its placeless results 104 and 103. Result 102 is ranked there but names
  // group 2, so it is left out.
  auto group1 = e->GetAgeGroups()->GetItem(0);
  EXPECT_EQ(ids(*group1->GetResults()), (std::vector<int>{101, 104, 103}));
  auto rankings = group1->GetRankings();
  // The rankings follow the three results the group lists. The third has order 3 and no place, and
  // 32767 is the value a result without a place reads as.
  ASSERT_EQ(rankings->GetCount(), 3);
  // In the group's own list the place is the group's (3), not the best over all groups.
  EXPECT_EQ(rankings->GetItem(0)->GetPlace(), 3);
  EXPECT_EQ(rankings->GetItem(0)->GetResultId(), 101);
  EXPECT_EQ(rankings->GetItem(2)->GetOrder(), 3);
  EXPECT_EQ(rankings->GetItem(2)->GetPlace(), 32767);
  // Result 102 takes its age group from its own agegroupid 2.
  EXPECT_EQ(e->GetResults()->GetItem(1)->GetAgeGroup()->GetId(), 2);
  // Entries, of all clubs or of one.
  EXPECT_EQ(e->GetEntries(0, nullptr)->GetCount(), 1);
  auto clubsOf = doc->GetMeets()->GetItem(0)->GetClubs(0);
  EXPECT_EQ(e->GetEntries(0, clubsOf->GetItem(0))->GetCount(), 0);
  EXPECT_EQ(e->GetEntries(0, clubsOf->GetItem(1))->GetItem(0)->GetEntryTime(), 62000);

  // Heats by order, daytime and number; the age group named by the heat.
  auto heats = e->GetHeats();
  // Heats 8 and 7 have no order and come first by number (1, then 2); heat 9, with order 1, comes
  // last, and its status "official" reads as 3.
  ASSERT_EQ(heats->GetCount(), 3);
  EXPECT_EQ(heats->GetItem(0)->GetId(), 8);
  EXPECT_EQ(heats->GetItem(1)->GetId(), 7);
  EXPECT_EQ(heats->GetItem(2)->GetStatus(), 3);
  EXPECT_EQ(heats->GetItem(1)->GetAgeGroup()->GetId(), 2);
  // Heat 8 names no age group, so none is looked up for it.
  EXPECT_EQ(heats->GetItem(0)->GetAgeGroup(), nullptr);
}

TEST(AgeGroups, ResultsWithoutAgeGroupIdBelongToTheGroupsThatRankThem) {
  // As LENEX 3 files write it: the results name no age group, the age groups' rankings name
  // them, and an overall group ranks everyone once more.
  const std::string event = OneSession(
      Event(1, 1, "gender=\"F\"", kFree100,
            "<AGEGROUPS><AGEGROUP agegroupid=\"9\" agemin=\"-1\" agemax=\"-1\" name=\"Open\"><RANKINGS>"
            "<RANKING resultid=\"11\" place=\"1\"/><RANKING resultid=\"13\" place=\"2\"/>"
            "<RANKING resultid=\"14\" place=\"2\"/><RANKING resultid=\"12\" place=\"4\"/>"
            "<RANKING resultid=\"16\" place=\"-1\"/><RANKING resultid=\"15\" place=\"-1\"/></RANKINGS></AGEGROUP>"
            "<AGEGROUP agegroupid=\"1\" agemin=\"10\" agemax=\"11\"><RANKINGS><RANKING resultid=\"14\" place=\"1\"/>"
            "<RANKING resultid=\"12\" place=\"2\"/><RANKING resultid=\"16\" place=\"0\"/></RANKINGS></AGEGROUP>"
            "<AGEGROUP agegroupid=\"2\" agemin=\"12\" agemax=\"13\"><RANKINGS><RANKING resultid=\"11\" place=\"1\"/>"
            "<RANKING resultid=\"13\" place=\"2\"/><RANKING resultid=\"15\" place=\"-1\"/></RANKINGS></AGEGROUP>"
            "<AGEGROUP agegroupid=\"3\" agemin=\"14\" agemax=\"15\"/>"
            "<AGEGROUP agegroupid=\"4\" agemin=\"10\" agemax=\"-1\"><RANKINGS><RANKING resultid=\"14\" place=\"3\"/>"
            "</RANKINGS></AGEGROUP></AGEGROUPS>"));
  // Athletes 11 to 16 are ranked by the groups above. 15 and 17 are DSQ and 16 is DNS. 17 has a
  // birth date and gender but no ranking, and 18 has neither.
  std::string athletes;
  for (int id : {11, 12, 13, 14, 15, 16, 17, 18}) {
    std::string status = id == 15 || id == 17 ? " status=\"DSQ\"" : id == 16 ? " status=\"DNS\"" : "";
    std::string birth = id == 17 ? " birthdate=\"2012-03-01\" gender=\"F\"" : "";
    athletes += "<ATHLETE athleteid=\"" + std::to_string(id) + "\"" + birth + "><RESULTS><RESULT resultid=\"" +
                std::to_string(id) + "\" eventid=\"1\"" + status + "/></RESULTS></ATHLETE>";
  }
  // With the age date 2024-12-31 of type YEAR, athlete 17, born in 2012, is 12.
  auto doc = ReadMeetDocument("course=\"LCM\"", "<AGEDATE value=\"2024-12-31\" type=\"YEAR\"/>" + event +
                                                    "<CLUBS><CLUB name=\"A\"><ATHLETES>" + athletes +
                                                    "</ATHLETES></CLUB></CLUBS>");
  auto groups = FirstEvent(doc)->GetAgeGroups();
  auto list = [&](int index) {
    std::vector<std::pair<int, std::string>> v;
    auto results = groups->GetItem(index)->GetResults();
    for (const auto& r : *results) v.emplace_back(r->GetId(), r->GetPlaceText());
    return v;
  };
  using Rows = std::vector<std::pair<int, std::string>>;
  // Each group lists the places of its own rankings in their order; a shared place keeps the
  // rankings' order; no place (0 or below) follows by status, DSQ before DNS.
  EXPECT_EQ(list(0), (Rows{{11, "1."}, {13, "2."}, {14, "2."}, {12, "4."}, {15, "DSQ"}, {16, "DNS"}}));
  // Result 16 has place 0 in group 1, so it is still listed but has no place and shows its status,
  // DNS.
  EXPECT_EQ(list(1), (Rows{{14, "1."}, {12, "2."}, {16, "DNS"}}));
  EXPECT_EQ(list(2), (Rows{{11, "1."}, {13, "2."}, {15, "DSQ"}}));
  // Group 3 has no rankings, so it lists nothing even though the event has results.
  EXPECT_TRUE(list(3).empty());
  // The event's own list keeps the best place over all groups.
  std::vector<int> best;
  auto all = FirstEvent(doc)->GetResults();
  for (const auto& r : *all) best.push_back(r->GetPlace());
  // Each result keeps its lowest place over all groups. For example, result 12 has 4 in Open and 2
  // in group 1, so it gets 2. Unranked or placeless results get 32767 and come last.
  EXPECT_EQ(best, (std::vector<int>{1, 1, 2, 2, 32767, 32767, 32767, 32767}));

  // A result's age group: the group that ranks it; of several, one with bounds before the open
  // one, then the narrowest range ("10 and over" is wider than 10-11).
  auto meet = doc->GetMeets()->GetItem(0);
  auto groupOf = [&](int athleteId) {
    auto group = meet->FindAthlete(athleteId)->GetResults(0, 0)->GetItem(0)->GetAgeGroup();
    return group ? group->GetId() : 0;
  };
  // 11 is ranked by Open and by group 2, and the group with bounds wins over the open one. 14 is
  // ranked by 9, 1 and 4, and 10-11 is narrower than "10 and over". A place of 0 or -1 still ties
  // 16 and 15 to their groups.
  EXPECT_EQ(groupOf(11), 2);
  EXPECT_EQ(groupOf(14), 1);
  EXPECT_EQ(groupOf(16), 1);
  EXPECT_EQ(groupOf(15), 2);
  // Ranked by no group: the narrowest group for the athlete's age (12) and gender; none
  // without a birth date.
  EXPECT_EQ(groupOf(17), 2);
  EXPECT_EQ(groupOf(18), 0);
}

TEST(AgeGroups, PlacesOfLenex2AreTheResultsOwn) {
  // The "2.0" version makes the rankings come from each result's own place attribute instead of
  // RANKING elements.
  auto doc =
      ReadMeetDocument("course=\"LCM\"",
                       OneSession(Event(1, 1, "", kFree100, "<AGEGROUPS><AGEGROUP agegroupid=\"1\"/></AGEGROUPS>")) +
                           "<CLUBS><CLUB><ATHLETES><ATHLETE athleteid=\"1\"><RESULTS>"
                           "<RESULT resultid=\"1\" eventid=\"1\" agegroupid=\"1\" place=\"9999\"/>"
                           "<RESULT resultid=\"2\" eventid=\"1\" agegroupid=\"1\" place=\"2\"/>"
                           "<RESULT resultid=\"3\" eventid=\"1\" agegroupid=\"1\" place=\"0\"/>"
                           "</RESULTS></ATHLETE></ATHLETES></CLUB></CLUBS>",
                       "2.0");
  auto rankings = FirstEvent(doc)->GetAgeGroups()->GetItem(0)->GetRankings();
  ASSERT_EQ(rankings->GetCount(), 3);
  // Place 2 sorts first. Both 9999 and 0 are read as no place (32767) and follow it.
  EXPECT_EQ(rankings->GetItem(0)->GetResultId(), 2);
  EXPECT_EQ(rankings->GetItem(0)->GetPlace(), 2);
  EXPECT_EQ(rankings->GetItem(1)->GetPlace(), 32767);
  EXPECT_EQ(rankings->GetItem(2)->GetPlace(), 32767);
}

TEST(TimeStandards, LookupByCourseGenderTypeRangeAndStyle) {
  const std::string lists =
      "<TIMESTANDARDLISTS>"
      "<TIMESTANDARDLIST timestandardlistid=\"1\" code=\"A\" name=\"Limits\" course=\"lcm\" gender=\"M\" "
      "type=\"MAXIMUM\">"
      "<AGEGROUP agemin=\"10\" agemax=\"11\"/><TIMESTANDARDS><TIMESTANDARD swimtime=\"00:01:20.00\">"
      "<SWIMSTYLE distance=\"100\" stroke=\"FREE\" relaycount=\"1\"/></TIMESTANDARD></TIMESTANDARDS></TIMESTANDARDLIST>"
      "<TIMESTANDARDLIST timestandardlistid=\"2\" code=\"B\" name=\"Open\" course=\"LCM\" gender=\"M\">"
      "<TIMESTANDARDS><TIMESTANDARD swimtime=\"00:00:40.00\"><SWIMSTYLE distance=\"50\" stroke=\"FREE\" "
      "relaycount=\"1\"/>"
      "</TIMESTANDARD><TIMESTANDARD swimtime=\"00:01:10.00\"><SWIMSTYLE distance=\"100\" stroke=\"FREE\" "
      "relaycount=\"1\"/>"
      "</TIMESTANDARD></TIMESTANDARDS></TIMESTANDARDLIST>"
      "<TIMESTANDARDLIST timestandardlistid=\"3\" code=\"L1\" name=\"Level\" course=\"LCM\" gender=\"M\" "
      "type=\"LEVEL\"/>"
      "</TIMESTANDARDLISTS>";
  // The event refers to list 2 and to a list 4 that does not exist, which is how a missing list
  // shows up as a null reference.
  auto doc = ReadMeetDocument(
      "course=\"LCM\"",
      OneSession(Event(1, 1, "gender=\"M\"", kFree100,
                       "<AGEGROUPS><AGEGROUP agegroupid=\"1\" agemin=\"10\" agemax=\"11\"/></AGEGROUPS>"
                       "<TIMESTANDARDREFS><TIMESTANDARDREF timestandardlistid=\"2\" marker=\"*\"/>"
                       "<TIMESTANDARDREF timestandardlistid=\"4\"/></TIMESTANDARDREFS>")),
      "3.0", lists);
  auto e = FirstEvent(doc);
  // An open range finds list 2 (its type is empty, which stands for MAXIMUM).
  EXPECT_EQ(e->GetTimeStandard(1, 0), 70000);
  // The age group's range 10-11 matches list 1, where "lcm" in lower case still counts as LCM, and
  // its 1:20.00 gives 80000 ms.
  EXPECT_EQ(e->GetAgeGroups()->GetItem(0)->GetTimeStandard(1, 0), 80000);
  EXPECT_EQ(e->GetTimeStandard(2, 0), 0);  // no list of that course
  EXPECT_EQ(e->GetTimeStandard(1, 1), 0);  // no MINIMUM list
  auto refs = e->GetTimeStandardRefs();
  ASSERT_EQ(refs->GetCount(), 2);
  EXPECT_EQ(refs->GetItem(0)->GetList()->GetName(), "Open");
  EXPECT_EQ(refs->GetItem(0)->GetMarker(), "*");
  // The reference to list 4 finds no list, so it yields null.
  EXPECT_EQ(refs->GetItem(1)->GetList(), nullptr);
  auto all = doc->GetTimeStandardLists();
  ASSERT_EQ(all->GetCount(), 3);
  // A text is "code - name", but list 3 of type LEVEL (which reads as 3) shows its code alone.
  EXPECT_EQ(all->GetItem(0)->GetText(), "A - Limits");
  EXPECT_EQ(all->GetItem(2)->GetText(), "L1");
  EXPECT_EQ(all->GetItem(2)->GetType(), 3);
  // List 2 has no AGEGROUP element, so its range is open; its second standard, 1:10.00, gives
  // 70000 ms.
  EXPECT_TRUE(all->GetItem(1)->GetRange().IsOpen());
  EXPECT_EQ(all->GetItem(1)->GetTimeStandards()->GetItem(1)->GetSwimTime(), 70000);
}

TEST(RecordLists, NamesByType) {
  auto doc =
      ReadMeetDocument("course=\"LCM\"", "", "3.0",
                       "<RECORDLISTS><RECORDLIST type=\"WR\" name=\"World\"/><RECORDLIST type=\"ER\" name=\"Europe\"/>"
                       "</RECORDLISTS>");
  // The map is keyed by the type attribute, one entry for each of the two lists.
  auto names = doc->GetRecordLists()->GetNamesByType();
  EXPECT_EQ(names.size(), 2u);
  EXPECT_EQ(names["ER"], "Europe");
}

TEST(RealFiles, EveryEventReadsThroughTheInterfaces) {
  std::vector<std::string> files;
  for (const char* folder : {"lenex2", "lenex3"}) {
    auto some = testing_support::RealDataFiles(folder, {".lef", ".lxf", ".xml", ".zip"});
    files.insert(files.end(), some.begin(), some.end());
  }
  // Without the real data folders the test is skipped rather than failed.
  if (files.empty()) GTEST_SKIP() << "no real data here";
  int events = 0;
  for (const auto& file : files) {
    auto doc = ReadLenexDocument(file);
    auto meets = doc->GetMeets();
    for (const auto& meet : *meets) {
      EXPECT_NO_THROW({
        auto all = meet->GetEvents(kEventsBySortKey, 0);
        std::string previous;
        for (const auto& e : *all) {
          ++events;
          // Events are requested by sort key, so each key must be at least the previous one. The
          // text calls further down only check that nothing throws.
          std::string key = e->GetSortKey();
          EXPECT_LE(previous, key) << file;
          previous = key;
          EXPECT_FALSE(e->GetTitle().empty()) << file;
          // Looking up each event by its id must return that same event.
          EXPECT_EQ(meet->FindEvent(e->GetId())->GetId(), e->GetId()) << file;
          auto groups = e->GetAgeGroups();
          groups->GetText();
          for (const auto& g : *groups) {
            g->GetText();
            g->GetDisplayName(kAgeGroupNameGenderWhenOther);
          }
        }
      }) << file;
    }
  }
  EXPECT_GT(events, 0);
}

// Every age group list of the real LENEX 3 files shows its own rankings' places in their order
// (a shared place stays shared), and every result it lists knows an age group.
TEST(RealFiles, EveryAgeGroupListShowsItsOwnRankingPlacesInOrder) {
  auto files = testing_support::RealDataFiles("lenex3", {".lef", ".lxf", ".xml", ".zip"});
  if (files.empty()) GTEST_SKIP() << "no real data here";
  int lists = 0, overallChecked = 0;
  for (const auto& file : files) {
    auto doc = ReadLenexDocument(file);
    auto meets = doc->GetMeets();
    for (const auto& meet : *meets) {
      auto events = meet->GetEvents(-1, 0);
      for (const auto& event : *events) {
        auto groups = event->GetAgeGroups();
        for (const auto& group : *groups) {
          auto results = group->GetResults();
          if (results->GetCount() == 0) continue;
          ++lists;
          // The group's own places of the results it lists, as the file writes them.
          auto element = dynamic_cast<const IQbElementOf&>(*group).GetElementOf();
          std::map<int, int> ownPlace;
          for (const auto& r : ChildrenNamed(element->FindChild(AtomOf("RANKINGS")), "RANKING"))
            ownPlace.try_emplace(r->GetAsInteger("resultid"), r->GetAsInteger("place"));
          std::vector<int> shown, expected;
          for (const auto& r : *results) {
            const std::string where = file + " event " + std::to_string(event->GetId()) + " group " +
                                      std::to_string(group->GetId()) + " result " + std::to_string(r->GetId());
            auto own = ownPlace.find(r->GetId());
            ASSERT_NE(own, ownPlace.end()) << where;
            // A place above 0 is shown as written; 0 or below is shown as kNoPlace.
            EXPECT_EQ(r->GetPlace(), own->second > 0 ? own->second : kNoPlace) << where;
            if (own->second > 0) expected.push_back(own->second);
            if (r->GetPlace() != kNoPlace) shown.push_back(r->GetPlace());
            EXPECT_NE(r->GetAgeGroup(), nullptr) << where;
          }
          // The places shown must be the file's own places in ascending order, and a place shared
          // by two results appears twice in both lists.
          std::sort(expected.begin(), expected.end());
          EXPECT_EQ(shown, expected) << file << " event " << event->GetId() << " group " << group->GetId();
          // The overall group of the report that showed "1." seven times.
          if (file.find("br-38319") != std::string::npos && group->GetId() == 5825) {
            ++overallChecked;
            EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 7), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
          }
        }
      }
    }
  }
  // The real data must yield over 1000 non-empty group lists, so the test cannot pass on too few
  // of them.
  EXPECT_GT(lists, 1000);
  if (std::any_of(files.begin(), files.end(), [](const auto& f) { return f.find("br-38319") != std::string::npos; })) {
    EXPECT_EQ(overallChecked, 1);
  }
}

// The participants page names an age group for every result of an athlete with a birth date
// whose event has real age groups, one of which holds the athlete's age.
TEST(RealFiles, EveryResultInAnEventWithAgeGroupsHasOne) {
  auto files = testing_support::RealDataFiles("lenex3", {".lef", ".lxf", ".xml", ".zip"});
  if (files.empty()) GTEST_SKIP() << "no real data here";
  int results = 0;
  for (const auto& file : files) {
    auto doc = ReadLenexDocument(file);
    auto meets = doc->GetMeets();
    for (const auto& meet : *meets) {
      auto clubs = meet->GetClubs(0);
      for (const auto& club : *clubs) {
        auto athletes = club->GetAthletes(0);
        for (const auto& athlete : *athletes) {
          // Without a birth date (0) there is no age to match a group against, so the athlete is
          // skipped.
          if (athlete->GetBirthdate() == 0) continue;
          auto own = athlete->GetResults(0, 0);
          for (const auto& r : *own) {
            auto event = r->GetEvent();
            // Results whose event cannot be found are skipped.
            if (!event) continue;
            auto groups = event->GetAgeGroups();
            if (!groups->HasRealAgeGroups()) continue;
            // Swimmers out of competition whose age no group holds (real files have them) have none.
            const int age = athlete->GetAge();
            if (std::none_of(groups->begin(), groups->end(),
                             [&](const auto& g) { return g->GetRange().ContainsAge(age); }))
              continue;
            ++results;
            EXPECT_NE(r->GetAgeGroup(), nullptr) << file << " result " << r->GetId() << " age " << age;
          }
        }
      }
    }
  }
  // At least 1000 results must be checked, so the filters above cannot leave the test empty.
  EXPECT_GT(results, 1000);
}
