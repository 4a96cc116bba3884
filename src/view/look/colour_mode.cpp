#include "view/look/colour_mode.h"

#include <algorithm>

namespace folivo {
namespace {

// The weights add up to more than one, which keeps light colours light.
Colour Grey(Colour colour) {
  const int sum = colour.Green() * 630 / 1000 + colour.Blue() * 321 / 1000 + colour.Red() * 122 / 1000;
  const auto level = static_cast<uint8_t>(std::min(sum, 255));
  return Colour::FromRgb(level, level, level);
}

}  // namespace

Colour TransformColour(Colour colour, ColourMode mode) {
  if (IsInverted(mode)) colour.bgr = ~colour.bgr & kWhite.bgr;
  return mode == ColourMode::Grey || mode == ColourMode::InvertedGrey ? Grey(colour) : colour;
}

ColourSet TransformColours(ColourSet set, ColourMode mode) {
  for (Colour& colour : set.colours) colour = TransformColour(colour, mode);
  return set;
}

}  // namespace folivo
