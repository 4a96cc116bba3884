#pragma once

#include "base/geometry.h"

namespace folivo {

// From 1 for the smallest screens to 5 for the largest.
[[nodiscard]] constexpr int ScreenClassOf(Size screen) {
  const int shortSide = std::min(screen.width, screen.height);
  if (shortSide < 240) return 1;
  if (shortSide == 240) return 2;
  if (screen == Size{320, 320}) return 3;
  return shortSide >= 640 ? 5 : 4;
}

}  // namespace folivo
