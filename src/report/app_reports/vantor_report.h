// TVantorReport: the page frame of the program's printed reports. It hooks itself into the
// engine's start and body events, enlarges the top and bottom margins for its head and foot,
// and draws them (meet name, city, the brand block, rules, product line, print time and page
// number); for HTML the head is a small table of its own. Writers derive and supply the body.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/date_time.h"
#include "lenex/model/qb_lenex_meet_intf.h"
#include "report/engine/vnt_report.h"

namespace report {

class TVantorReport {
 public:
  using TStartCallback = std::function<void()>;

  // Installs itself as the engine's OnInitReport and OnOneExemplar; the engine must outlive it.
  TVantorReport(TVntReport& engine, std::shared_ptr<const lnx::IQbLenexMeet> meet, TStartCallback onStart = {});
  virtual ~TVantorReport();
  TVantorReport(const TVantorReport&) = delete;
  TVantorReport& operator=(const TVantorReport&) = delete;

  TVntReport& Engine() { return engine_; }
  const lnx::IQbLenexMeet* Meet() const { return meet_.get(); }

  // The page head and foot, drawn on the first text column of a sheet only.
  void DrawFrame();
  // NeedSpace that draws the frame on the new sheet and keeps the layout and font percent.
  bool NeedSpaceFramed(int tenths);

  // Maker texts of the brand block and the product line of the foot.
  static constexpr const char* kBrandWord = "VANTOR";
  static constexpr const char* kMakerLine = "by  Tarnwell";
  static constexpr const char* kWebAddress = "lapscope.example.org";
  static constexpr const char* kWebTarget = "https://lapscope.example.org/";

 protected:
  // The report body, run once per copy.
  virtual void Body() = 0;

 private:
  void InitReport();
  void OneExemplar();
  void DrawHtmlFrame();
  std::string PrintTimeText() const;

  TVntReport& engine_;
  std::shared_ptr<const lnx::IQbLenexMeet> meet_;
  TStartCallback onStart_;
  int topMargin_ = 0, bottomMargin_ = 0;
  qb::TDateTime startTime_ = 0;
};

}  // namespace report
