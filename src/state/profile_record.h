#pragma once

#include <array>

#include "base/bit_field.h"
#include "base/colour.h"
#include "base/fixed_text.h"

namespace folivo {

// In the place of the name of a background or a hyphenation dictionary.
inline constexpr std::u16string_view kNoFile = u"NONE";

struct FontMetricsWord : BitWord {
  static constexpr BitField size{0, 8};
  static constexpr SignedBitField lineSpacing{8, 6}, width{14, 4};
  static constexpr BitField bold{18}, italic{19}, italicCorrection{20};
};

struct FontSlot {
  static constexpr int kMinSize = 7, kMaxSize = 70;
  static constexpr int kMaxLineSpacing = 12, kMaxWidth = 3;  // either way from zero
  static constexpr int kDefaultLineSpacing = -1;

  FontMetricsWord metrics;
  FixedText<32> face;
  uint32_t reserved = 0;

  bool operator==(const FontSlot&) const = default;
};
static_assert(sizeof(FontSlot) == 72);

// The order of ProfileRecord::fonts. The status font also serves the running header.
enum class FontRole { Main, Monospace, User1, User2, User3, User4, Dialog, Status };
inline constexpr int kFontRoleCount = 8;

struct ProfileFlags : BitWord {
  static constexpr BitField clockUnderText{0}, twoColumns{1}, clearType{2}, smoothingCorrection{4, 2};
  static constexpr BitField pngTransparency{6}, highlightFirstLetter{7}, firstLetterMode{10, 2};
  static constexpr BitField firstLineHeight{12, 2};  // at least 100, 130, 160 or 200 % of a line
};

struct Margins : BitWord {
  struct Side {
    SignedBitField value;
    BitField percent;  // the value is a percentage of the page, not pixels
  };
  static constexpr Side left{{0, 7}, {7}}, top{{8, 7}, {15}}, right{{16, 7}, {23}}, bottom{{24, 7}, {31}};
  static constexpr int kDefault = 2, kMax = 50, kMinVertical = -2;
};

// One of the eight looks of the page. Profile files hold this record too.
struct ProfileRecord {
  ProfileFlags flags;
  Margins margins;
  FixedText<32> backgroundName;  // a bitmap in the program folder; empty or "NONE" for none
  uint32_t reserved = 0;
  std::array<FontSlot, kFontRoleCount> fonts;

  [[nodiscard]] FontSlot& Font(FontRole role) { return fonts[static_cast<size_t>(role)]; }
  [[nodiscard]] const FontSlot& Font(FontRole role) const { return fonts[static_cast<size_t>(role)]; }

  bool operator==(const ProfileRecord&) const = default;
};
static_assert(sizeof(ProfileRecord) == 652);

enum class ColourRole {
  Text,
  Background,
  ClockUnderText,
  StatusLine,
  Titles,
  Links,
  RunningHeader,
  Selection,
  BookmarkTicks,
  ContentsTicks,
  ProgressLine,
  AutoscrollLine,
  Marker,
  User1,
  User2,
  User3,
  User4,
  User5,
  User6,
};
inline constexpr int kColourRoleCount = 19;

struct ColourSet {
  std::array<Colour, kColourRoleCount> colours;

  [[nodiscard]] Colour& operator[](ColourRole role) { return colours[static_cast<size_t>(role)]; }
  [[nodiscard]] Colour operator[](ColourRole role) const { return colours[static_cast<size_t>(role)]; }

  bool operator==(const ColourSet&) const = default;
};
static_assert(sizeof(ColourSet) == 76);

}  // namespace folivo
