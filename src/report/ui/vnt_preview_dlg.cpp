/*
 * Shows the pictures of a preview run one page at a time and zooms by resizing a page view inside
 * a scroll area. SetPages takes the page list without owning it and sizes everything by the first
 * picture. Every zoom path goes through SetDisplaySize, which renders again, updates the percent
 * label and checks the buttons again. The zoom, as a percentage of the natural width, is written
 * to the user store when the dialog is destroyed and read back by ApplyStoredZoom.
 */
#include "report/ui/vnt_preview_dlg.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "frame/language/language_manager.h"
#include "frame/settings/settings_store.h"
#include "frame/settings/vnt_ini_file.h"
#include "frame/ui/vnt_form.h"

namespace report_ui {

namespace {

constexpr int kMaxDots = 23000;
constexpr char kSection[] = "VNT_Printer";

// Rounds to the nearest dot, e.g. Scaled(794, 1.41421) = 1123.
int Scaled(int v, double factor) { return static_cast<int>(std::lround(v * factor)); }

// The page at the display size, painted from its picture only where the scroll box shows it.
class TPageView : public QWidget {
 public:
  const QPicture* page = nullptr;
  QSize natural;

 protected:
  // The painter is scaled from the natural size to the widget's size, so a zoom needs only a
  // resize. The white fill lies behind the picture in picture coordinates.
  void paintEvent(QPaintEvent*) override {
    if (!page || natural.isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(static_cast<double>(width()) / natural.width(), static_cast<double>(height()) / natural.height());
    painter.fillRect(page->boundingRect(), Qt::white);
    painter.drawPicture(0, 0, *page);
  }
};

}  // namespace

TvntPreviewDlg::TvntPreviewDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("TvntPreviewDlg");
  setWindowTitle("Vorschau");
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  // The buttons are not auto-default, so Enter does not press one of them.
  auto button = [&](const char* name, const char* caption, void (TvntPreviewDlg::*handler)()) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    bar->addWidget(b);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
  };
  print_ = button("btnPrint", "Drucken", &QDialog::accept);
  first_ = button("btnFirst", "|<", &TvntPreviewDlg::btnFirstClick);
  prev_ = button("btnPrev", "<", &TvntPreviewDlg::btnPrevClick);
  next_ = button("btnNext", ">", &TvntPreviewDlg::btnNextClick);
  last_ = button("btnLast", ">|", &TvntPreviewDlg::btnLastClick);
  zoomIn_ = button("btnZoomIn", "+", &TvntPreviewDlg::btnZoomInClick);
  zoomOut_ = button("btnZoomOut", "-", &TvntPreviewDlg::btnZoomOutClick);
  button("btnZoom100", "100 %", &TvntPreviewDlg::btnZoom100Click);
  button("btnZoomPage", "Seitenbreite", &TvntPreviewDlg::btnZoomPageClick);
  button("btnFullPage", "Ganze Seite", &TvntPreviewDlg::btnFullPageClick);
  button("btnCancel", "Abbrechen", &QDialog::reject);
  pageLabel_ = new QLabel(this);
  zoomLabel_ = new QLabel(this);
  bar->addWidget(pageLabel_);
  bar->addWidget(zoomLabel_);
  bar->addStretch();
  layout->addLayout(bar);
  scroll_ = new QScrollArea(this);
  scroll_->setAlignment(Qt::AlignCenter);
  // The scroll area owns the view and scrolls it when the view is larger than the viewport.
  picture_ = new TPageView;
  scroll_->setWidget(picture_);
  layout->addWidget(scroll_, 1);
  (new frame::ui::TVntForm(this, {"TvntPreviewDlg"}, true))->Loaded();
}

TvntPreviewDlg::~TvntPreviewDlg() {
  // Worked: a display width of 1191 over a natural width of 794 stores lround(150.0) = 150.
  if (display_.width() > 0 && natural_.width() > 0)
    frame::UserStore().WriteInteger(kSection, "PreviewProzent",
                                    static_cast<int>(std::lround(display_.width() * 100.0 / natural_.width())));
}

void TvntPreviewDlg::SetPages(const std::vector<QPicture>* pages) {
  pages_ = pages;
  // Resetting the index to -1 keeps ShowPage(0) from treating the first page as already shown.
  // With no pages, natural_ stays empty and nothing is shown.
  index_ = -1;
  natural_ = PageCount() > 0 ? (*pages_)[0].boundingRect().size() : QSize();
  ShowPage(0);
}

void TvntPreviewDlg::ShowPage(int index) {
  // Indexes out of range and the current page are ignored, so the paging buttons and keys need no
  // checks of their own.
  if (index < 0 || index >= PageCount() || index == index_) return;
  index_ = index;
  pageLabel_->setText(QString::fromStdString(frame::Language().FormatText('G', 61, {index + 1, PageCount()})));
  // The first page shown starts at 100%; later pages keep the current zoom.
  if (display_.isEmpty()) display_ = natural_;
  Render();
  UpdateButtons();
}

void TvntPreviewDlg::Render() {
  if (index_ < 0 || display_.isEmpty()) return;
  auto* view = static_cast<TPageView*>(picture_);
  // The view points into the caller's vector, which must outlive the dialog and stay unchanged
  // while it is shown.
  view->page = &(*pages_)[static_cast<size_t>(index_)];
  view->natural = natural_;
  view->resize(display_);
  view->update();
}

void TvntPreviewDlg::SetDisplaySize(int width, int height) {
  display_ = QSize(width, height);
  Render();
  zoomLabel_->setText(width < 1 || natural_.width() < 1
                          ? QString()
                          : QString::number(std::lround(width * 100.0 / natural_.width())) + "%");
  UpdateButtons();
}

QSize TvntPreviewDlg::AreaSize() const { return scroll_->viewport()->size(); }

void TvntPreviewDlg::UpdateButtons() {
  // Zooming in stays possible while both sides are at most 23000 dots, so a page 20000 dots wide
  // can still grow once, to about 28284.
  zoomIn_->setEnabled(display_.width() <= kMaxDots && display_.height() <= kMaxDots);
  const QSize area = AreaSize();
  // Zooming out is turned off once the page fits the visible area in both directions with 20 dots
  // to spare.
  zoomOut_->setEnabled(!(display_.width() + 20 <= area.width() && display_.height() + 20 <= area.height()));
  first_->setEnabled(index_ > 0);
  prev_->setEnabled(index_ > 0);
  next_->setEnabled(index_ < PageCount() - 1);
  last_->setEnabled(index_ < PageCount() - 1);
}

void TvntPreviewDlg::btnZoomInClick() {
  if (!zoomIn_->isEnabled()) return;
  SetDisplaySize(Scaled(display_.width(), 1.41421), Scaled(display_.height(), 1.41421));
}

void TvntPreviewDlg::btnZoomOutClick() {
  if (!zoomOut_->isEnabled()) return;
  SetDisplaySize(Scaled(display_.width(), 1 / 1.41421), Scaled(display_.height(), 1 / 1.41421));
}

void TvntPreviewDlg::btnZoomPageClick() {
  if (natural_.isEmpty()) return;
  const QSize area = AreaSize();
  double factor = (area.width() - 20.0) / natural_.width();
  // Worked: with an area of 800 x 600 and a natural size of 794 x 1123, the factor 780 / 794 gives
  // a height of about 1103. That is more than 580, so the factor becomes 764 / 794 and the page
  // 764 x 1081.
  if (natural_.height() * factor > area.height() - 20) factor = (area.width() - 36.0) / natural_.width();
  SetDisplaySize(Scaled(natural_.width(), factor), Scaled(natural_.height(), factor));
}

void TvntPreviewDlg::btnFullPageClick() {
  if (natural_.isEmpty()) return;
  const QSize area = AreaSize();
  // Worked with the same sizes: min(0.982, 580 / 1123 = 0.516) gives 410 x 580.
  const double factor = std::min((area.width() - 20.0) / natural_.width(), (area.height() - 20.0) / natural_.height());
  SetDisplaySize(Scaled(natural_.width(), factor), Scaled(natural_.height(), factor));
}

void TvntPreviewDlg::FitWholePage() {
  if (natural_.isEmpty()) return;
  setWindowState(Qt::WindowNoState);
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const int screenHeight = screen->geometry().height();
  // A screen 1080 dots high gives 864 and a 480-dot screen gives 440; the available height caps
  // both.
  const int windowHeight = std::min(screenHeight == 480 ? 440 : screenHeight * 4 / 5, available.height());
  // What the window holds besides the page: the button bar, the margins, the 20 dots to spare.
  layout()->activate();
  const QSize chrome = size() - AreaSize() + QSize(20, 20);
  // The page always gets at least 50 dots of height.
  const double factor = static_cast<double>(std::max(windowHeight - chrome.height(), 50)) / natural_.height();
  SetDisplaySize(Scaled(natural_.width(), factor), Scaled(natural_.height(), factor));
  const int windowWidth =
      std::min(std::max(display_.width() + chrome.width(), minimumSizeHint().width()), available.width());
  resize(windowWidth, windowHeight);
  move(available.center() - QPoint(windowWidth / 2, windowHeight / 2));
  UpdateButtons();
}

void TvntPreviewDlg::ApplyStoredZoom() {
  int percent = frame::UserStore().ReadInteger(kSection, "PreviewProzent", 100);
  // A stored value below 1 falls back to 100%. The integer division truncates, e.g. 150% of 794
  // gives 1191.
  if (percent < 1) percent = 100;
  SetDisplaySize(natural_.width() * percent / 100, natural_.height() * percent / 100);
}

void TvntPreviewDlg::keyPressEvent(QKeyEvent* event) {
  const bool keypad = event->modifiers() & Qt::KeypadModifier;
  switch (event->key()) {
    case Qt::Key_Escape:
      reject();
      break;
    case Qt::Key_PageUp:
      btnPrevClick();
      break;
    case Qt::Key_PageDown:
      btnNextClick();
      break;
    case Qt::Key_Home:
      scroll_->horizontalScrollBar()->setValue(0);
      scroll_->verticalScrollBar()->setValue(0);
      break;
    case Qt::Key_End:
      scroll_->horizontalScrollBar()->setValue(scroll_->horizontalScrollBar()->maximum());
      scroll_->verticalScrollBar()->setValue(scroll_->verticalScrollBar()->maximum());
      break;
    // The zoom keys act only from the keypad; the same keys typed elsewhere are accepted below
    // without effect.
    case Qt::Key_Asterisk:
      if (keypad) btnFullPageClick();
      break;
    case Qt::Key_Plus:
      if (keypad) btnZoomInClick();
      break;
    case Qt::Key_Minus:
      if (keypad) btnZoomOutClick();
      break;
    case Qt::Key_Slash:
      if (keypad) btnZoom100Click();
      break;
    // Any other key goes to QDialog, and this handler does not accept it.
    default:
      QDialog::keyPressEvent(event);
      return;
  }
  event->accept();
}

}  // namespace report_ui
