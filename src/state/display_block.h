#pragma once

#include <array>

#include "base/bit_field.h"

namespace folivo {

enum class TitleKind { FileName, Author, Title, Chapter };
enum class ProgressPlace { Bottom, Right, InStatusLine };
enum class ColourMode { Normal, Grey, Inverted, InvertedGrey };

// In tenths of a degree.
enum class Rotation : int32_t { None = 0, By90 = 900, By180 = 1800, By270 = 2700 };

struct StatusItems : BitWord {
  static constexpr BitField time{0}, battery{1}, percent{2}, pages{3}, autoscrollPeriod{4}, title{5};
  static constexpr BitField batteryMark{6}, bookmarkTicks{7}, contentsTicks{8};  // on the progress line
  static constexpr BitField timeAtLeft{9}, batteryAtLeft{10}, percentAtLeft{11}, pagesAtLeft{12};
  static constexpr BitField autoscrollPeriodAtLeft{13}, profileNumber{15}, profileNumberAtLeft{16};
  static constexpr BitField titleKind{17, 2};  // TitleKind
};

struct DisplayFlags : BitWord {
  static constexpr BitField progressThickness{0, 3}, justify{3}, fullScreen{4}, clearTypeOff{5};
  static constexpr BitField hyphenation{7}, verticalAlignment{8}, progressToEdge{9};
  static constexpr BitField progressPlace{10, 2};  // ProgressPlace
  static constexpr BitField menuOnTap{12}, zoomPictures{13};
  static constexpr BitField emptyLineHeight{14, 2};  // 50, 100, 125 or 150 %
  static constexpr BitField colourMode{16, 2};       // ColourMode
  static constexpr BitField profileColoursInDialogs{18};
  static constexpr BitField customIndent1{19, 3}, customIndent2{22, 3};  // 5 to 40 % in steps of 5
  static constexpr BitField headerContent{25, 3};
};

struct ProfileWord : BitWord {
  static constexpr BitField currentProfile{12, 4}, firstLineIndent{16, 4}, pageEffect{20, 2};
};

// Whether something is shown: [0] in a window, [1] in full screen.
using ShownPair = std::array<uint32_t, 2>;

// The settings, besides the profile, that decide how a page looks. The view keeps a copy and lays
// the page out again when it differs.
struct DisplayBlock {
  StatusItems statusItems;
  DisplayFlags displayFlags;
  ShownPair statusLineShown{};
  ShownPair progressLineShown{};
  ShownPair headerShown{};
  std::array<uint32_t, 2> reservedShown{};
  Rotation rotation = Rotation::None;
  ProfileWord profileWord;
  int32_t normalWeight = 0;  // in hundreds
  int32_t boldWeight = 0;
  std::array<uint32_t, 32> reservedDisplay{};

  // The half of a pair that holds now.
  [[nodiscard]] uint32_t& Shown(ShownPair& pair) const {
    return pair[displayFlags.Get(DisplayFlags::fullScreen)];
  }
  [[nodiscard]] bool IsShown(const ShownPair& pair) const {
    return pair[displayFlags.Get(DisplayFlags::fullScreen)] != 0;
  }

  bool operator==(const DisplayBlock&) const = default;
};
static_assert(sizeof(DisplayBlock) == 184);

}  // namespace folivo
