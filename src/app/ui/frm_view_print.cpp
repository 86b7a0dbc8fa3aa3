// TfrmView: the print action over the shown list and the club statistics, both through the
// print dialog with their report writer attached to its engine.
#include "app/ui/frm_view.h"
#include "report/app_reports/club_stats.h"
#include "report/app_reports/lapscope_drucken.h"
#include "report/ui/vnt_print_dlg.h"

namespace lapscope::ui {

void TfrmView::ActPrintExecute() {
  report::TPrintSelection selection = CurrentSelection();
  if (selection.IsEmpty()) return;
  report_ui::TVntPrintDlg dialog(this);
  dialog.setObjectName("dlgDrucken");
  report::TLapscopeDrucken writer(dialog.Engine(), CurrentMeet());
  writer.SetSelection(std::move(selection));
  dialog.exec();
}

void TfrmView::ActClubStatsExecute() {
  auto meet = CurrentMeet();
  if (!meet) return;
  report_ui::TVntPrintDlg dialog(this);
  dialog.setObjectName("FClubStatsDlg");
  dialog.setWindowTitle(Action("ActClubStats")->text().remove('&'));
  report::TClubStats writer(dialog.Engine(), meet);
  dialog.exec();
}

}  // namespace lapscope::ui
