#pragma once

#include <memory>

#include <QWidget>

#include "platform/window.h"

namespace folivo {

// The part of the window that shows the presented frame, pixel for pixel, and takes the user's input.
class PageArea final : public QWidget {
 public:
  PageArea(WindowEvents& events, QWidget* parent);

  [[nodiscard]] Size DeviceSize() const;
  // The part of the widget that must be painted for the frame to show.
  [[nodiscard]] QRect SetFrame(std::shared_ptr<const Frame> frame, std::optional<Rect> changed);

 private:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Tab is a key like any other here.
  bool focusNextPrevChild(bool) override { return false; }

  [[nodiscard]] Point DevicePoint(const QMouseEvent& event) const;

  WindowEvents& events_;
  std::shared_ptr<const Frame> frame_;
  int wheelRemainder_ = 0;
  bool penDown_ = false;
};

}  // namespace folivo
