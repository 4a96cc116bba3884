/*
 * Translates a tap's place or a stroke's direction into a tap code, using only the points and the
 * size of the area.
 */
#include "view/pen/tap_codes.h"

#include <cstdlib>

namespace folivo {
namespace {

constexpr int kZoneRows = 3;

// An edge belongs to the band before it, and points outside fall into the nearest band: for 300 in
// 3 bands, 100 gives 0, 101 gives 1 and 900 gives 2.
int BandAt(int coordinate, int extent, int bands) {
  int band = 0;
  while (band + 1 < bands && coordinate > (band + 1) * extent / bands) ++band;
  return band;
}

}  // namespace

TapCode ZoneAt(Point point, Size area, int columns) {
  const int zone = columns * BandAt(point.y, area.height, kZoneRows) + BandAt(point.x, area.width, columns);
  return static_cast<TapCode>(static_cast<int>(TapCode::Zone1) + zone);
}

std::optional<TapCode> StrokeBetween(Point from, Point to, Size area) {
  // Both are what exceeds half the area. In 600 by 800, a stroke of 350 across and 100 down gives
  // 50 and -300, so it goes sideways.
  const int across = std::abs(to.x - from.x) - area.width / 2;
  const int along = std::abs(to.y - from.y) - area.height / 2;
  if (along > 0 && across < 0) return to.y > from.y ? TapCode::StrokeDown : TapCode::StrokeUp;
  if (across > 0 && along < 0) return to.x > from.x ? TapCode::StrokeRight : TapCode::StrokeLeft;
  return std::nullopt;
}

}  // namespace folivo
