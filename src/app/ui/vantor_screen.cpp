/*
 * Draws the banner picture and the program icon with QPainter, and builds from the banner the
 * dialog that serves as start-up screen and about box. In start-up mode a repeating timer ticks
 * first after two seconds and then every 50 ms, and the dialog closes itself only on a tick after
 * MainWindowUp was called; until then reject and closeEvent refuse every close. In about mode
 * closing is allowed from the start, and any mouse press rejects the dialog.
 */
#include "app/ui/vantor_screen.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "frame/language/language_manager.h"
#include "frame/ui/vnt_form.h"

namespace lapscope::ui {

QPixmap BannerPicture(int width, int height) {
  QPixmap picture(width, height);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient water(0, 0, width, height);
  water.setColorAt(0, QColor(0, 92, 170));
  water.setColorAt(1, QColor(0, 168, 214));
  p.fillRect(picture.rect(), water);
  // Lane ropes.
  for (int i = 1; i < 4; ++i) {
    int y = height * i / 4;
    for (int x = 0; x < width; x += 8) {
      p.setPen(Qt::NoPen);
      p.setBrush(x / 8 % 2 ? QColor(255, 255, 255, 150) : QColor(255, 60, 60, 150));
      p.drawEllipse(QPointF(x + 4, y), 2.2, 2.2);
    }
  }
  QFont font = p.font();
  font.setBold(true);
  // For height 110 the font is 1210 / 20 = 60 pixels; the lower bound of 10 keeps the name
  // readable in very low banners.
  font.setPixelSize(std::max(10, height * 11 / 20));
  p.setFont(font);
  p.setPen(Qt::white);
  // The name starts a quarter of the height in from the left edge.
  p.drawText(picture.rect().adjusted(height / 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, "Lapscope");
  return picture;
}

QIcon ProgramIcon() {
  QIcon icon;
  // One pixmap per size goes into the icon, so each place that shows it can take the nearest size.
  for (int size : {16, 32, 48, 64}) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 120, 200));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    p.setPen(QPen(Qt::white, std::max(1.0, size / 12.0)));
    for (int i = 1; i < 4; ++i) p.drawLine(QPointF(size * 0.15, size * i / 4.0), QPointF(size * 0.85, size * i / 4.0));
    p.setBrush(QColor(255, 200, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(size * 0.62, size * 0.5), size * 0.12, size * 0.12);
    icon.addPixmap(picture);
  }
  return icon;
}

TVntFVantorScreen::TVntFVantorScreen(QWidget* parent, Mode mode) : QDialog(parent), mode_(mode) {
  setObjectName("VntFVantorScreen");
  setWindowTitle("Lapscope");
  // Only the start-up screen is frameless and stays on top; the about box keeps the ordinary
  // dialog frame.
  if (mode == Mode::StartUp) setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  auto* picture = new QLabel(this);
  picture->setObjectName("ImgScreen");
  picture->setPixmap(BannerPicture(360, 110));
  const frame::TQbLanguageTxtFiles& texts = frame::Language().Texts();
  auto* product = new QLabel(QString::fromStdString(texts.LookupText("#VantorScreen.Product")), this);
  product->setObjectName("LblProduct");
  QFont big = product->font();
  big.setBold(true);
  product->setFont(big);
  auto* build =
      new QLabel(QString::fromStdString(texts.FormatText("#VantorScreen.Build", {LAPSCOPE_VERSION, __DATE__})), this);
  build->setObjectName("LblBuild");
  lblProgress_ = new QLabel(this);
  lblProgress_->setObjectName("LblProgress");
  // The progress line exists in both modes but is visible only at start-up.
  lblProgress_->setVisible(mode == Mode::StartUp);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(picture);
  layout->addWidget(product);
  layout->addWidget(build);
  layout->addWidget(lblProgress_);
  setStyleSheet("TVntFVantorScreen { background: white; border: 1px solid #005caa; }");

  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, &TVntFVantorScreen::Tick);
  if (mode == Mode::StartUp) {
    timer_->setSingleShot(false);
    // The first tick comes after 2000 ms; Tick then shortens the interval, so this sets the
    // minimum time the screen is shown.
    timer_->start(2000);
  } else {
    // The about box starts no timer and may be closed at once.
    mayClose_ = true;
  }
  // A form of the program like any other (F1 shows the help), but the screen keeps its place.
  auto* form = new frame::ui::TVntForm(this, {"TVntFVantorScreen"}, false);
  form->SetRestoreState(false);
  form->SetSaveState(false);
  form->Loaded();
}

void TVntFVantorScreen::SetProgressText(const QString& text) {
  lblProgress_->setText(text);
  // repaint paints at once rather than waiting for the event loop, so the text appears even while
  // start-up work keeps the loop busy.
  lblProgress_->repaint();
}

QString TVntFVantorScreen::ProgressText() const { return lblProgress_->text(); }

void TVntFVantorScreen::MainWindowUp() { mainWindowUp_ = true; }

void TVntFVantorScreen::Tick() {
  // After the first tick the timer polls every 50 ms, so the screen goes within about 50 ms of
  // MainWindowUp once two seconds have passed.
  timer_->setInterval(50);
  if (!mainWindowUp_) return;
  timer_->stop();
  // mayClose_ must be set before close(), or closeEvent would ignore the request.
  mayClose_ = true;
  close();
}

void TVntFVantorScreen::reject() {
  // Escape arrives here; at start-up it is swallowed until the screen may close.
  if (mayClose_) QDialog::reject();
}

void TVntFVantorScreen::mousePressEvent(QMouseEvent* event) {
  if (mode_ == Mode::About) reject();
  QDialog::mousePressEvent(event);
}

void TVntFVantorScreen::closeEvent(QCloseEvent* event) {
  // Also refuses close requests from the window system while the start-up screen must stay.
  if (!mayClose_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace lapscope::ui
