#pragma once

#include <optional>

#include "base/geometry.h"
#include "state/key_binding.h"

// `area` is the page above its status line.
namespace folivo {

// Zones count across, then down, in three rows of one to three columns.
[[nodiscard]] TapCode ZoneAt(Point point, Size area, int columns);

// A stroke is longer than half the area and strays less than half the area sideways.
[[nodiscard]] std::optional<TapCode> StrokeBetween(Point from, Point to, Size area);

}  // namespace folivo
