// TClubStats: the club statistics report. One row per club of the meet (by statistics key) with
// its athletes, individual starts and relay starts, each as men + women = sum, and a total line.
// Men's figures include mixed relays and mixed athletes' starts; athletes without a gender count
// nowhere. Every sheet carries the page frame.
#pragma once

#include <array>
#include <string>

#include "report/app_reports/vantor_report.h"

namespace report {

class TClubStats : public TVantorReport {
 public:
  static constexpr int kColumns = 18;
  using TRow = std::array<std::string, kColumns>;

  TClubStats(TVntReport& engine, std::shared_ptr<const lnx::IQbLenexMeet> meet, TStartCallback onStart = {});

  // Cells c .. c + 4 of a row: men, "+", women, "=", sum ("-" when both are 0).
  static void PutGroup(TRow& row, int column, int men, int women);

 protected:
  void Body() override;

 private:
  void PrintRow();

  TRow row_;
};

}  // namespace report
