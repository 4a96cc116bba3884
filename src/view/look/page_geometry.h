#pragma once

#include "base/geometry.h"
#include "state/display_block.h"
#include "state/profile_record.h"

namespace folivo {

// Where the parts of a page lie. The page is upright whatever the rotation, and every rectangle is
// in its coordinates. A part that is not shown has an empty rectangle.
struct PageGeometry {
  Rotation rotation = Rotation::None;
  Rect page;
  Rect text;  // never empty
  Rect header;
  Rect status;    // its top is the page's bottom when it is not shown
  Rect progress;  // inside the status line only top and bottom hold, for its items decide the rest
  ProgressPlace progressPlace = ProgressPlace::Bottom;

  [[nodiscard]] Point ScreenToPage(Point point) const;
  [[nodiscard]] Rect PageToScreen(const Rect& area) const;
};

struct GeometryInput {
  Size window;
  const DisplayBlock& display;
  const ProfileRecord& profile;
  int statusFontHeight = 0;
  bool framed = false;  // the background is a frame, which has a strip for the status line
};

[[nodiscard]] PageGeometry ComputeGeometry(const GeometryInput& input);

// In pixels; a margin given in percent is taken of `extent`.
[[nodiscard]] int MarginOf(Margins margins, const Margins::Side& side, int extent);

}  // namespace folivo
