#include "platform/qt/dialog/pictures.h"

#include <cmath>

#include <QPainter>

#include "platform/qt/convert.h"

namespace folivo {
namespace {

constexpr int kBorder = 1;

}  // namespace

PreviewWidget::PreviewWidget(const Theme& theme, QWidget* parent, int deviceHeight, Painter painter)
    : ControlWidget(theme, parent), deviceHeight_(deviceHeight), painter_(std::move(painter)) {}

int PreviewWidget::HeightFor(int /*width*/) const {
  return static_cast<int>(std::ceil(deviceHeight_ / theme.scale)) + 2 * kBorder;
}

QImage PreviewWidget::Draw() const {
  const QSize inside = size().shrunkBy({kBorder, kBorder, kBorder, kBorder}) * theme.scale;
  if (inside.isEmpty()) return {};
  Frame frame({inside.width(), inside.height()}, PixelFormat::Rgb888);
  painter_(frame);
  QImage image = QImage(frame.Pixels().data(), frame.Width(), frame.Height(),
                        static_cast<qsizetype>(frame.Stride()), QImage::Format_RGB32)
                     .copy();
  image.setDevicePixelRatio(theme.scale);
  return image;
}

void PreviewWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), theme.border);
  painter.drawImage(kBorder, kBorder, Draw());
}

PictureWidget::PictureWidget(const Theme& theme, QWidget* parent, const Image& picture)
    : ControlWidget(theme, parent), picture_(ToQt(picture)) {
  picture_.setDevicePixelRatio(theme.scale);
}

void PictureWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter(this).drawImage((width() - LogicalSize().width()) / 2, 0, picture_);
}

}  // namespace folivo
