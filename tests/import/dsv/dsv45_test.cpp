// Lists of formats 4 and 5 (tests/data/dsv45): every list kind converted into the legacy meet
// tree, and the broken lists ("bad...") ending the conversion with what was read.
#include <gtest/gtest.h>

#include <filesystem>

#include "import/dsv/vnt_lenex_converter_dsv45.h"
#include "import/framework/lnx_legacy_values.h"
#include "import/registry/open_result_file.h"
#include "swim/qbsw_language.h"
#include "test_support.h"

using namespace legacy;

namespace {

// Holds the converted document together with the converter's failure flag and message. The
// document is shared, so the helpers can still walk it after Convert returns.
struct TConverted {
  std::shared_ptr<TLenex> document = std::make_shared<TLenex>();
  bool failed = false;
  std::string failure;
};

// The failure state is copied after Run, so a broken list still returns whatever tree was built
// before the stop.
TConverted Convert(const std::string& fixture) {
  TConverted converted;
  dsv::TVntLenexConverterDSV45 converter(*converted.document, "");
  converter.Run(testing_support::DataPath("dsv45/" + fixture));
  converted.failed = converter.Failed();
  converted.failure = converter.FailureMessage();
  return converted;
}

// at(0) throws std::out_of_range when the conversion produced no competition.
TLnxAbstractObject& Competition(const TConverted& converted) { return *converted.document->Competitions().at(0); }

// Gathers the events of every period in order, so a lookup by number searches all sessions.
std::vector<TLnxAbstractObject*> Events(const TConverted& converted) {
  std::vector<TLnxAbstractObject*> events;
  for (TLnxAbstractObject* period : MembersOf(&Competition(converted), kPeriods))
    for (TLnxAbstractObject* event : MembersOf(period, kEvents)) events.push_back(event);
  return events;
}

// Throws when nothing matches, and gtest reports that as a failure of the test. The Club and
// Person helpers work the same way.
TLnxAbstractObject& Event(const TConverted& converted, const std::string& num) {
  for (TLnxAbstractObject* event : Events(converted))
    if (event->GetData(kNum) == num) return *event;
  throw std::runtime_error("no event " + num);
}

TLnxAbstractObject& Club(const TConverted& converted, const std::string& name) {
  for (TLnxAbstractObject* club : MembersOf(&Competition(converted), kClubs))
    if (club->GetData(kName) == name) return *club;
  throw std::runtime_error("no club " + name);
}

TLnxAbstractObject& Person(const TLnxAbstractObject& club, const std::string& name) {
  for (TLnxAbstractObject* person : MembersOf(&club, kPersons))
    if (person->GetData(kName) == name) return *person;
  throw std::runtime_error("no person " + name);
}

TLnxAbstractObject& FirstResult(const TLnxAbstractObject& owner) { return *MembersOf(&owner, kResults).at(0); }

// Collects the distance attribute of each child of the splits object. A result without splits
// gives an empty list.
std::vector<std::string> SplitDistances(const TLnxAbstractObject& result) {
  std::vector<std::string> distances;
  if (auto* splits = result.FindObject(kSplits))
    for (const auto& split : splits->Children()) distances.push_back(split->GetAttribute(kAttrDis));
  return distances;
}

class Dsv45 : public testing::Test {
 protected:
  // Clears the swim language instance so texts set by an earlier test do not carry over.
  void SetUp() override { qbsw::TQbSwLanguage::ResetInstance(); }
};

}  // namespace

TEST_F(Dsv45, EveryGoodFixtureOpensAndListsItsEvents) {
  int fixtures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(testing_support::DataPath("dsv45"))) {
    const std::string name = entry.path().filename().string();
    // Names starting with "bad" are the broken fixtures, which are checked separately.
    if (name.rfind("bad", 0) == 0) continue;
    ++fixtures;
    imp::TOpenOutcome outcome = imp::OpenResultDocument(entry.path().string());
    ASSERT_EQ(outcome.kind, imp::TOpenOutcome::Kind::Loaded) << name;
    EXPECT_EQ(outcome.document->GetFormatName(), "GER: DSV") << name;
    EXPECT_GT(outcome.document->GetMeets()->GetItem(0)->GetEvents(lnx::kEventsByNumber, 0)->GetCount(), 0) << name;
  }
  // Pins the number of good fixtures, so a new fixture file changes this count.
  EXPECT_EQ(fixtures, 4);
}

TEST_F(Dsv45, EventResultList) {
  const TConverted meet = Convert("event_results_5.dsv");
  ASSERT_FALSE(meet.failed) << meet.failure;
  TLnxAbstractObject& competition = Competition(meet);
  EXPECT_EQ(competition.GetData(kName), "Bezirksmeisterschaften");
  EXPECT_EQ(competition.GetData(kPlace), "Hannover");
  EXPECT_EQ(GetCourse(competition), 2);
  EXPECT_EQ(competition.GetData(kTi), "A");
  EXPECT_EQ(competition.GetData(kNation), "GER");
  // Event 101 is a final whose parent event id points at event 1.
  EXPECT_EQ(Event(meet, "101").GetDataInt(kPeid), IdOf(&Event(meet, "1")));
  EXPECT_EQ(Event(meet, "101").GetData(kType), "FIN");

  TLnxAbstractObject& north = Club(meet, "SV Nord Hannover");
  EXPECT_EQ(north.GetData(kCode), "1234");
  EXPECT_EQ(north.GetData(kLsc), "03");
  TLnxAbstractObject& south = Club(meet, "SC Süd");
  // A club given without number or LSV gets no code or lsc child at all, not empty ones.
  EXPECT_FALSE(south.HasChild(kCode));
  EXPECT_FALSE(south.HasChild(kLsc));

  TLnxAbstractObject& meier = FirstResult(Person(north, "Meier"));
  EXPECT_EQ(meier.GetData(kRank), "1");
  EXPECT_EQ(meier.GetData(kTime), "V00h01:05.40");
  EXPECT_EQ(SplitDistances(meier), (std::vector<std::string>{"50", "100"}));
  TLnxAbstractObject& koch = FirstResult(Person(south, "Koch"));
  EXPECT_EQ(koch.GetData(kCode), "DQ");
  EXPECT_EQ(koch.GetData(kTime), "I00h01:04.00");
  EXPECT_EQ(koch.GetData(kComment), "Wende nicht beidhändig");
  EXPECT_EQ(Person(south, "Bauer").GetData(kYob), "1990");
  EXPECT_EQ(SplitDistances(FirstResult(Person(south, "Bauer"))), (std::vector<std::string>{"50", "100", "200"}));
  EXPECT_EQ(FirstResult(Person(north, "Roth")).GetData(kCode), "DNS");

  // Relays hang under their club. A mixed relay has sex X and four positions, and it keeps all
  // four splits.
  TLnxAbstractObject& mixed = *MembersOf(&north, kRelays).at(0);
  EXPECT_EQ(mixed.GetData(kSex), "X");
  EXPECT_EQ(MembersOf(&FirstResult(mixed), kPositions).size(), 4u);
  EXPECT_EQ(SplitDistances(FirstResult(mixed)), (std::vector<std::string>{"50", "100", "150", "200"}));
  EXPECT_EQ(MembersOf(&south, kRelays).at(0)->GetData(kSex), "F");
}

TEST_F(Dsv45, ClubResultList) {
  const TConverted meet = Convert("club_results_4.dsv");
  ASSERT_FALSE(meet.failed) << meet.failure;
  EXPECT_EQ(GetCourse(Competition(meet)), 1);
  EXPECT_EQ(Competition(meet).GetData(kTi), "M1");
  TLnxAbstractObject& club = Club(meet, "SV Weser");
  EXPECT_FALSE(club.HasChild(kCode));  // format 4 has no club number
  EXPECT_EQ(club.GetData(kLsc), "07");
  TLnxAbstractObject& krause = FirstResult(Person(club, "Krause"));
  EXPECT_EQ(krause.GetData(kRank), "3");
  EXPECT_EQ(krause.GetData(kComment), "Vereinsrekord");
  EXPECT_EQ(FirstResult(Person(club, "Lange")).GetData(kCode), "DNF");
  TLnxAbstractObject& relay = *MembersOf(&club, kRelays).at(0);
  EXPECT_EQ(relay.GetData(kSex), "M");
  TLnxAbstractObject& result = FirstResult(relay);
  EXPECT_EQ(result.GetData(kTime), "V00h04:04.00");
  EXPECT_EQ(SplitDistances(result), (std::vector<std::string>{"50", "100", "200", "300", "400"}));
  const auto positions = MembersOf(&result, kPositions);
  ASSERT_EQ(positions.size(), 4u);
  // Each position refers to its swimmer by id, so the first one points at Krause.
  EXPECT_EQ(positions[0]->GetDataInt(kPid), IdOf(&Person(club, "Krause")));
  EXPECT_EQ(positions[3]->GetDataInt(kNum), 4);
}

TEST_F(Dsv45, ClubEntryList) {
  const TConverted meet = Convert("club_entries_5.dsv");
  ASSERT_FALSE(meet.failed) << meet.failure;
  TLnxAbstractObject& club = Club(meet, "SC Fulda");
  EXPECT_EQ(club.GetData(kCode), "4321");
  EXPECT_EQ(club.FindObject(kContact)->GetData(kEmail), "ina@example.org");
  EXPECT_EQ(GetSwimStyle(Event(meet, "2")).GetStroke(), 2);
  TLnxAbstractObject& entry = *MembersOf(&Person(club, "Hahn"), kEntries).at(0);
  // The entry refers to its event by id, and the entry time has the letter E.
  EXPECT_EQ(entry.GetDataInt(kEid), IdOf(&Event(meet, "2")));
  EXPECT_EQ(entry.GetData(kTime), "E00h00:32.50");
  TLnxAbstractObject& relay = *MembersOf(&club, kRelays).at(0);
  EXPECT_EQ(relay.GetData(kSex), "F");
  // The relay's age class becomes a range of birth years.
  EXPECT_EQ(relay.FindObject(kCat)->GetData(kMax), "1983");
  EXPECT_EQ(relay.FindObject(kCat)->GetData(kMin), "1979");
  EXPECT_EQ(MembersOf(&relay, kEntries).size(), 1u);
}

TEST_F(Dsv45, EventDefinitionList) {
  const TConverted meet = Convert("event_definitions_5.dsv");
  ASSERT_FALSE(meet.failed) << meet.failure;
  TLnxAbstractObject& competition = Competition(meet);
  EXPECT_EQ(competition.GetData(kDeadline), "20080401");
  EXPECT_EQ(competition.FindObject(kContact)->GetData(kName), "Weiß, Udo");
  // The meet fee and each event's fee are stored as whole-number text.
  EXPECT_EQ(competition.GetData(kFee), "2500");
  EXPECT_EQ(Event(meet, "1").GetData(kFee), "500");
  EXPECT_EQ(Event(meet, "2").GetData(kFee), "450");
  EXPECT_EQ(Event(meet, "4").GetData(kFee), "800");
  EXPECT_EQ(Event(meet, "3").GetDataInt(kPeid), IdOf(&Event(meet, "2")));
  const auto cats = MembersOf(&Event(meet, "1"), kCats);
  ASSERT_EQ(cats.size(), 2u);
  EXPECT_EQ(cats[0]->GetData(kMin), "1979");
  EXPECT_EQ(cats[0]->GetData(kMax), "1983");
  EXPECT_EQ(cats[0]->GetData(kLct), "L00h02:30.00");
  EXPECT_EQ(cats[1]->GetData(kMin), "1990");
  // Categories are numbered within their event, so the second one has id 2.
  EXPECT_EQ(IdOf(cats[1]), 2);
  const auto relayCats = MembersOf(&Event(meet, "4"), kCats);
  ASSERT_EQ(relayCats.size(), 1u);
  // An open lower bound is stored as -1.
  EXPECT_EQ(relayCats[0]->GetData(kMin), "-1");
  EXPECT_EQ(relayCats[0]->GetData(kMax), "1928");
}

// A broken list sets the failure flag but keeps what was read. A bad section number stops the run
// before any event, yet the meet name is there. An unknown event stops it after Brandt's first
// entry, with only one person in the club. A file with no list heading records an error in the
// document.
TEST_F(Dsv45, BrokenListsKeepWhatWasRead) {
  const TConverted section = Convert("bad_section_number.dsv");
  EXPECT_TRUE(section.failed);
  EXPECT_TRUE(Events(section).empty());
  EXPECT_EQ(Competition(section).GetData(kName), "Kreispokal");

  const TConverted entries = Convert("bad_unknown_event.dsv");
  EXPECT_TRUE(entries.failed);
  TLnxAbstractObject& club = Club(entries, "SV Celle");
  EXPECT_EQ(MembersOf(&Person(club, "Brandt"), kEntries).size(), 1u);
  EXPECT_EQ(MembersOf(&club, kPersons).size(), 1u);

  const TConverted none = Convert("bad_no_list.dsv");
  EXPECT_FALSE(none.document->Errors().empty());
}
