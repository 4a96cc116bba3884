#pragma once

#include <optional>

#include "base/bytes.h"
#include "base/image.h"
#include "base/text.h"

namespace folivo {

enum class PictureKind { Jpeg = 1, Png, Bmp, Gif };

// By the first bytes.
[[nodiscard]] std::optional<PictureKind> PictureKindOf(ByteView bytes);

// The usual extension, with its dot, and whether a name ends in one of the kind's.
[[nodiscard]] TextView ExtensionOf(PictureKind kind);
[[nodiscard]] bool HasExtensionOf(PictureKind kind, TextView name);

// Transparency is blended into the background. A picture that is damaged, cut short or absurdly
// large gives nothing, but for a JPEG cut short within its pixels, which shows what arrived.
[[nodiscard]] std::optional<Image> DecodePicture(ByteView bytes, Colour background = kWhite);

[[nodiscard]] std::optional<Image> DecodeJpeg(ByteView bytes);
[[nodiscard]] std::optional<Image> DecodePng(ByteView bytes, Colour background);
[[nodiscard]] std::optional<Image> DecodeBmp(ByteView bytes);
[[nodiscard]] std::optional<Image> DecodeGif(ByteView bytes);

// Checked before any memory is given to a picture.
[[nodiscard]] constexpr bool IsSanePictureSize(int64_t width, int64_t height) {
  constexpr int64_t kMaxSide = 32767;
  constexpr int64_t kMaxPixels = 25'000'000;
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

}  // namespace folivo
