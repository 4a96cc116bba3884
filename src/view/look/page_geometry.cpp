/*
 * Divides the window into status line, progress line, header and text, and maps points and
 * rectangles between the rotated screen and the upright page. ComputeGeometry works from the
 * outside in: the status line comes first, the progress line is placed against it, and the text
 * gets what margins and header leave. Later steps read rectangles that earlier ones have filled,
 * so their order matters.
 */
#include "view/look/page_geometry.h"

#include <utility>

namespace folivo {
namespace {

constexpr int kHeaderPadding = 4;
constexpr int kLeastTextExtent = 16;

bool IsSideways(Rotation rotation) { return rotation == Rotation::By90 || rotation == Rotation::By270; }

ProgressPlace PlaceOfProgress(const DisplayBlock& display) {
  const auto place = display.displayFlags.Get<ProgressPlace>(DisplayFlags::progressPlace);
  if (place == ProgressPlace::Right) return place;
  // A place inside the status line counts only while that line is shown; otherwise the progress
  // line falls back to the bottom.
  const bool inStatusLine = place == ProgressPlace::InStatusLine && display.IsShown(display.statusLineShown);
  return inStatusLine ? place : ProgressPlace::Bottom;
}

Rect ProgressRect(const PageGeometry& geometry, const DisplayBlock& display) {
  const int breadth = display.displayFlags.Get(DisplayFlags::progressThickness) + 1;
  const bool toEdge = display.displayFlags.Get<bool>(DisplayFlags::progressToEdge);
  const Rect& status = geometry.status;
  if (geometry.progressPlace == ProgressPlace::Right) {
    const int right = geometry.page.right - (toEdge ? 0 : 1);
    return {right - breadth, 0, right, status.top};
  }
  if (geometry.progressPlace == ProgressPlace::InStatusLine) {
    // Centred in the height of the status line: with a height of 20 and a breadth of 4 the bar
    // ends 8 above the bottom and leaves 8 above itself. A bar thicker than the line sits on its
    // bottom.
    const int bottom = status.bottom - (toEdge ? 0 : std::max(status.Height() - breadth, 0) / 2);
    return {0, bottom - breadth, 0, bottom};
  }
  // The gap of one pixel is kept only from the page's own edge, not from a status line below.
  const int bottom = status.top - (toEdge || !status.IsEmpty() ? 0 : 1);
  return {0, bottom - breadth, geometry.page.right, bottom};
}

// The page less its status and progress lines.
Rect FreeRoom(const PageGeometry& geometry) {
  Rect room{0, 0, geometry.page.right, geometry.status.top};
  if (geometry.progress.IsEmpty()) return room;
  if (geometry.progressPlace == ProgressPlace::Right)
    room.right = geometry.progress.left;
  else
    room.bottom = geometry.progress.top;
  return room;
}

// Percentages are taken of the whole page, not of the room left in it. With two columns the left
// margin serves on both sides.
Rect InsideMargins(const Rect& room, const Rect& page, const ProfileRecord& profile) {
  const bool twoColumns = profile.flags.Get<bool>(ProfileFlags::twoColumns);
  const Margins margins = profile.margins;
  return {room.left + MarginOf(margins, Margins::left, page.Width()),
          room.top + MarginOf(margins, Margins::top, page.Height()),
          room.right - MarginOf(margins, twoColumns ? Margins::left : Margins::right, page.Width()),
          room.bottom - MarginOf(margins, Margins::bottom, page.Height())};
}

// Margins that would leave no room for text give way, evenly as far as the page allows.
void KeepRoom(int& low, int& high, int pageExtent) {
  const int least = std::min(kLeastTextExtent, pageExtent);
  if (high - low >= least) return;
  // The middle stays where it was unless that would cross the page's edge: 50 to 54 on a page of
  // 100 becomes 44 to 60.
  low = std::clamp((low + high - least) / 2, 0, pageExtent - least);
  high = low + least;
}

}  // namespace

int MarginOf(Margins margins, const Margins::Side& side, int extent) {
  const int value = margins.Get(side.value);
  return margins.Get<bool>(side.percent) ? value * extent / 100 : value;
}

PageGeometry ComputeGeometry(const GeometryInput& input) {
  const DisplayBlock& display = input.display;
  Size size = input.window;
  // From here on all sizes are those of the upright page.
  if (IsSideways(display.rotation)) std::swap(size.width, size.height);

  PageGeometry geometry{.rotation = display.rotation, .page = Rect::At({}, size)};
  const int statusHeight = display.IsShown(display.statusLineShown) ? input.statusFontHeight + 1 : 0;
  geometry.status = {0, size.height - statusHeight, size.width, size.height};
  geometry.progressPlace = PlaceOfProgress(display);
  if (display.IsShown(display.progressLineShown)) geometry.progress = ProgressRect(geometry, display);

  Rect& text = geometry.text;
  text = InsideMargins(FreeRoom(geometry), geometry.page, input.profile);
  KeepRoom(text.left, text.right, size.width);
  if (display.IsShown(display.headerShown)) {
    geometry.header = {text.left, text.top, text.right, text.top + input.statusFontHeight + kHeaderPadding};
    text.top = geometry.header.bottom;
  }
  // Done after the header has taken its height, since that may use up the room the text needs.
  KeepRoom(text.top, text.bottom, size.height);

  if (!input.framed) {
    geometry.status.left = text.left;
    geometry.status.right = text.right;
  }
  return geometry;
}

// On a page 100 wide turned by 90 degrees, the screen's point (0, 0) is the page's (99, 0), its
// upper right corner.
Point PageGeometry::ScreenToPage(Point point) const {
  const Point last{page.right - 1, page.bottom - 1};
  switch (rotation) {
    case Rotation::By90:
      return {last.x - point.y, point.x};
    case Rotation::By180:
      return {last.x - point.x, last.y - point.y};
    case Rotation::By270:
      return {point.y, last.y - point.x};
    default:
      return point;
  }
}

// Right and bottom lie one past the area, so edges are mirrored at the page's full extent, not at
// its last pixel. On a page of 100 by 200 turned by 90 degrees, {0, 0, 10, 20} becomes {0, 90, 20,
// 100}.
Rect PageGeometry::PageToScreen(const Rect& area) const {
  const Rect mirrored{page.right - area.right, page.bottom - area.bottom, page.right - area.left,
                      page.bottom - area.top};
  switch (rotation) {
    case Rotation::By90:
      return {area.top, mirrored.left, area.bottom, mirrored.right};
    case Rotation::By180:
      return mirrored;
    case Rotation::By270:
      return {mirrored.top, area.left, mirrored.bottom, area.right};
    default:
      return area;
  }
}

}  // namespace folivo
