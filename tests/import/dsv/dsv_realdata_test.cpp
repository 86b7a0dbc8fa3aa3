// The real DSV lists of formats 6 and 7 (../shared/realdata/dsv): every one opens with its
// events, results, relays and splits; the definition list opens as a meet without entries; the
// Tver meet gives the same result rows as its LENEX twin.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>

#include "import/registry/open_result_file.h"
#include "lenex/qb_lenex.h"
#include "swim/qbsw_language.h"
#include "swim/qbsw_swim_time.h"
#include "test_support.h"

namespace {

// Calls visit(athlete, result) for every individual result of the meet; the collections are
// held while their items are walked.
template <class Visit>
void ForEachResult(const lnx::IQbLenexMeet& meet, Visit visit) {
  // Only athletes are walked here, so relay results never reach visit; Tally counts them in a
  // separate pass over each club's relays.
  const auto clubs = meet.GetClubs(lnx::kClubsByName);
  for (const auto& club : *clubs) {
    const auto athletes = club->GetAthletes(lnx::kAthletesByName);
    for (const auto& athlete : *athletes) {
      const auto results = athlete->GetResults(0, 0);
      for (const auto& result : *results) visit(*athlete, *result);
    }
  }
}

// Counts gathered over one meet by Tally. Every field starts at zero, so a meet without entries
// yields zeros in all but events.
struct TMeetTally {
  int events = 0, results = 0, relayResults = 0, splits = 0, reactionTimes = 0;
};

// Events are counted from the event list. Results, splits and reaction times come from the
// individual-result walk, so splits and reaction times of relay results are not counted. Relay
// results are counted per relay without looking inside them.
TMeetTally Tally(const lnx::IQbLenexMeet& meet) {
  TMeetTally tally;
  tally.events = meet.GetEvents(lnx::kEventsByNumber, 0)->GetCount();
  ForEachResult(meet, [&tally](const lnx::IQbLenexAthlete&, const lnx::IQbLenexResult& result) {
    ++tally.results;
    tally.splits += result.GetSplits()->GetCount();
    // A result counts here only when its reaction time differs from lnx::kNoReactionTime, so a
    // list without any reaction times leaves this at zero.
    if (result.GetReactionTime() != lnx::kNoReactionTime) ++tally.reactionTimes;
  });
  // A second walk over the clubs is needed because ForEachResult visits only athletes; each relay
  // adds the count of its results.
  const auto clubs = meet.GetClubs(lnx::kClubsByName);
  for (const auto& club : *clubs) {
    const auto relays = club->GetRelays();
    for (const auto& relay : *relays) tally.relayResults += relay->GetResults(0, 0)->GetCount();
  }
  return tally;
}

// (last name, time, status) of every individual result; a result without a valid time has time 0.
std::vector<std::tuple<std::string, std::int32_t, int>> ResultRows(const lnx::IQbLenexMeet& meet) {
  // Rows are built from athletes only, so relay results take no part in the comparison with the
  // LENEX twin.
  std::vector<std::tuple<std::string, std::int32_t, int>> rows;
  ForEachResult(meet, [&rows](const lnx::IQbLenexAthlete& athlete, const lnx::IQbLenexResult& result) {
    // A missing or invalid time is stored as 0, so the two files match however each one marks a
    // result without a time.
    const std::int32_t time = result.GetSwimTime();
    rows.emplace_back(athlete.GetLastName(), qbsw::IsValidSwimTime(time) ? time : 0, result.GetResultStatus());
  });
  // std::set_difference in TverResultsEqualTheirLenexTwin needs both ranges sorted the same way.
  // Tuples sort by last name, then time, then status.
  std::sort(rows.begin(), rows.end());
  return rows;
}

class DsvRealData : public testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from a freshly reset language instance.
    qbsw::TQbSwLanguage::ResetInstance();
    // Without a real-data folder every test is skipped rather than failed.
    if (testing_support::RealDataDir().empty()) GTEST_SKIP() << "no real data";
  }
  static std::string RealFile(const std::string& name) { return testing_support::RealDataDir() + "/" + name; }
  // Returns the first meet of the opened document, or nullptr when it did not load. EXPECT is used
  // rather than ASSERT because gtest's ASSERT cannot return a value from a non-void function, so
  // callers must check for nullptr themselves.
  static std::shared_ptr<const lnx::IQbLenexMeet> OpenMeet(const std::string& file) {
    imp::TOpenOutcome outcome = imp::OpenResultDocument(file);
    EXPECT_EQ(outcome.kind, imp::TOpenOutcome::Kind::Loaded) << file;
    if (outcome.kind != imp::TOpenOutcome::Kind::Loaded) return nullptr;
    // The format table must have picked the DSV reader, not some other format that happens to
    // accept the file.
    EXPECT_EQ(outcome.format->type, "dsv") << file;
    return outcome.document->GetMeets()->GetItem(0);
  }
};

TEST_F(DsvRealData, EveryResultListOpensWithResultsRelaysAndSplits) {
  // Each flag says whether the list must have any relay results, splits or reaction times at all;
  // the counts themselves are not checked.
  struct TExpected {
    const char* file;
    bool relays, splits, reactionTimes;
  };
  // For example, the 2023 Marienbe list must have relay results and no splits, so its tally.splits
  // must be 0. Both Tver files must have events and results but none of the three extras.
  const TExpected lists[] = {
      {"dsv/2022-12-04-Marienbe-Pr.dsv6", true, true, false},
      {"dsv/2023-05-14-Marienbe-Pr.DSV6", true, false, false},
      {"dsv/Ergebnisdatei.dsv6", true, true, true},
      {"dsv/KKJS_Ergebnis.dsv7", true, true, false},
      {"dsv/sdm26.dsv7", true, true, true},
      {"dsv/2025-06-01-Esbjerg-Pr.DSV7", true, true, true},
      {"dsv/fpto_2025-12-13-Tver-Pr.dsv7", false, false, false},
      {"dsv/fpto_results_dsv.zip", false, false, false},
  };
  for (const TExpected& list : lists) {
    auto meet = OpenMeet(RealFile(list.file));
    // A list that failed to load has already recorded a failure in OpenMeet; skipping it lets the
    // other lists still be checked.
    if (!meet) continue;
    const TMeetTally tally = Tally(*meet);
    EXPECT_GT(tally.events, 0) << list.file;
    EXPECT_GT(tally.results, 0) << list.file;
    // Comparing booleans checks only presence or absence: one relay result is as good as a
    // hundred.
    EXPECT_EQ(tally.relayResults > 0, list.relays) << list.file;
    EXPECT_EQ(tally.splits > 0, list.splits) << list.file;
    EXPECT_EQ(tally.reactionTimes > 0, list.reactionTimes) << list.file;
  }
}

// A swimmer ranked in several age groups is listed, with the splits, once for each: the one
// result keeps each split once.
TEST_F(DsvRealData, AResultListedInSeveralAgeGroupsKeepsEachSplitOnce) {
  auto meet = OpenMeet(RealFile("dsv/sdm26.dsv7"));
  ASSERT_TRUE(meet);
  int withSplits = 0;
  ForEachResult(*meet, [&withSplits](const lnx::IQbLenexAthlete& athlete, const lnx::IQbLenexResult& result) {
    // The set is fresh for each result, and insert returns false for a distance already present.
    // With splits at 50, 100 and 50, the second 50 fails and the message names the athlete and
    // that distance.
    std::set<int> distances;
    const auto splits = result.GetSplits();
    for (const auto& split : *splits)
      EXPECT_TRUE(distances.insert(split->GetDistance()).second)
          << athlete.GetLastName() << " " << split->GetDistance();
    // The bool adds 1 for each result with splits, so the test cannot pass on a meet where no
    // result has any splits.
    withSplits += splits->GetCount() > 0;
  });
  EXPECT_GT(withSplits, 0);
}

// A relay's legs keep the positions the file gives them, also when its lines are not in leg
// order: each position once.
TEST_F(DsvRealData, RelayLegsKeepTheirPositions) {
  // These three lists are the ones expected to have relay results in
  // EveryResultListOpensWithResultsRelaysAndSplits.
  for (const char* file : {"dsv/2023-05-14-Marienbe-Pr.DSV6", "dsv/sdm26.dsv7", "dsv/2025-06-01-Esbjerg-Pr.DSV7"}) {
    auto meet = OpenMeet(RealFile(file));
    if (!meet) continue;
    int relays = 0;
    const auto clubs = meet->GetClubs(lnx::kClubsByName);
    for (const auto& club : *clubs) {
      const auto clubRelays = club->GetRelays();
      for (const auto& relay : *clubRelays) {
        const auto results = relay->GetResults(0, 0);
        for (const auto& result : *results) {
          // Leg numbers are checked per relay result: a number given twice fails with the file and
          // the club's name.
          std::set<int> legs;
          const auto positions = result->GetRelayPositions();
          for (const auto& position : *positions)
            EXPECT_TRUE(legs.insert(position->GetNumber()).second) << file << " " << club->GetName();
          // Only results with at least one leg count, so a file whose relays all lost their legs
          // fails at the end.
          relays += positions->GetCount() > 0;
        }
      }
    }
    EXPECT_GT(relays, 0) << file;
  }
}

TEST_F(DsvRealData, DefinitionListIsAMeetWithoutEntries) {
  // This list holds the event definitions of a meet, with no results.
  auto meet = OpenMeet(RealFile("dsv/2023-12-10-Marienbe-Wk.dsv7"));
  ASSERT_TRUE(meet);
  const TMeetTally tally = Tally(*meet);
  // 70 is the exact event count of this file, and results must be 0.
  EXPECT_EQ(tally.events, 70);
  EXPECT_EQ(tally.results, 0);
  // A nonzero deadline shows that the entry deadline was read from the file.
  EXPECT_NE(meet->GetDeadline(), 0);
  auto events = meet->GetEvents(lnx::kEventsByNumber, 0);
  EXPECT_GT(events->GetItem(0)->GetAgeGroups()->GetCount(), 0);
  // The first event by number must carry its age groups and a fee of exactly 6.0.
  EXPECT_DOUBLE_EQ(events->GetItem(0)->GetFee()->GetValue(), 6.0);
}

TEST_F(DsvRealData, TverResultsEqualTheirLenexTwin) {
  auto dsv = OpenMeet(RealFile("dsv/fpto_2025-12-13-Tver-Pr.dsv7"));
  // The twin is read directly by the LENEX reader, not through the format table used by OpenMeet.
  lnx::TQbLenexPtr lenex = lnx::ReadLenexDocument(RealFile("lenex3/fpto-kalinin_results.lxf"));
  ASSERT_TRUE(dsv);
  // The LENEX file must also have loaded without any reader errors before the rows are compared.
  ASSERT_TRUE(lenex && lenex->GetErrors().empty());
  const auto rows = ResultRows(*dsv);
  const auto twin = ResultRows(*lenex->GetMeets()->GetItem(0));
  // The fixed size keeps the test from passing when both files lose the same rows, for example
  // when both come out empty.
  EXPECT_EQ(rows.size(), 108u);
  std::vector<std::tuple<std::string, std::int32_t, int>> onlyDsv, onlyLenex;
  // Differences are taken in both directions, and each extra row below becomes its own failure
  // with name, time and status. This is easier to read than one comparison of two 108-row vectors.
  std::set_difference(rows.begin(), rows.end(), twin.begin(), twin.end(), std::back_inserter(onlyDsv));
  std::set_difference(twin.begin(), twin.end(), rows.begin(), rows.end(), std::back_inserter(onlyLenex));
  for (const auto& [name, time, status] : onlyDsv)
    ADD_FAILURE() << "only in the DSV list: " << name << " " << time << " status " << status;
  for (const auto& [name, time, status] : onlyLenex)
    ADD_FAILURE() << "only in the LENEX file: " << name << " " << time << " status " << status;
}

}  // namespace
