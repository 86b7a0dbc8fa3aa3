// TfrmView: the download action.
#include "app/ui/frm_view.h"
#include "download/ui/tf_download.h"

namespace lapscope::ui {

void TfrmView::ActDownloadExecute() {
  dl::ui::TFDownload& dialog = dl::ui::DownloadDialog(this);
  // The downloaded file opens without its name in the caption, so the recent files and the last
  // folder stay unchanged.
  if (dialog.ShowDownloadDialog()) OpenResultFile(QString::fromStdString(dialog.DownloadedFile()), false);
}

}  // namespace lapscope::ui
