// The document view over small hand-built legacy meet trees, one test per group of views.
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/date_time.h"
#include "import/framework/open_converted.h"
#include "import/legacy_meet.h"
#include "swim/qbsw_language.h"
#include "swim/qbsw_swim_time.h"

using namespace legacy_test;

namespace {

// Each test starts from a freshly reset swim language instance, so texts set by an earlier test
// cannot change the expected names.
class LegacyView : public testing::Test {
 protected:
  void SetUp() override { qbsw::TQbSwLanguage::ResetInstance(); }
};

// Takes the document's first meet, so the document must hold at least one.
std::shared_ptr<const lnx::IQbLenexMeet> FirstMeet(const lnx::TQbLenexPtr& document) {
  return document->GetMeets()->GetItem(0);
}

}  // namespace

TEST_F(LegacyView, DocumentAndMeet) {
  // The lane limits, nation and place are read back below. The other attributes are taken from
  // NewMeet.
  auto document = NewMeet({{kName, " Cup"}, {kLaneMin, "1"}, {kLaneMax, "8"}, {kNation, "SUI"}, {kPlace, "Bern"}});
  TLnxAbstractObject& competition = Competition(*document);
  // Period number 2 is added before number 1. The sessions below come out by number, so item 0 is
  // the period with its own 25 m pool.
  Add(competition, kPeriods, 0, {{kNum, "2"}, {kDate, "20080302"}, {kTime, "0930"}});
  Add(competition, kPeriods, 0, {{kNum, "1"}, {kDate, "20080301"}, {kPl, "25"}, {kPm, "m"}});
  // The encoding comes from the XML declaration: iso-8859-2 is reported as Windows-1250.
  document->SetXmlDeclaration("<?xml version=\"1.0\" encoding=\"iso-8859-2\"?>");
  // The second argument of View changes the reported version: 1 with true, 0 without.
  auto view = View(document, true);
  EXPECT_EQ(view->GetVersion(), 1);
  EXPECT_EQ(View(document)->GetVersion(), 0);
  EXPECT_EQ(view->GetEncoding(), lnx::kEncodingWindows1250);
  EXPECT_EQ(view->GetConstructorName(), "Test");
  EXPECT_EQ(view->GetVersionText(), kLegacyDocumentVersion);
  EXPECT_EQ(view->GetRecordLists()->GetCount(), 0);

  auto meet = FirstMeet(view);
  EXPECT_EQ(meet->GetLaneMin(), 1);
  EXPECT_EQ(meet->GetLaneMax(), 8);
  EXPECT_EQ(meet->GetCourse(), 1);  // the defaults of Prepare: 50 m
  EXPECT_EQ(meet->GetTiming(), 1);
  // City and nation are joined by two blanks, with the nation in parentheses.
  EXPECT_EQ(meet->GetCityAndNation(), "Bern  (SUI)");
  // No AGEDATE: the first session by number.
  EXPECT_EQ(meet->GetAgeDate(), qb::EncodeDate(2008, 3, 1));
  EXPECT_EQ(meet->GetDateRange(), lnx::TQbLenexDateRange(qb::EncodeDate(2008, 3, 1), qb::EncodeDate(2008, 3, 2)));
  auto sessions = meet->GetSessions();
  ASSERT_EQ(sessions->GetCount(), 2);
  EXPECT_EQ(sessions->GetItem(0)->GetCourse(), 2);  // its own pool
  EXPECT_EQ(sessions->GetItem(1)->GetCourse(), 1);  // the meet's
  EXPECT_EQ(sessions->GetItem(1)->GetLaneMax(), 8);
  // The session start adds the period's date and its time "0930", read as hours and minutes.
  EXPECT_DOUBLE_EQ(sessions->GetItem(1)->GetStart(), qb::EncodeDate(2008, 3, 2) + qb::EncodeTime(9, 30, 0, 0));
  // A fee that was never set reads as zero.
  EXPECT_DOUBLE_EQ(meet->GetFee(lnx::kFeeAthlete)->GetValue(), 0);
}

TEST_F(LegacyView, EventsAndAgeGroups) {
  auto document = NewMeet({{kAgeDate, "20081231"}});
  TLnxObject& period = Add(Competition(*document), kPeriods, 0, {{kNum, "1"}});
  struct Round {
    const char* type;
    int round;
  };
  // Type codes map to round numbers case-insensitively ("sof" gives 3). A missing or unknown type
  // gives 1.
  const Round rounds[] = {{"FI4", 4}, {"sof", 3}, {"FIN", 9}, {"", 1}, {"XYZ", 1}, {"PRE", 2}};
  int id = 0;
  for (const Round& r : rounds) {
    TLnxObject& event = Add(period, kEvents, ++id, {{kNum, std::to_string(id)}, {kDis, "100"}, {kStr, "BR"}});
    // An empty type leaves the attribute unset, unlike an unknown code.
    if (*r.type) event.SetData(kType, r.type);
  }
  TLnxObject& first = *static_cast<TLnxObject*>(MembersOf(&period, kEvents)[0]);
  // Birth years become ages at the age date 2008-12-31: 2008-1997 gives 11 and 2008-1996 gives 12.
  // L00h01:10.00 is a long-course time standard of 70000.
  Add(first, kCats, 7, {{kMin, "1996"}, {kMax, "1997"}, {kSex, "F"}, {kLct, "L00h01:10.00"}});
  // A minimum of -1 leaves the range open: 2008-1995 gives 13, and the upper bound stays -1.
  Add(first, kCats, 8, {{kMin, "-1"}, {kMax, "1995"}});
  auto meet = FirstMeet(View(document));
  auto events = meet->GetEvents(lnx::kEventsByNumber, 0);
  ASSERT_EQ(events->GetCount(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(events->GetItem(i)->GetRound(), rounds[i].round) << rounds[i].type;
  auto event = events->GetItem(0);
  EXPECT_EQ(event->GetGender(), 3);  // Prepare: mixed
  EXPECT_EQ(event->GetSwimStyle().GetStroke(), qbsw::kStrokeBreast);
  EXPECT_EQ(event->GetSwimStyle().GetRelayCount(), 1);
  // Filtering by the final round's bit leaves one of the six events.
  EXPECT_EQ(meet->GetEvents(0, lnx::RoundBit(qbsw::kRoundFin))->GetCount(), 1);
  auto groups = event->GetAgeGroups();
  ASSERT_EQ(groups->GetCount(), 2);
  EXPECT_EQ(groups->GetItem(0)->GetRange(), qbsw::TQbSwAgeRange(11, 12));
  EXPECT_EQ(groups->GetItem(1)->GetRange(), qbsw::TQbSwAgeRange(13, -1));
  // The combined range spans the lowest minimum and the open top, giving 11 to -1.
  EXPECT_EQ(groups->GetCombinedRange(), qbsw::TQbSwAgeRange(11, -1));
  EXPECT_EQ(groups->GetItem(0)->GetGender(), 2);
  EXPECT_EQ(groups->GetItem(1)->GetGender(), 3);  // the event's
  EXPECT_EQ(groups->GetItem(0)->GetTimeStandard(qbsw::kCourseLcm, 0), 70000);
  EXPECT_EQ(groups->GetItem(0)->GetTimeStandard(qbsw::kCourseScm, 0), 0);
  // The event reports the long-course standard of its first age group.
  EXPECT_EQ(event->GetTimeStandard(qbsw::kCourseLcm, 0), 70000);
}

TEST_F(LegacyView, ResultsEntriesSplitsAndPositions) {
  auto document = NewMeet();
  TLnxObject& period = Add(Competition(*document), kPeriods, 0, {{kNum, "1"}});
  Add(period, kEvents, 5, {{kNum, "5"}, {kType, "TIM"}, {kDis, "100"}, {kStr, "FR"}, {kSex, "F"}});
  TLnxObject& club = Add(Competition(*document), kClubs, 0, {{kName, "SC"}});
  // Given "?" as the first name, the name "Meyer Anna" is split into last and first name. Bea's
  // single word "Meyer" keeps "?" as her first name.
  TLnxObject& anna = Add(club, kPersons, 1, {{kName, "Meyer Anna"}, {kFName, "?"}, {kSex, "F"}, {kYob, "1996"}});
  TLnxObject& bea = Add(club, kPersons, 2, {{kName, "Meyer"}, {kFName, "?"}, {kSex, "F"}});
  // The disqualified result's time is given under "V" and its reaction time "0.71" is read as 71.
  TLnxObject& dq = Add(anna, kResults, 1, {{kEid, "5"}, {kCode, "DQ"}, {kTime, "V00h01:02.34"}, {kRt, "0.71"}});
  Add(anna, kEntries, 0, {{kEid, "5"}, {kTime, "E00h01:05.00"}, {kHeat, "3"}, {kLane, "4"}});
  // The reaction time "x" is not a number and gives kNoReactionTime.
  Add(bea, kResults, 2, {{kEid, "5"}, {kRank, "1"}, {kTime, "I00h01:00.00"}, {kRt, "x"}});
  // One split at 50 m is added to the disqualified result. The lap from 50 to 100 is zero below
  // because no 100 m split exists.
  auto& splits = static_cast<legacy::TLnxCollection&>(dq.GetOrCreateObject(kSplits));
  auto& split = static_cast<TLnxDataElement&>(splits.NewMember());
  split.SetAttribute(kAttrDis, "50");
  split.SetText("V00h00:30.00");

  auto meet = FirstMeet(View(document));
  auto results = meet->FindEvent(5)->GetResults();
  ASSERT_EQ(results->GetCount(), 2);
  // The placed result is listed before the disqualified one, although Anna's result was added
  // first.
  auto placed = results->GetItem(0), disqualified = results->GetItem(1);
  EXPECT_EQ(placed->GetPlace(), 1);
  EXPECT_EQ(placed->GetResultStatus(), 2);  // a time under "I"
  EXPECT_EQ(placed->GetSwimTime(), 60000);  // read under any letter
  EXPECT_EQ(placed->GetReactionTime(), lnx::kNoReactionTime);
  EXPECT_EQ(placed->GetHeat()->GetNumber(), lnx::kNoHeatNumber);  // its entry was made empty
  EXPECT_EQ(disqualified->GetPlace(), lnx::kNoPlace);
  EXPECT_EQ(disqualified->GetPlaceText(), "DQ");
  EXPECT_EQ(disqualified->GetStatus(), 2);
  EXPECT_EQ(disqualified->GetReactionTime(), 71);
  // The entry time and the heat and lane come from Anna's entry for event 5. The entry time is
  // read from E00h01:05.00 as 65000.
  EXPECT_EQ(disqualified->GetEntryTime(), 65000);
  EXPECT_EQ(disqualified->GetHeat()->GetNumber(), 3);
  EXPECT_EQ(disqualified->GetLane(), 4);
  EXPECT_EQ(disqualified->GetSplits()->GetSplitTime(50), 30000);
  EXPECT_EQ(disqualified->GetSplits()->GetLapTime(50, 100), 0);
  std::vector<lnx::TQbSplitTime> times;
  disqualified->GetSplitTimes(times);
  EXPECT_EQ(times, (std::vector<lnx::TQbSplitTime>{{50, 30000}}));
  // The birth year 1996 is shown with two digits. The birthdate becomes 1 January of that year.
  EXPECT_EQ(disqualified->GetBirthYearText(), "96");
  EXPECT_EQ(disqualified->GetClub()->GetName(), "SC");

  auto athlete = meet->FindAthlete(1);
  EXPECT_EQ(athlete->GetFirstName(), "Anna");
  EXPECT_EQ(athlete->GetLastName(), "Meyer");
  EXPECT_EQ(athlete->GetFullName(), "MEYER, Anna");
  EXPECT_EQ(athlete->GetBirthdate(), qb::EncodeDate(1996, 1, 1));
  EXPECT_EQ(meet->FindAthlete(2)->GetFirstName(), "?");
  EXPECT_EQ(meet->FindAthlete(2)->GetLastName(), "Meyer");
  EXPECT_EQ(meet->FindEvent(5)->GetEntries(0, nullptr)->GetCount(), 1);  // reading a result adds no entry
  // The same entry time is shown as text without the hour part.
  EXPECT_EQ(athlete->GetEntries(0, 0)->GetItem(0)->GetEntryTimeText(), "1:05.00");
}

TEST_F(LegacyView, ClubsRelaysAndStatistics) {
  auto document = NewMeet({{kNation, "GER"}});
  TLnxAbstractObject& meetNode = Competition(*document);
  TLnxObject& period = Add(meetNode, kPeriods, 0, {{kNum, "1"}});
  Add(period, kEvents, 1, {{kNum, "1"}, {kType, "TIM"}, {kDis, "50"}, {kStr, "FR"}});
  Add(period, kEvents, 2, {{kNum, "2"}, {kType, "FIN"}, {kDis, "50"}, {kStr, "FR"}});
  // Event 3 is a relay of four swimmers. The relay below enters it.
  Add(period, kEvents, 3, {{kNum, "3"}, {kType, "TIM"}, {kDis, "50"}, {kStr, "FR"}, {kDisCnt, "4"}});
  TLnxObject& national = Add(meetNode, kClubs, 0, {{kName, "Germany"}, {kCode, "GER"}});
  TLnxObject& swimmer = Add(national, kPersons, 1, {{kName, "Roth"}, {kFName, "Eva"}, {kSex, "F"}});
  Add(swimmer, kResults, 1, {{kEid, "1"}, {kRank, "1"}});
  Add(swimmer, kEntries, 0, {{kEid, "1"}});
  Add(swimmer, kResults, 2, {{kEid, "2"}, {kRank, "1"}});
  TLnxObject& relay = Add(national, kRelays, 0, {{kNum, "2"}, {kSex, "M"}});
  Add(relay, kCats, 0, {{kMin, "-1"}, {kMax, "-1"}});
  Add(relay, kResults, 3, {{kEid, "3"}, {kRank, "1"}});
  Add(meetNode, kClubs, 0, {{kName, "SV Nord"}, {kCode, "NORD"}, {kLsc, "ger"}, {kType, "Regionalteam"}});

  auto meet = FirstMeet(View(document));
  auto clubs = meet->GetClubs(lnx::kClubsByName);
  auto club = clubs->GetItem(0);
  EXPECT_EQ(club->GetName(), "Germany");
  // The national club carries the meet's nation GER as its code. The test expects it to be a
  // national team with the plain code as its statistics key.
  EXPECT_EQ(club->GetClubType(), lnx::kClubTypeNationalTeam);
  EXPECT_EQ(club->GetStatsKey(), "GER");
  EXPECT_EQ(club->GetStatsName(), "Germany (GER)");
  EXPECT_EQ(club->GetAthleteCount(lnx::kAllGenders), 1);
  EXPECT_EQ(club->GetStartCount(lnx::kAllGenders, false), 1);  // the TIM result and entry: one; FIN: none
  // The start count stays 1 with the second argument set as well.
  EXPECT_EQ(club->GetStartCount(lnx::kAllGenders, true), 1);
  auto other = clubs->GetItem(1);
  EXPECT_EQ(other->GetClubType(), lnx::kClubTypeRegionalTeam);
  EXPECT_EQ(other->GetStatsKey(), "GER.NORD");  // "ger" repeats the nation
  // FindByName must return the same club object it was given.
  EXPECT_EQ(clubs->FindByName(*other), other);

  auto relayView = club->GetRelays()->GetItem(0);
  // The relay shows its number and "team". With true it adds its gender, "M" giving Men.
  EXPECT_EQ(relayView->GetName(true), "2. team, Men");
  // A relay category of -1 to -1 is an open age range.
  EXPECT_TRUE(relayView->GetAgeRange().IsOpen());
  EXPECT_EQ(relayView->GetAgeText(), relayView->GetAgeText());
  // The relay has only a result, so the club has no relay entries.
  EXPECT_EQ(club->GetRelayEntries(0, 0)->GetCount(), 0);
  auto relayResult = relayView->GetResults(0, 0)->GetItem(0);
  EXPECT_EQ(relayResult->GetName(false), "2. team");
  EXPECT_EQ(relayResult->GetBirthYearText(), "");
  EXPECT_EQ(relayResult->GetRelay()->GetNumber(), 2);
  // Entries of one club only: a club of this document finds them, any other object none.
  EXPECT_EQ(meet->FindEvent(1)->GetEntries(0, club)->GetCount(), 1);
  EXPECT_EQ(meet->FindEvent(1)->GetEntries(0, other)->GetCount(), 0);
}

namespace {

// Builds one competition with one event and fails afterwards, or reads nothing at all.
class TTestConverter final : public legacy::TVntLenexConverterAbstract {
 public:
  TTestConverter(legacy::TLenex& document, bool fill) : TVntLenexConverterAbstract(document), fill_(fill) {}
  // Without fill, the converter throws before any content is made. With fill, it throws only after
  // building the document, a competition and one event in a new period.
  void Convert(const std::string& file) override {
    if (!fill_) throw std::runtime_error("cannot read " + file);
    StartDocument("Test", "1", "2.0");
    TLnxObject& competition = AddCompetition("Converted", 2);
    // The competition's periods are found as a collection, and the event is added to a new member
    // of it.
    Add(static_cast<legacy::TLnxCollection*>(competition.FindObject(kPeriods))->NewObject(), kEvents, 1);
    throw std::runtime_error("stops here");
  }

 private:
  bool fill_;
};

}  // namespace

// OpenConverted runs the class's factory and converter on the file name. It keeps what was built
// before the exception and takes the format name from the class's second string.
TEST_F(LegacyView, OpenConvertedRunsTheConverter) {
  legacy::TVntLenexConverterClass filling{"TFilling", "TEST: filling",
                                          [](legacy::TLenex& d) { return std::make_unique<TTestConverter>(d, true); }};
  auto document = legacy::OpenConverted("some.file", &filling);
  EXPECT_EQ(document->GetFormatName(), "TEST: filling");
  EXPECT_EQ(document->GetVersion(), 0);
  EXPECT_TRUE(document->GetErrors().empty());  // the failure is kept by the converter
  ASSERT_EQ(document->GetMeets()->GetCount(), 1);
  auto meet = FirstMeet(document);
  // The course comes from the 2 given to AddCompetition.
  EXPECT_EQ(meet->GetCourse(), 2);
  EXPECT_EQ(meet->GetTiming(), 1);  // prepared
  // The event was added without a type, so it reads as the TIM round.
  EXPECT_EQ(meet->FindEvent(1)->GetRound(), qbsw::kRoundTim);

  legacy::TVntLenexConverterClass empty{"TEmpty", "TEST: empty",
                                        [](legacy::TLenex& d) { return std::make_unique<TTestConverter>(d, false); }};
  // A converter that fails before building anything gives a document with no meets and still no
  // errors.
  auto nothing = legacy::OpenConverted("unreadable.file", &empty);
  EXPECT_TRUE(nothing->GetErrors().empty());
  EXPECT_EQ(nothing->GetMeets()->GetCount(), 0);
}
