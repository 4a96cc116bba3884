#pragma once

#include <QImage>

#include "platform/qt/dialog/cell_widget.h"

namespace folivo {

class PreviewWidget final : public ControlWidget<QWidget, PreviewControl> {
 public:
  PreviewWidget(const Theme& theme, QWidget* parent, int deviceHeight, Painter painter);

  void Repaint() override { update(); }
  [[nodiscard]] int HeightFor(int width) const override;
  // What the owner draws now.
  [[nodiscard]] QImage Draw() const;

 private:
  void paintEvent(QPaintEvent* event) override;

  const int deviceHeight_;
  const Painter painter_;
};

// Centred in its cell.
class PictureWidget final : public ControlWidget<QWidget, Control> {
 public:
  PictureWidget(const Theme& theme, QWidget* parent, const Image& picture);

  [[nodiscard]] int MinimumWidth() const override { return LogicalSize().width(); }
  [[nodiscard]] int HeightFor(int /*width*/) const override { return LogicalSize().height(); }

 private:
  void paintEvent(QPaintEvent* event) override;
  [[nodiscard]] QSize LogicalSize() const { return picture_.deviceIndependentSize().toSize(); }

  QImage picture_;
};

}  // namespace folivo
