// TfrmView: the frame of a list rebuild that both pages share.
#include "app/ui/frm_view.h"
#include "app/ui/list_page.h"

namespace lapscope::ui {

void TfrmView::BeginListUpdate() {
  if (listUpdateDepth_++ == 0) setUpdatesEnabled(false);
}

void TfrmView::EndListUpdate(TListPage* page) {
  UpdateListActions();
  ActionList1Update();
  page->Finish();
  if (--listUpdateDepth_ == 0) setUpdatesEnabled(true);
}

}  // namespace lapscope::ui
