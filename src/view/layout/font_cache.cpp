/*
 * Makes fonts on demand from the profile's slots and display settings and keeps them until a
 * setting they depend on changes. Configure stores those settings and drops the fonts that no
 * longer match, so references handed out earlier may end there. Body, status, clock and menu fonts
 * have a place each, while other styles share a short list ordered by last use.
 */
#include "view/layout/font_cache.h"

#include <algorithm>
#include <utility>

namespace folivo {
namespace {

// Enough for the styles of a busy page, so that turning it renders no glyph twice.
constexpr size_t kRecentFonts = 16;
constexpr int kFirstDenseScreenClass = 4;
constexpr int kWeightUnit = 100;

// The part of a style that chooses its font. Raised and lowered text share one.
constexpr StyleWord FontKey(StyleWord style) {
  if (style.Get(StyleWord::superscript)) style.Set(StyleWord::subscript, true);
  // The font is created from this key and not from the full style, so any field that creation
  // reads must be kept here. The superscript bit is dropped once it has been turned into
  // subscript.
  style.bits &= StyleWord::font.Mask() | StyleWord::italicMode.Mask() | StyleWord::boldMode.Mask() |
                StyleWord::sizeStep.Mask() | StyleWord::italicInverted.Mask() |
                StyleWord::boldInverted.Mask() | StyleWord::subscript.Mask() | StyleWord::strike.Mask() |
                StyleWord::underline.Mask() | StyleWord::baseText.Mask();
  return style;
}

constexpr FontRole TextFontRole(int choice) {
  // A choice beyond the user fonts falls back to the main font.
  return choice <= static_cast<int>(FontRole::User4) ? static_cast<FontRole>(choice) : FontRole::Main;
}

constexpr bool Apply(EmphasisMode mode, bool ofMainFont) {
  if (mode == EmphasisMode::AsText) return ofMainFont;
  return mode == EmphasisMode::Inverted ? !ofMainFont : mode == EmphasisMode::Always;
}

// Emphasis is judged against the main font, even when the style selects another one. The template
// serves both the style of a character and that of the clock.
template <typename Style>
constexpr bool IsBold(Style style, FontMetricsWord main) {
  return Apply(style.template Get<EmphasisMode>(Style::boldMode), main.Get<bool>(FontMetricsWord::bold));
}

template <typename Style>
constexpr bool IsItalic(Style style, FontMetricsWord main) {
  return Apply(style.template Get<EmphasisMode>(Style::italicMode), main.Get<bool>(FontMetricsWord::italic));
}

}  // namespace

Turn TurnOf(Rotation rotation) {
  switch (rotation) {
    case Rotation::By90:
      return Turn::Quarter;
    case Rotation::By180:
      return Turn::Half;
    case Rotation::By270:
      return Turn::ThreeQuarters;
    case Rotation::None:
      break;
  }
  return Turn::None;
}

void FontCache::Configure(const LayoutSettings& settings) {
  const ProfileFlags flags = settings.profile.flags;
  const Choices choices{
      .slots = settings.profile.fonts,
      .normalWeight = settings.display.normalWeight * kWeightUnit,
      .boldWeight = settings.display.boldWeight * kWeightUnit,
      .sizeStepPixels = settings.screenClass >= kFirstDenseScreenClass ? 2 : 1,
      .smoothing = flags.Get(ProfileFlags::clearType) ? Smoothing::ClearType : Smoothing::Standard,
      .turn = flags.Get(ProfileFlags::smoothingCorrection) ? TurnOf(settings.display.rotation) : Turn::None};
  // The new choices are stored and compared with the old ones in one step. A setting that affects
  // these fonts has to be part of the choices, or a change to it would leave old fonts in use.
  if (std::exchange(choices_, choices) != choices) {
    body_.reset();
    recent_.clear();
    status_ = clock_ = menu_ = nullptr;
  }

  // The shorter side stays the same when width and height change places, so turning the window
  // does not by itself discard the clock font.
  const int clockRoom = std::min(settings.window.width, settings.window.height);
  if (clockRoom != clockRoom_ || settings.clockStyle != clockStyle_) clock_ = nullptr;
  clockRoom_ = clockRoom;
  clockStyle_ = settings.clockStyle;
}

FontDescription FontCache::Describe(FontRole role, bool bold, bool italic) const {
  return {.face = Text(SlotOf(role).face.View()),
          .size = SlotOf(role).metrics.Get(FontMetricsWord::size),
          .weight = bold ? choices_.boldWeight : choices_.normalWeight,
          .italic = italic,
          .smoothing = choices_.smoothing,
          .turn = choices_.turn};
}

StyleFont FontCache::CreateStyleFont(StyleWord style) const {
  const FontRole role = TextFontRole(style.Get(StyleWord::font));
  const FontMetricsWord main = SlotOf(FontRole::Main).metrics;
  const FontMetricsWord own = SlotOf(role).metrics;
  // The comparison flips the result when the inverted flag is set: a bold style with that flag
  // comes out in normal weight.
  FontDescription description =
      Describe(role, IsBold(style, main) != style.Get<bool>(StyleWord::boldInverted),
               IsItalic(style, main) != style.Get<bool>(StyleWord::italicInverted));
  // The reduction comes before the size step, so the step is not scaled: size 20 becomes 14, and
  // one step up with 2 pixels a step makes it 16.
  if (style.Get(StyleWord::subscript)) description.size = description.size * 7 / 10;
  // Zero means that no step is set. Other values carry a bias, so a step equal to the bias leaves
  // the size alone and lower ones shrink it.
  if (const int step = style.Get(StyleWord::sizeStep)) {
    description.size += (step - TextStyleWord::kSizeStepBias) * choices_.sizeStepPixels;
  }
  description.size = std::max(description.size, 1);
  description.underline = style.Get<bool>(StyleWord::underline);
  description.strikeOut = style.Get<bool>(StyleWord::strike);

  const auto font = fonts_.CreateWidened(description, own.Get(FontMetricsWord::width));
  const FontMetrics& metrics = font->Metrics();
  // Body text in italics always gets the overhang, other styles only if their font's slot asks for
  // the correction. A height of 24 gives 4.
  const bool overhangs =
      description.italic && (style == kBodyTextStyle || own.Get(FontMetricsWord::italicCorrection));
  return {.font = font,
          .height = metrics.height,
          .descent = metrics.descent,
          .spaceWidth = std::max(font->Width(u" "), 1),
          .italicOverhang = overhangs ? metrics.height / 6 : 0};
}

const StyleFont& FontCache::SelectStyleFont(StyleWord style) {
  const StyleWord key = FontKey(style);
  // The body font stays outside the list, so other styles can never push it out.
  if (key == kBodyTextStyle) return BodyFont();
  auto found = std::ranges::find(recent_, key.bits, &CachedFont::key);
  if (found == recent_.end()) {
    // The last entry is the one unused for longest, and it makes way before the new font is added.
    if (recent_.size() == kRecentFonts) recent_.pop_back();
    found = recent_.insert(recent_.end(), {key.bits, CreateStyleFont(key)});
  }
  // This moves the entry to the front and keeps the order of the rest. Entries change places in
  // the vector, so an earlier reference may then show another style's font.
  std::rotate(recent_.begin(), found, found + 1);
  return recent_.front().font;
}

const StyleFont& FontCache::BodyFont() {
  if (!body_) body_ = CreateStyleFont(kBodyTextStyle);
  return *body_;
}

const Font& FontCache::StatusFont() {
  if (!status_) {
    // Weight and slant come from the status slot itself and not from the main font, unlike those
    // of the text.
    const FontMetricsWord own = SlotOf(FontRole::Status).metrics;
    status_ = fonts_.CreateWidened(Describe(FontRole::Status, own.Get<bool>(FontMetricsWord::bold),
                                            own.Get<bool>(FontMetricsWord::italic)),
                                   own.Get(FontMetricsWord::width));
  }
  return *status_;
}

const Font& FontCache::ClockFont() {
  if (!clock_) {
    const FontMetricsWord main = SlotOf(FontRole::Main).metrics;
    FontDescription description = Describe(TextFontRole(clockStyle_.Get(TextStyleWord::font)),
                                           IsBold(clockStyle_, main), IsItalic(clockStyle_, main));
    // The size follows the window and not the slot: a shorter side of 600 gives an average width
    // of 100 and a height of 500.
    description.averageWidth = clockRoom_ / 6;
    description.size = description.averageWidth * 5;
    description.sizeIsHeight = true;
    clock_ = fonts_.Create(description);
  }
  return *clock_;
}

const Font& FontCache::MenuFont() {
  if (!menu_) {
    // Only smoothing and turn are taken from the profile; the face and size remain those of the
    // system font.
    FontDescription description = fonts_.SystemFont();
    description.weight = kBoldWeight;
    description.smoothing = choices_.smoothing;
    description.turn = choices_.turn;
    menu_ = fonts_.Create(description);
  }
  return *menu_;
}

int FontCache::LineHeight() {
  // A negative line spacing can outweigh the font's height, hence the lower limit.
  return std::max(BodyFont().height + SlotOf(FontRole::Main).metrics.Get(FontMetricsWord::lineSpacing), 1);
}

}  // namespace folivo
