#pragma once

#include <string>

#include "base/bytes.h"
#include "base/image.h"

namespace folivo {

// Each pixel tells where it is: red is 8 times x and green 8 times y.
[[nodiscard]] Image GradientImage(Size size);

enum class Interlace { Off, On };

[[nodiscard]] Bytes BuildPng(const Image& image = GradientImage({3, 2}),
                             Interlace interlace = Interlace::Off);
[[nodiscard]] Bytes BuildJpeg(const Image& image = GradientImage({3, 2}));
// For at most 256 colours.
[[nodiscard]] Bytes BuildGif(const Image& image = GradientImage({3, 2}),
                             Interlace interlace = Interlace::Off);
// 24 bits a pixel, bottom row first.
[[nodiscard]] Bytes BuildBmp(const Image& image = GradientImage({3, 2}));

[[nodiscard]] std::string Base64(ByteView bytes);
[[nodiscard]] std::string HexDigits(ByteView bytes);

}  // namespace folivo
