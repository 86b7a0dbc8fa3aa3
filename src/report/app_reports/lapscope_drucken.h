// TLapscopeDrucken: the printed result lists of the main window's print action. Under the page
// frame and the meet's date line it prints the selected event (or one age group of it) with its
// results, or its entries, or the selected athlete with his results or entries. The selection
// and the page's check boxes come in as a TPrintSelection.
#pragma once

#include <memory>

#include "lenex/model/qb_lenex_agegroup_intf.h"
#include "lenex/model/qb_lenex_event_intf.h"
#include "lenex/model/qb_lenex_participants_intf.h"
#include "report/app_reports/copy_text.h"
#include "report/app_reports/vantor_report.h"

namespace report {

// What to print: an event (with an optional age group) or, without an event, an athlete.
struct TPrintSelection {
  std::shared_ptr<const lnx::IQbLenexEvent> event;
  std::shared_ptr<const lnx::IQbLenexAgeGroup> ageGroup;
  std::shared_ptr<const lnx::IQbLenexAthlete> athlete;
  TCopyOptions options;  // the boxes of the page the selection comes from

  bool IsEmpty() const { return !event && !athlete; }
};

class TLapscopeDrucken : public TVantorReport {
 public:
  TLapscopeDrucken(TVntReport& engine, std::shared_ptr<const lnx::IQbLenexMeet> meet, TStartCallback onStart = {});

  void SetSelection(TPrintSelection selection) { selection_ = std::move(selection); }
  const TPrintSelection& Selection() const { return selection_; }

 protected:
  void Body() override;

 private:
  void EventList();
  void AthleteList();
  void PrintTitle(const std::string& title);
  void PrintComment(const lnx::IQbLenexResult& result);
  // The intermediate times of one result or the swimmers of one relay entry.
  void IntermediateTimes(const lnx::IQbLenexEntry& item);

  TPrintSelection selection_;
};

}  // namespace report
