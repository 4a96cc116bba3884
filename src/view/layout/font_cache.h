#pragma once

#include <memory>
#include <vector>

#include "document/book_parser.h"
#include "platform/fonts.h"
#include "view/layout/layout_settings.h"

namespace folivo {

[[nodiscard]] Turn TurnOf(Rotation rotation);

struct StyleFont {
  std::shared_ptr<const Font> font;
  int height = 0;
  int descent = 0;
  int spaceWidth = 0;
  int italicOverhang = 0;  // room to leave after a run; 0 for an upright font
};

// The fonts of the current profile, each made when it is first needed. For one thread at a time,
// except that StatusFont shares nothing with the others.
//
// With the smoothing correction the fonts arrange their subpixels for the rotation, so text drawn
// into the page's frame is right once that frame is turned.
class FontCache {
 public:
  explicit FontCache(Fonts& fonts) : fonts_(fonts) {}

  // Before any font is asked for, and whenever the settings may have changed. Keeps the fonts that
  // the change leaves as they were.
  void Configure(const LayoutSettings& settings);

  // Colour, shadow and link make no difference. The result lasts until another style is asked for.
  [[nodiscard]] const StyleFont& SelectStyleFont(StyleWord style);
  [[nodiscard]] const StyleFont& BodyFont();
  [[nodiscard]] const Font& StatusFont();  // also of the running header
  [[nodiscard]] const Font& ClockFont();
  [[nodiscard]] const Font& MenuFont();  // the system font in bold

  // Of the body text, with the profile's line spacing; at least 1.
  [[nodiscard]] int LineHeight();
};

}  // namespace folivo
