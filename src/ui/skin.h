#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/image.h"
#include "base/text.h"

namespace folivo {

// A row of square icons. It is built into the program in several sizes, and the user can replace each
// of them with a skin: a BMP file of the same layout, in which magenta is transparent.
struct IconStrip {
  std::string_view artwork;
  TextView skinName;  // the skin of the size 24 is SkinWM\<skinName>24.bmp in the program folder
  int cellCount;
};

[[nodiscard]] Text SkinFilePath(TextView programFolder, const IconStrip& strip, int size);

// Nothing for a file that is missing, damaged or compressed.
[[nodiscard]] std::optional<Image> LoadSkinBitmap(TextView path);

// The cells of the skin, or of the built-in strip when there is no skin with the right layout. The size
// must be one that the strip is drawn in.
[[nodiscard]] std::vector<Image> LoadIcons(TextView programFolder, const IconStrip& strip, int size);

}  // namespace folivo
