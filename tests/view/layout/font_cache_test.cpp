#include "view/layout/font_cache.h"

#include <gtest/gtest.h>

#include "state/settings_defaults.h"
#include "support/fixed_fonts.h"

namespace folivo {
namespace {

class FontCacheTest : public ::testing::Test {
 protected:
  // The expected sizes start from this 20: a superscript gets 14, and size step 1 gets 18.
  FontCacheTest() { settings.CopyFrom(DefaultSettings({u"Main", 20})); }

  static const FontDescription& Described(const Font& font) {
    return dynamic_cast<const FixedFont&>(font).description;
  }
  std::shared_ptr<const Font> FontOf(StyleWord style) {
    cache.Configure(settings);
    return cache.SelectStyleFont(style).font;
  }
  FontDescription Of(StyleWord style) { return Described(*FontOf(style)); }
  FontMetricsWord& Main() { return settings.profile.Font(FontRole::Main).metrics; }

  LayoutSettings settings;
  FixedFonts fonts;
  FontCache cache{fonts};
};

TEST_F(FontCacheTest, StyleChoosesFaceSizeAndWidth) {
  EXPECT_EQ(Of(With(StyleWord{}, StyleWord::font, FontRole::Monospace)).face, u"Courier");
  EXPECT_EQ(Of(With(StyleWord{}, StyleWord::font, 7)).face, u"Main");
  EXPECT_EQ(Of(With(kBodyTextStyle, StyleWord::superscript, true)).size, 14);
  EXPECT_EQ(Of(With(kBodyTextStyle, StyleWord::sizeStep, 1)).size, 18);
  settings.screenClass = 4;
  EXPECT_EQ(Of(With(kBodyTextStyle, StyleWord::sizeStep, 7)).size, 28);

  Main().Set(FontMetricsWord::width, -3);
  // The widths fit half the size plus the correction: 20 / 2 - 3 is 7. For size 8 that would be 1,
  // and 2 is expected, so there is a lower limit.
  EXPECT_EQ(Of(kBodyTextStyle).averageWidth, 7);
  Main().Set(FontMetricsWord::size, 8);
  EXPECT_EQ(Of(kBodyTextStyle).averageWidth, 2);
}

TEST_F(FontCacheTest, EmphasisInvertsWhatTheModeMakesOfTheMainFont) {
  // The main font is italic but not bold, so each mode shows its effect on a set and on an unset
  // attribute.
  Main().Set(FontMetricsWord::italic, true);
  const struct {
    EmphasisMode mode;
    bool italic, bold;
  } cases[] = {{EmphasisMode::AsText, true, false},
               {EmphasisMode::Inverted, false, true},
               {EmphasisMode::Never, false, false},
               {EmphasisMode::Always, true, true}};
  for (const auto& c : cases) {
    for (const bool inverted : {false, true}) {
      StyleWord style = With(With(StyleWord{}, StyleWord::italicMode, c.mode), StyleWord::boldMode, c.mode);
      style = With(With(style, StyleWord::italicInverted, inverted), StyleWord::boldInverted, inverted);
      // The inverted flag flips what the mode has decided, even for Never and Always: Never with
      // the flag set gives italics.
      EXPECT_EQ(Of(style).italic, c.italic != inverted);
      EXPECT_EQ(Of(style).weight, c.bold != inverted ? kBoldWeight : kNormalWeight);
    }
  }
}

TEST_F(FontCacheTest, FontsAreSharedAndLastUntilTheirSettingsChange) {
  const auto raised = FontOf(With(kBodyTextStyle, StyleWord::superscript, true));
  const StyleWord lowered = With(With(kBodyTextStyle, StyleWord::subscript, true), StyleWord::colour, 3);
  // Raised and lowered text share one small font, and the colour plays no part in the choice.
  EXPECT_EQ(FontOf(lowered), raised);

  settings.display.rotation = Rotation::By90;
  // A new rotation alone doesn't empty the cache. Only the change of smoothing below does, and the
  // font made then is turned. Holding on to raised keeps the old font alive, so equal pointers do
  // mean the same font.
  EXPECT_EQ(FontOf(lowered), raised);
  settings.profile.flags.Set(ProfileFlags::smoothingCorrection, 1);
  EXPECT_EQ(Of(lowered).turn, Turn::Quarter);
}

TEST_F(FontCacheTest, ClockFollowsTheWindow) {
  for (const int side : {240, 480}) {
    settings.window = {1000, side};
    cache.Configure(settings);
    // The size follows the shorter side, not the width of 1000: 240 gives a size of 200 and a
    // width of 40, and 480 gives 400 and 80.
    EXPECT_EQ(Described(cache.ClockFont()).size, side / 6 * 5);
    EXPECT_EQ(Described(cache.ClockFont()).averageWidth, side / 6);
  }
}

}  // namespace
}  // namespace folivo
