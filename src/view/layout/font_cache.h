#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "document/document_codes.h"
#include "platform/fonts.h"
#include "view/layout/layout_settings.h"

namespace folivo {

[[nodiscard]] Turn TurnOf(Rotation rotation);

struct StyleFont {
  std::shared_ptr<const Font> font;
  int height = 0;
  int descent = 0;
  int spaceWidth = 0;
  int italicOverhang = 0;  // the most room to leave after a run; 0 for an upright font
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

 private:
  // All that the fonts of the text depend on.
  struct Choices {
    std::array<FontSlot, kFontRoleCount> slots;
    int normalWeight = 0;
    int boldWeight = 0;
    int sizeStepPixels = 1;
    Smoothing smoothing{};
    Turn turn{};

    bool operator==(const Choices&) const = default;
  };
  struct CachedFont {
    uint32_t key;
    StyleFont font;
  };

  [[nodiscard]] const FontSlot& SlotOf(FontRole role) const {
    return choices_.slots[static_cast<size_t>(role)];
  }
  [[nodiscard]] FontDescription Describe(FontRole role, bool bold, bool italic) const;
  [[nodiscard]] StyleFont CreateStyleFont(StyleWord style) const;

  Fonts& fonts_;
  Choices choices_;
  TextStyleWord clockStyle_;
  int clockRoom_ = 0;  // the window's shorter side

  std::optional<StyleFont> body_;
  std::vector<CachedFont> recent_;  // the most recently used first
  std::shared_ptr<const Font> status_;
  std::shared_ptr<const Font> clock_;
  std::shared_ptr<const Font> menu_;
};

}  // namespace folivo
