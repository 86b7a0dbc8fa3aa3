/*
 * Implements TvntPaintBox as a QScrollArea that holds a TImage widget. The list painter's
 * DrawText, DrawShortenedText and DrawLine calls record into a QPicture through a QPainter that
 * Canvas creates lazily, while Grow tracks the right and bottom extents and texts that do not fit
 * are collected with their boxes. Finish ends the painter and makes the recording, or a given
 * picture, the shown picture, bounded by the extents; TImage replays it scaled by scale_ percent
 * and maps tool-tip positions back through the same scale into ClippedTextAt. Clear drops both the
 * recording and the shown picture.
 */
#include "app/ui/vnt_paint_box.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace lapscope::ui {

// The widget inside the scroll area: replays the picture at the box's scale.
class TvntPaintBox::TImage : public QWidget {
 public:
  explicit TImage(TvntPaintBox* box) : QWidget(box), box_(box) {
    setObjectName("imgPicture");
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Before the first Finish, and after Clear, the image paints nothing.
    if (!box_->hasPicture_) return;
    QPainter p(this);
    // A scale of 150 percent draws the picture at 1.5 times its recorded size.
    p.scale(box_->scale_ / 100.0, box_->scale_ / 100.0);
    p.drawPicture(0, 0, box_->shown_);
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(e);
      // Maps the mouse position back into picture coordinates: at scale 200 the point (100, 40)
      // becomes (50, 20).
      QPoint at(help->pos().x() * 100 / std::max(1, box_->scale_), help->pos().y() * 100 / std::max(1, box_->scale_));
      QString text = box_->ClippedTextAt(at);
      if (text.isEmpty()) {
        // Hides a tip that is still showing from another item and lets the event go on unhandled.
        QToolTip::hideText();
        e->ignore();
      } else {
        QToolTip::showText(help->globalPos(), text, this);
      }
      return true;
    }
    // A click on the image gives the focus to the box, so the keys scroll it.
    if (e->type() == QEvent::MouseButtonPress) box_->setFocus(Qt::MouseFocusReason);
    return QWidget::event(e);
  }

 private:
  TvntPaintBox* box_;
};

namespace {
// The recording canvas: large enough for every list.
constexpr int kCanvasSize = 32000;
}  // namespace

TvntPaintBox::TvntPaintBox(QWidget* parent) : QScrollArea(parent) {
  setBackgroundRole(QPalette::Base);
  // The image keeps the size Finish and SetScale give it, and the scroll bars follow that size
  // instead of the viewport's.
  setWidgetResizable(false);
  setFocusPolicy(Qt::StrongFocus);
  // The lists place their texts in pixels, rows 15 apart: their font is sized in pixels too.
  QFont listFont = font();
  listFont.setPixelSize(12);
  setFont(listFont);
  image_ = new TImage(this);
  image_->resize(1, 1);
  setWidget(image_);
  // One arrow-key or scroll-bar step moves by one list row.
  verticalScrollBar()->setSingleStep(15);
  horizontalScrollBar()->setSingleStep(15);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    // The handler gets the negated scroll value, which is the image's left position.
    if (onHorizontalScroll_) onHorizontalScroll_(-value);
  });
}

TvntPaintBox::~TvntPaintBox() {
  // Ends a recording still in progress so the painter is no longer active on its picture.
  if (canvas_) canvas_->end();
}

void TvntPaintBox::Clear() {
  if (canvas_) {
    // The painter must end before the picture it paints on is replaced.
    canvas_->end();
    canvas_.reset();
  }
  recording_ = QPicture();
  recordingClipped_.clear();
  shown_ = QPicture();
  shownClipped_.clear();
  hasPicture_ = false;
  image_->resize(1, 1);
  image_->update();
}

QPainter& TvntPaintBox::Canvas() {
  // The first drawing call after Clear or Finish starts a fresh recording with empty extents and
  // an empty list of clipped texts.
  if (!canvas_) {
    recording_ = QPicture();
    recording_.setBoundingRect(QRect(0, 0, kCanvasSize, kCanvasSize));
    recordingClipped_.clear();
    canvas_ = std::make_unique<QPainter>(&recording_);
    canvas_->setFont(font());
    canvas_->setPen(palette().color(QPalette::Text));
    extentWidth_ = 0;
    extentHeight_ = 0;
  }
  return *canvas_;
}

void TvntPaintBox::Grow(int right, int bottom) {
  extentWidth_ = std::max(extentWidth_, right);
  extentHeight_ = std::max(extentHeight_, bottom);
}

QFont TvntPaintBox::FontFor(int flags) const {
  QFont f = font();
  f.setBold(flags & app::kDrawBold);
  f.setItalic(flags & app::kDrawItalic);
  return f;
}

int TvntPaintBox::TextWidth(const std::string& text, int flags) const {
  return QFontMetrics(FontFor(flags)).horizontalAdvance(QString::fromStdString(text));
}

int TvntPaintBox::ListWidth() const {
  // With a width of 500, a frame of 1 and a scroll bar extent of 16 the lists get 500 - 2 - 16 =
  // 482 pixels.
  return std::max(0, width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
}

void TvntPaintBox::DrawText(int x, int y, int width, int flags, const std::string& text) {
  const QString s = QString::fromStdString(text);
  QRect box = DrawItem(x, y, width, flags, s);
  // A text is listed for a tool tip only when a column width was given and the whole text is wider
  // than it.
  if (width > 0 && QFontMetrics(FontFor(flags)).horizontalAdvance(s) > width) recordingClipped_.push_back({box, s});
}

void TvntPaintBox::DrawShortenedText(int x, int y, int width, int flags, const std::string& shown,
                                     const std::string& whole) {
  QRect box = DrawItem(x, y, width, flags, QString::fromStdString(shown));
  // A shortened text always gets a tool tip, since what is shown differs from the whole text.
  recordingClipped_.push_back({box, QString::fromStdString(whole)});
}

QRect TvntPaintBox::DrawItem(int x, int y, int width, int flags, const QString& s) {
  QPainter& p = Canvas();
  p.setFont(FontFor(flags));
  const QFontMetrics metrics = p.fontMetrics();
  const int textWidth = metrics.horizontalAdvance(s);
  const int textHeight = metrics.height();
  // The drawn width is the text's width capped by the column: a text 80 wide in a column of 50
  // draws 50 pixels.
  const int drawn = width > 0 ? std::min(textWidth, width) : textWidth;
  int left = x;
  // With kDrawRight x is the right edge; centring uses the full text width even when the text is
  // later clipped.
  if (flags & app::kDrawRight)
    left = x - drawn;
  else if (flags & app::kDrawCentre)
    left = x - textWidth / 2;

  p.save();
  // Rotated text runs upwards from y + textWidth, occupies textHeight across and textWidth down,
  // and is never clipped or highlighted.
  if (flags & app::kDrawRotated) {
    p.translate(left, y + textWidth);
    p.rotate(-90);
    p.drawText(0, metrics.ascent(), s);
    p.restore();
    Grow(left + textHeight, y + textWidth);
    return QRect(left, y, textHeight, textWidth);
  }
  // The box is one pixel larger each way than the text's drawn width and height.
  QRect box(left, y, drawn + 1, textHeight + 1);
  if (flags & app::kDrawHighlight) {
    p.fillRect(box, palette().color(QPalette::Highlight));
    p.setPen(palette().color(QPalette::HighlightedText));
  }
  // Clipping applies only when a column width was given.
  if (width > 0) p.setClipRect(box);
  p.drawText(left, y + metrics.ascent(), s);
  p.setClipping(false);
  int bottom = y + textHeight;
  if (flags & app::kDrawUnderline) {
    // The underline's pen is a fifteenth of the text height but at least 1, and it adds one pixel
    // to the item's bottom.
    p.setPen(QPen(p.pen().color(), std::max(1, textHeight / 15)));
    p.drawLine(left, y + textHeight, left + drawn, y + textHeight);
    bottom += 1;
  }
  p.restore();
  Grow(left + drawn, bottom);
  return box;
}

void TvntPaintBox::DrawLine(int x1, int y1, int x2, int y2, int penWidth) {
  QPainter& p = Canvas();
  p.save();
  p.setPen(QPen(palette().color(QPalette::Text), penWidth));
  p.drawLine(x1, y1, x2, y2);
  p.restore();
  // The extents take the line's end points; the pen's width is not added.
  Grow(std::max(x1, x2), std::max(y1, y2));
}

void TvntPaintBox::Finish(const QPicture* picture) {
  // Each new picture is shown from its top left corner.
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  bool recorded = canvas_ != nullptr;
  if (canvas_) {
    canvas_->end();
    canvas_.reset();
  }
  if (picture) {
    shown_ = *picture;
    shownClipped_.clear();
    QRect bounds = picture->boundingRect();
    if (!recorded) {
      // Without a recording the extents come from the given picture's bounding rectangle: a right
      // edge of 399 gives a width of 400.
      extentWidth_ = bounds.right() + 1;
      extentHeight_ = bounds.bottom() + 1;
    }
  } else if (recorded) {
    shown_ = recording_;
    // A given picture brings no clipped texts, so only a recording shows tool tips.
    shownClipped_ = std::move(recordingClipped_);
  }
  recording_ = QPicture();
  recordingClipped_.clear();
  hasPicture_ = recorded || picture;
  // The bounding rectangle is set to the extents so the replayed picture and the image's size
  // agree.
  if (hasPicture_) shown_.setBoundingRect(QRect(0, 0, extentWidth_, extentHeight_));
  image_->resize(ImageSize());
  image_->move(0, 0);
  image_->update();
}

QSize TvntPaintBox::ImageSize() const {
  if (!hasPicture_) return {1, 1};
  // Extents of 800 x 300 at a scale of 50 give an image of 400 x 150; each side is at least 1.
  return {std::max(1, extentWidth_ * scale_ / 100), std::max(1, extentHeight_ * scale_ / 100)};
}

void TvntPaintBox::SetScale(int percent) {
  // Values below 1 become 1, which also keeps the tool-tip mapping from dividing by zero.
  scale_ = std::max(1, percent);
  image_->resize(ImageSize());
  image_->update();
}

int TvntPaintBox::ClientHeight() const { return viewport()->height(); }
int TvntPaintBox::LineIncrement() const { return verticalScrollBar()->singleStep(); }
void TvntPaintBox::SetVerticalPosition(int position) { verticalScrollBar()->setValue(position); }
int TvntPaintBox::VerticalPosition() const { return verticalScrollBar()->value(); }

QString TvntPaintBox::ClippedTextAt(const QPoint& imagePoint) const {
  for (const TClipped& item : shownClipped_)
    if (item.rect.contains(imagePoint)) return item.text;
  return {};
}

void TvntPaintBox::keyPressEvent(QKeyEvent* event) {
  QScrollBar* bar = verticalScrollBar();
  // Without a visible vertical scroll bar the keys keep the scroll area's own handling.
  if (!bar->isVisible()) {
    QScrollArea::keyPressEvent(event);
    return;
  }
  // A page leaves one line of the previous page in view: a viewport of 400 with a step of 15 moves
  // by 385.
  const int page = ClientHeight() - LineIncrement();
  int value = bar->value();
  switch (event->key()) {
    case Qt::Key_PageUp:
      value -= page;
      break;
    case Qt::Key_PageDown:
      value += page;
      break;
    case Qt::Key_Up:
      value -= LineIncrement();
      break;
    case Qt::Key_Down:
      value += LineIncrement();
      break;
    default:
      QScrollArea::keyPressEvent(event);
      return;
  }
  // The new position is kept between 0 and the scroll bar's maximum.
  bar->setValue(std::clamp(value, 0, bar->maximum()));
  event->accept();
}

void TvntPaintBox::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  QScrollArea::mousePressEvent(event);
}

}  // namespace lapscope::ui
