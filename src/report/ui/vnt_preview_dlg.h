// TvntPreviewDlg: the pages of a preview run, one QPicture each, with paging and zoom. Zoom steps
// by the square root of 2 up to 23000 dots; the zoom of the last preview is kept under
// "PreviewProzent". The print button closes the window with OK (the caller prints).
#pragma once

#include <QDialog>
#include <QPicture>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace report_ui {

class TvntPreviewDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TvntPreviewDlg(QWidget* parent);
  ~TvntPreviewDlg() override;

  void SetPages(const std::vector<QPicture>* pages);
  void ShowPage(int index);
  void SetDisplaySize(int width, int height);
  // Sizes the window to four fifths of the screen height with the whole page in it, and centres
  // it on the screen (for a window without a stored position and size).
  void FitWholePage();
  void ApplyStoredZoom();
  int PageIndex() const { return index_; }
  QSize DisplaySize() const { return display_; }

  void btnFirstClick() { ShowPage(0); }
  void btnPrevClick() { ShowPage(index_ - 1); }
  void btnNextClick() { ShowPage(index_ + 1); }
  void btnLastClick() { ShowPage(PageCount() - 1); }
  void btnZoomInClick();
  void btnZoomOutClick();
  void btnZoom100Click() { SetDisplaySize(natural_.width(), natural_.height()); }
  void btnZoomPageClick();
  void btnFullPageClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int PageCount() const { return pages_ ? static_cast<int>(pages_->size()) : 0; }
  void Render();
  void UpdateButtons();
  QSize AreaSize() const;

  const std::vector<QPicture>* pages_ = nullptr;
  int index_ = -1;
  QSize natural_, display_;
  QScrollArea* scroll_;
  QWidget* picture_;  // the page view
  QLabel* pageLabel_;
  QLabel* zoomLabel_;
  QPushButton *print_, *first_, *prev_, *next_, *last_, *zoomIn_, *zoomOut_;
};

}  // namespace report_ui
