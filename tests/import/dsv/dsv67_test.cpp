// Lists of formats 6 and 7 written here: a swim ranked in several age groups.
#include <gtest/gtest.h>

#include "import/registry/open_result_file.h"
#include "swim/qbsw_language.h"
#include "test_support.h"

namespace {

// Eva and relay 31 are ranked in their year and in the open ranking, each line with its own place;
// Eva's split is given again after her second line, as real lists do. The relay's first line is
// the open ranking, where it placed worse than in its age group.
const char* const kRankedTwice =
    "FORMAT:Wettkampfergebnisliste;7;\n"
    "ERZEUGER:Test;1.0;test@example.org;\n"
    "VERANSTALTUNG:Cup;Bonn;25;AUTOMATISCH;\n"
    "ABSCHNITT:1;01.06.2025;09:00;;\n"
    "WETTKAMPF:1;E;1;1;100;F;GL;W;SW;;;\n"
    "WERTUNG:1;E;11;JG;2011;2011;W;Jahrgang 2011;\n"
    "WERTUNG:1;E;12;JG;0;0;W;Offene Wertung;\n"
    "WETTKAMPF:2;E;1;4;50;F;GL;W;SW;;;\n"
    "WERTUNG:2;E;21;JG;2010;9999;W;Jugend;\n"
    "WERTUNG:2;E;22;JG;0;0;W;Offene Wertung;\n"
    "VEREIN:SV Bonn;1234;17;GER;\n"
    "PNERGEBNIS:1;E;11;1;;Muster, Eva;111;7;W;2011;;SV Bonn;1234;00:01:05,00;;E;GER;;;\n"
    "PNERGEBNIS:1;E;12;2;;Muster, Eva;111;7;W;2011;;SV Bonn;1234;00:01:05,00;;E;GER;;;\n"
    "PNERGEBNIS:1;E;12;1;;Beispiel, Ida;112;8;W;2009;;SV Bonn;1234;00:01:01,00;;E;GER;;;\n"
    "PNERGEBNIS:1;E;12;0;AB;Probe, Lia;113;9;W;2008;;SV Bonn;1234;00:00:00,00;;E;GER;;;\n"
    "PNZWISCHENZEIT:7;1;E;50;00:00:31,00;\n"
    "PNZWISCHENZEIT:7;1;E;50;00:00:31,00;\n"
    "STERGEBNIS:2;E;22;3;;1;31;SV Bonn;1234;00:02:10,00;;;;\n"
    "STERGEBNIS:2;E;21;1;;1;31;SV Bonn;1234;00:02:10,00;;;;\n"
    "STAFFELPERSON:31;2;E;Muster, Eva;111;1;W;2011;;;;;\n";

// "place name" of each result of a list.
std::vector<std::string> Rows(const lnx::IQbLenexResults& results) {
  std::vector<std::string> rows;
  for (const auto& result : results) rows.push_back(result->GetPlaceText() + " " + result->GetName(false));
  return rows;
}

TEST(Dsv67, ASwimRankedInSeveralAgeGroupsKeepsEachPlace) {
  qbsw::TQbSwLanguage::ResetInstance();
  testing_support::ScratchDir dir;
  imp::TOpenOutcome outcome = imp::OpenResultDocument(dir.Write("ranked.dsv7", kRankedTwice));
  ASSERT_EQ(outcome.kind, imp::TOpenOutcome::Kind::Loaded);
  const auto meet = outcome.document->GetMeets()->GetItem(0);
  const auto events = meet->GetEvents(lnx::kEventsByNumber, 0);
  ASSERT_EQ(events->GetCount(), 2);

  struct Case {
    int event;
    std::vector<std::vector<std::string>> groups;  // the rows of each age group, in their order
    std::vector<std::string> swims;                // the event's rows: each swim with its best place
  } cases[] = {
      {0,
       {{"1. MUSTER, Eva"}, {"1. BEISPIEL, Ida", "2. MUSTER, Eva", "DNS PROBE, Lia"}},
       {"1. MUSTER, Eva", "1. BEISPIEL, Ida", "DNS PROBE, Lia"}},
      {1, {{"1. 1. team"}, {"3. 1. team"}}, {"1. 1. team"}},
  };
  for (const Case& c : cases) {
    const auto event = events->GetItem(c.event);
    // One result a swim, in every age group that ranks it with the place it has there.
    EXPECT_EQ(Rows(*event->GetResults()), c.swims) << c.event;
    const auto groups = event->GetAgeGroups();
    ASSERT_EQ(static_cast<size_t>(groups->GetCount()), c.groups.size()) << c.event;
    for (size_t g = 0; g < c.groups.size(); ++g) {
      const auto group = groups->GetItem(static_cast<int>(g));
      EXPECT_EQ(Rows(*group->GetResults()), c.groups[g]) << c.event << " " << group->GetName();
    }
  }
  // Eva swam once: one result, with its split once, in the first group that ranks her.
  const auto eva = events->GetItem(0)->GetAgeGroups()->GetItem(0)->GetResults()->GetItem(0);
  EXPECT_EQ(eva->GetAthlete()->GetResults(0, 0)->GetCount(), 1);
  EXPECT_EQ(eva->GetSplits()->GetCount(), 1);
  EXPECT_EQ(eva->GetAgeGroup()->GetName(), "Jahrgang 2011");
}

}  // namespace
