#pragma once

#include <string_view>

#include "base/image.h"

namespace folivo {

// The pictures that are built into the program, by the names of their sources in data/artwork.
// data/CMakeLists.txt lists the heights that each is drawn in.
struct Artwork {
  static constexpr std::string_view ProgramIcon = "program_icon";                // square, 16 to 256
  static constexpr std::string_view StartLogo = "start_logo";                    // 150 x 32 and 300 x 64
  static constexpr std::string_view PicturePlaceholder = "picture_placeholder";  // 16 x 16
};

// The picture in the least of its heights that reaches the given one, else in its greatest. It has
// an alpha channel. Each call unpacks it anew.
[[nodiscard]] Image LoadArtwork(std::string_view name, int height);

}  // namespace folivo
