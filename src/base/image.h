#pragma once

#include <span>
#include <vector>

#include "base/colour.h"
#include "base/geometry.h"

namespace folivo {

// A decoded picture, icon or background: 0xAARRGGBB pixels, not premultiplied, top row first.
// The pictures of a book are opaque.
class Image {
 public:
  Image() = default;
  explicit Image(Size size) : size_(size), pixels_(static_cast<size_t>(size.width) * size.height) {}

  static constexpr uint8_t kOpaqueAlpha = 0xFF;

  [[nodiscard]] static constexpr uint32_t Pixel(uint8_t red, uint8_t green, uint8_t blue,
                                                uint8_t alpha = kOpaqueAlpha) {
    return static_cast<uint32_t>(alpha) << 24 | red << 16 | green << 8 | blue;
  }
  [[nodiscard]] static constexpr uint8_t AlphaOf(uint32_t pixel) { return pixel >> 24; }
  [[nodiscard]] static constexpr uint32_t Pixel(Colour colour) {
    return Pixel(colour.Red(), colour.Green(), colour.Blue());
  }

  [[nodiscard]] bool IsEmpty() const { return pixels_.empty(); }
  [[nodiscard]] Size GetSize() const { return size_; }
  [[nodiscard]] int Width() const { return size_.width; }
  [[nodiscard]] int Height() const { return size_.height; }

  [[nodiscard]] std::span<uint32_t> Pixels() { return pixels_; }
  [[nodiscard]] std::span<const uint32_t> Pixels() const { return pixels_; }
  [[nodiscard]] std::span<uint32_t> Row(int y) { return Pixels().subspan(RowStart(y), size_.width); }
  [[nodiscard]] std::span<const uint32_t> Row(int y) const {
    return Pixels().subspan(RowStart(y), size_.width);
  }

  bool operator==(const Image&) const = default;

 private:
  [[nodiscard]] size_t RowStart(int y) const { return static_cast<size_t>(y) * size_.width; }

  Size size_;
  std::vector<uint32_t> pixels_;
};

}  // namespace folivo
