/*
 * Prints the club statistics: a title, a two-line header of group titles and gender letters, one
 * row per club in statistics key order, and a total line. Body walks the clubs and fills the
 * 18-cell row_ through PutGroup for athletes, individual starts and relay starts. It adds each
 * club's figures to running sums that the total line reuses. Row cells follow kTableLayout, whose
 * three five-cell groups start at kAthletes, kIndividual and kRelays.
 */
#include "report/app_reports/club_stats.h"

#include "app/browse/club_name.h"
#include "frame/language/language_manager.h"
#include "swim/qbsw_codes.h"
#include "swim/qbsw_legacy_texts.h"

namespace report {

namespace {

// Five columns for the group title line above the table.
constexpr char kGroupTitleLayout[] = "L360;L120;R185;R185;R150";
// Eighteen columns, one per TRow cell: name, code, nation, then three five-cell groups.
constexpr char kTableLayout[] = "L360;L90;L35;R60;R20;R35;R20;R45;R65;R20;R35;R20;R45;R55;R20;R25;R20;R30";
// The groups occupy cells 3-7, 8-12 and 13-17.
constexpr int kAthletes = 3, kIndividual = 8, kRelays = 13;

// The two gender sets: men with mixed, and women.
constexpr lnx::TQbGenderSet kGenderSets[2] = {
    static_cast<lnx::TQbGenderSet>(lnx::GenderBit(qbsw::kGenderMale) | lnx::GenderBit(qbsw::kGenderMixed)),
    lnx::GenderBit(qbsw::kGenderFemale)};

}  // namespace

TClubStats::TClubStats(TVntReport& engine, std::shared_ptr<const lnx::IQbLenexMeet> meet, TStartCallback onStart)
    : TVantorReport(engine, std::move(meet), std::move(onStart)) {}

void TClubStats::PutGroup(TRow& row, int column, int men, int women) {
  const size_t c = static_cast<size_t>(column);
  // Example: men 2 and women 3 give "2", "+", "3", "=", "5"; men 4 and women 0 give "4", "", "",
  // "=", "4"; both 0 leave only "-" in the sum cell.
  row[c] = men > 0 ? std::to_string(men) : std::string();
  row[c + 1] = men > 0 && women > 0 ? "+" : "";
  row[c + 2] = women > 0 ? std::to_string(women) : std::string();
  const bool any = men + women > 0;
  row[c + 3] = any ? "=" : "";
  row[c + 4] = any ? std::to_string(men + women) : "-";
}

void TClubStats::PrintRow() { Engine().PrintLine(std::vector<std::string>(row_.begin(), row_.end()), 0); }

void TClubStats::Body() {
  TVntReport& engine = Engine();
  const frame::TLanguage& texts = frame::Language();
  DrawFrame();
  engine.SetColumns("L1000");
  engine.PrintLine({texts.GetText('V', 34)}, kCellBold);
  engine.RuleBetween(3, 5);
  engine.SetColumns(kGroupTitleLayout);
  engine.SetFontPercent(85);
  engine.PrintLine({texts.GetText('V', 30), texts.GetText('V', 35), texts.GetText('V', 36), texts.GetText('S', 1, 1),
                    texts.GetText('S', 19)},
                   0);
  engine.SetColumns(kTableLayout);
  std::vector<std::string> letters(16);
  for (int column : {kAthletes, kIndividual, kRelays}) {
    // Gender letters sit above the men and women cells of each group, in cells 3, 5, 8, 10, 13 and
    // 15.
    letters[static_cast<size_t>(column)] = qbsw::GenderLetter(0);
    letters[static_cast<size_t>(column + 2)] = qbsw::GenderLetter(1);
  }
  engine.PrintLine(letters, 0);
  engine.Advance(10);
  engine.HtmlEndRow();

  int athletes[2] = {0, 0}, individual[2] = {0, 0}, relays[2] = {0, 0};
  const lnx::IQbLenexMeet* meet = Meet();
  // With no meet or no clubs, no club rows print and the totals stay zero.
  auto clubs = meet ? meet->GetClubs(lnx::kClubsByStatsKey) : nullptr;
  if (clubs) {
    for (const auto& club : *clubs) {
      NeedSpaceFramed(10);
      row_.fill({});
      row_[0] = engine.FitToColumn(0, app::ClubDisplayName(*club), 0);
      row_[1] = club->GetCode();
      row_[2] = club->GetNation();
      int a[2], s[2], r[2];
      // Set 0 is men with mixed and set 1 is women; the same figures feed both the row and the
      // totals.
      for (int set = 0; set < 2; ++set) {
        a[set] = club->GetAthleteCount(kGenderSets[set]);
        s[set] = club->GetStartCount(kGenderSets[set], false);
        r[set] = club->GetStartCount(kGenderSets[set], true);
        athletes[set] += a[set];
        individual[set] += s[set];
        relays[set] += r[set];
      }
      PutGroup(row_, kAthletes, a[0], a[1]);
      PutGroup(row_, kIndividual, s[0], s[1]);
      PutGroup(row_, kRelays, r[0], r[1]);
      PrintRow();
      engine.HtmlEndRow();
    }
  }
  NeedSpaceFramed(30);
  engine.RuleBetween(3, 5);
  // The total line names the count of all clubs, from GetClubs(0), while the rows come from the
  // statistics key order.
  auto allClubs = meet ? meet->GetClubs(0) : nullptr;
  row_.fill({});
  row_[0] = texts.FormatText('V', 37, {allClubs ? static_cast<int>(allClubs->GetCount()) : 0});
  PutGroup(row_, kAthletes, athletes[0], athletes[1]);
  PutGroup(row_, kIndividual, individual[0], individual[1]);
  PutGroup(row_, kRelays, relays[0], relays[1]);
  PrintRow();
  engine.RuleBetween(5, 0);
}

}  // namespace report
