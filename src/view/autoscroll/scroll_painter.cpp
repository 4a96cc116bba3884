/*
 * Composes each step in one picture that lasts from step to step, so a wave needs to copy only the
 * rows it has just passed. Work is done in the page's own coordinates and turned to the screen's
 * on copying or filling. Once the offset reaches the band's height, the whole new page is copied
 * and the wave starts again from the top.
 */
#include "view/autoscroll/scroll_painter.h"

#include <utility>

#include "view/autoscroll/fade.h"

namespace folivo {
namespace {

// The text area, less what negative margins put beyond the page or under the indicators.
Rect BandOf(const PageGeometry& geometry) {
  Rect room{0, 0, geometry.page.right, geometry.status.top};
  if (geometry.progressPlace == ProgressPlace::Bottom && !geometry.progress.IsEmpty())
    room.bottom = geometry.progress.top;
  const Rect band = geometry.text.Intersected(room);
  // An empty band would have no rows to scroll and would count as revealed at once.
  return band.IsEmpty() ? geometry.page : band;
}

}  // namespace

ScrollPainter::ScrollPainter(const PageLook& look, AutoscrollKind kind, int lineWidth)
    : look_(look),
      geometry_(look.Geometry()),
      // Only a page that is not turned fades.
      kind_(kind == AutoscrollKind::FadingWave && geometry_.rotation != Rotation::None ? AutoscrollKind::Wave
                                                                                       : kind),
      lineWidth_(lineWidth),
      band_(BandOf(geometry_)),
      picture_(std::make_shared<Frame>()) {}

Rect ScrollPainter::PaintWholePage(const Frame& page) {
  *picture_ = page;
  revealed_ = 0;
  return page.Bounds();
}

Rect ScrollPainter::PaintAutoscrollStep(const Frame& oldPage, const Frame& newPage, int offset) {
  if (offset >= ScrollHeight()) {
    const Rect whole = PaintWholePage(newPage);
    // The whole copy brings in what lies outside the band; the band is then faded again, or it
    // would jump to full strength for one step.
    if (kind_ == AutoscrollKind::FadingWave) FadeScrollBand(oldPage, newPage, ScrollHeight());
    return whole;
  }
  switch (kind_) {
    case AutoscrollKind::Smooth:
      return PaintSlide(oldPage, newPage, offset);
    case AutoscrollKind::FadingWave:
      return FadeScrollBand(oldPage, newPage, offset);
    case AutoscrollKind::PageFlipper:
      // The bar grows along the page's top row: on a page 240 wide each step adds 34 columns, so
      // step 3 fills 102.
      return PaintBar({0, 0, geometry_.page.Width() / kFlipperSteps * offset, 1});
    default:
      return PaintWave(newPage, offset);
  }
}

void ScrollPainter::Copy(const Rect& area, const Frame& source, const Rect& part) {
  const Rect target = geometry_.PageToScreen(area);
  Canvas(*picture_).Copy({target.left, target.top}, source, geometry_.PageToScreen(part));
}

Rect ScrollPainter::PaintBar(const Rect& bar) {
  const Rect area = geometry_.PageToScreen(bar);
  Canvas(*picture_).Fill(area, look_[ColourRole::AutoscrollLine]);
  return area;
}

Rect ScrollPainter::PaintSlide(const Frame& oldPage, const Frame& newPage, int offset) {
  const int height = ScrollHeight();
  Copy(Rows(0, height - offset), oldPage, Rows(offset, height));
  Copy(Rows(height - offset, height), newPage, Rows(0, offset));
  return geometry_.PageToScreen(band_);
}

Rect ScrollPainter::PaintWave(const Frame& newPage, int offset) {
  const int from = std::exchange(revealed_, offset);
  // The last bar needs no erasing: with a width of 3, going from 10 to 11 copies row 10 and paints
  // the bar over rows 11 to 13.
  const int barBottom = std::min(offset + lineWidth_, ScrollHeight());
  Copy(Rows(from, offset), newPage, Rows(from, offset));
  PaintBar(Rows(offset, barBottom));
  return geometry_.PageToScreen(Rows(from, barBottom));
}

// A row is fresh when the wave has just passed it, and fades until the wave comes round again.
Rect ScrollPainter::FadeScrollBand(const Frame& oldPage, const Frame& newPage, int offset) {
  Frame background({1, 1}, picture_->Format());
  Canvas(background).Fill(background.Bounds(), look_[ColourRole::Background]);
  const int height = ScrollHeight();
  for (int row = 0; row < height; ++row) {
    // With 100 rows and an offset of 30, row 29 has age 0 and row 0 has 29, while row 30, still of
    // the old page, has 99 and is almost gone.
    const int age = (offset - 1 - row + height) % height;
    CopyFadedRow(*picture_, row < offset ? newPage : oldPage, band_.top + row, background,
                 age * kFullyFaded / height);
  }
  return {0, band_.top, picture_->Width(), band_.bottom};
}

}  // namespace folivo
