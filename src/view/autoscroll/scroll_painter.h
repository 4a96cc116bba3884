#pragma once

#include <memory>

#include "view/look/page_look.h"

namespace folivo {

inline constexpr int kFlipperSteps = 7;

// Makes the screen's picture of each step of autoscroll from the finished frames of two pages.
class ScrollPainter {
 public:
  ScrollPainter(const PageLook& look, AutoscrollKind kind, int lineWidth);

  // The rows that a page is revealed in.
  [[nodiscard]] int ScrollHeight() const { return band_.Height(); }
  [[nodiscard]] std::shared_ptr<const Frame> Picture() const { return picture_; }

  // Both return the part of the picture that has changed.
  Rect PaintWholePage(const Frame& page);
  // The offset has grown since the last step, unless a new page has begun.
  Rect PaintAutoscrollStep(const Frame& oldPage, const Frame& newPage, int offset);

 private:
  [[nodiscard]] Rect Rows(int from, int to) const {
    return {band_.left, band_.top + from, band_.right, band_.top + to};
  }
  void Copy(const Rect& area, const Frame& source, const Rect& part);
  Rect PaintBar(const Rect& bar);
  Rect PaintSlide(const Frame& oldPage, const Frame& newPage, int offset);
  Rect PaintWave(const Frame& newPage, int offset);
  Rect FadeScrollBand(const Frame& oldPage, const Frame& newPage, int offset);

  const PageLook& look_;
  const PageGeometry& geometry_;
  AutoscrollKind kind_;
  int lineWidth_;
  Rect band_;
  int revealed_ = 0;  // rows of the new page that a wave has copied
  std::shared_ptr<Frame> picture_;
};

}  // namespace folivo
