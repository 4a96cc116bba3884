/*
 * Shows the latest frame and hands keys, pen, wheel and menu requests to the window's events.
 * SetFrame only stores the frame and returns the area to repaint, which leaves the update to its
 * caller. Frames and reported points are in device pixels but the widget is in logical ones, so
 * each crossing goes through the device pixel ratio.
 */
#include "platform/qt/page_area.h"

#include <cmath>

#include <QKeyEvent>
#include <QPainter>

#include "platform/frame.h"
#include "platform/qt/key_translation.h"

namespace folivo {
namespace {

constexpr int kWheelNotch = QWheelEvent::DefaultDeltasPerStep;

QImage::Format ImageFormat(PixelFormat format) {
  switch (format) {
    case PixelFormat::Grey8:
      return QImage::Format_Grayscale8;
    case PixelFormat::Rgb555:
      return QImage::Format_RGB555;
    case PixelFormat::Rgb565:
      return QImage::Format_RGB16;
    case PixelFormat::Rgb888:
      break;
  }
  return QImage::Format_RGB32;
}

// Shares the frame's pixels.
QImage ViewOf(const Frame& frame) {
  // Nothing is copied, so the image must not outlive the frame.
  return {frame.Pixels().data(), frame.Width(), frame.Height(), static_cast<qsizetype>(frame.Stride()),
          ImageFormat(frame.Format())};
}

}  // namespace

PageArea::PageArea(WindowEvents& events, QWidget* parent) : QWidget(parent), events_(events) {
  // Qt no longer clears the widget before painting, so paintEvent has to cover all of it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

Size PageArea::DeviceSize() const {
  // At least one pixel each way, even while the widget is empty.
  const QSize pixels = (size() * devicePixelRatio()).expandedTo({1, 1});
  return {pixels.width(), pixels.height()};
}

QRect PageArea::SetFrame(std::shared_ptr<const Frame> frame, std::optional<Rect> changed) {
  frame_ = std::move(frame);
  if (!changed) return rect();
  const qreal scale = devicePixelRatio();
  const QRectF pixels(changed->left, changed->top, changed->Width(), changed->Height());
  // Rounds outwards, so that no changed pixel is missed: at scale 1.5, device pixels 10 to 20
  // become 6.67 to 13.33 and then 6 to 14.
  return QRectF(pixels.topLeft() / scale, pixels.size() / scale).toAlignedRect();
}

void PageArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!frame_ || frame_->IsEmpty()) {
    painter.fillRect(rect(), palette().base());
    return;
  }
  const QImage image = ViewOf(*frame_);
  const Size area = DeviceSize();
  // What a smaller frame leaves bare takes the colour of its top left pixel. This comes before the
  // scaling, as rect() is in logical pixels.
  if (image.width() < area.width || image.height() < area.height) painter.fillRect(rect(), image.pixel(0, 0));

  const qreal scale = devicePixelRatio();
  // Cancels the painter's own scaling, so that one frame pixel falls on one device pixel.
  painter.scale(1 / scale, 1 / scale);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, image);
}

void PageArea::keyPressEvent(QKeyEvent* event) {
  const KeyPress press = TranslateKey(*event);
  // A key that is unknown or not wanted is left unaccepted, and Qt offers it to the parent.
  event->setAccepted(press.key != Key::None && events_.onKey(press));
}

Point PageArea::DevicePoint(const QMouseEvent& event) const {
  const QPointF point = event.position() * devicePixelRatio();
  // A drag can leave the widget, and a cast alone would turn -0.5 into 0, a point inside it.
  return {static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y()))};
}

void PageArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  penDown_ = true;
  events_.onPenDown(DevicePoint(*event));
}

void PageArea::mouseMoveEvent(QMouseEvent* event) {
  events_.onHover();
  if (penDown_ && event->buttons().testFlag(Qt::LeftButton)) events_.onPenMove(DevicePoint(*event));
}

void PageArea::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Only a press that began here gets its release. The flag is cleared before the call, so the
  // handler already finds the pen up.
  if (std::exchange(penDown_, false)) events_.onPenUp(DevicePoint(*event));
}

// A touchpad sends many small steps, which add up while they go one way.
void PageArea::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  // With 120 to a notch, three steps of 50 give one notch and leave 30. A step of -50 then drops
  // the 30 and starts from -50. A purely sideways step has a delta of 0 and keeps the remainder.
  if (delta != 0 && (delta < 0) != (wheelRemainder_ < 0)) wheelRemainder_ = 0;
  wheelRemainder_ += delta;
  const int notches = wheelRemainder_ / kWheelNotch;
  wheelRemainder_ %= kWheelNotch;
  if (notches != 0) events_.onWheel(notches);
}

void PageArea::contextMenuEvent(QContextMenuEvent*) { events_.onContextMenu(); }

}  // namespace folivo
