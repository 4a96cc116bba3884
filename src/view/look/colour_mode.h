/*
 * Recolours one colour or a whole set for a display mode, inverting first and then reducing to
 * grey.
 */
#pragma once

#include "state/display_block.h"
#include "state/profile_record.h"

namespace folivo {

[[nodiscard]] constexpr bool IsInverted(ColourMode mode) {
  return mode == ColourMode::Inverted || mode == ColourMode::InvertedGrey;
}

[[nodiscard]] Colour TransformColour(Colour colour, ColourMode mode);
[[nodiscard]] ColourSet TransformColours(ColourSet set, ColourMode mode);

}  // namespace folivo
