#pragma once

#include "base/bytes.h"
#include "base/colour.h"
#include "base/geometry.h"

namespace folivo {

// A pixel is a native integer of 8, 16 or 32 bits with red in its highest channel. The top byte of
// a 32-bit pixel is 0xFF.
enum class PixelFormat { Grey8, Rgb555, Rgb565, Rgb888 };

[[nodiscard]] constexpr int BytesPerPixel(PixelFormat format) {
  return format == PixelFormat::Grey8 ? 1 : format == PixelFormat::Rgb888 ? 4 : 2;
}

// An off-screen picture, top row first, that a Canvas draws into. Copying one copies its pixels.
class Frame {
 public:
  Frame() = default;
  Frame(Size size, PixelFormat format);

  [[nodiscard]] bool IsEmpty() const { return pixels_.empty(); }
  [[nodiscard]] Size GetSize() const { return size_; }
  [[nodiscard]] int Width() const { return size_.width; }
  [[nodiscard]] int Height() const { return size_.height; }
  [[nodiscard]] Rect Bounds() const { return Rect::At({}, size_); }
  [[nodiscard]] PixelFormat Format() const { return format_; }

  // Bytes from one row to the next: a multiple of four.
  [[nodiscard]] size_t Stride() const { return stride_; }
  [[nodiscard]] ByteView Pixels() const { return pixels_; }

  // The point lies inside the frame.
  [[nodiscard]] uint8_t* Address(Point point) { return pixels_.data() + Offset(point); }
  [[nodiscard]] const uint8_t* Address(Point point) const { return pixels_.data() + Offset(point); }
  [[nodiscard]] Colour ColourAt(Point point) const;

  bool operator==(const Frame&) const = default;

 private:
  [[nodiscard]] size_t Offset(Point point) const {
    return point.y * stride_ + static_cast<size_t>(point.x) * BytesPerPixel(format_);
  }

  Size size_;
  PixelFormat format_ = PixelFormat::Rgb888;
  size_t stride_ = 0;
  Bytes pixels_;
};

}  // namespace folivo
