/*
 * Lays out a frame's pixel buffer and reads single colours back from it.
 */
#include "platform/frame.h"

#include "platform/drawing/pixel_formats.h"

namespace folivo {

// Negative sizes become zero. Rows are padded to a multiple of four bytes: five Rgb565 pixels take
// 10, so the stride is 12.
Frame::Frame(Size size, PixelFormat format)
    : size_{std::max(size.width, 0), std::max(size.height, 0)},
      format_(format),
      stride_((static_cast<size_t>(size_.width) * BytesPerPixel(format) + 3) / 4 * 4),
      pixels_(stride_ * size_.height) {}

Colour Frame::ColourAt(Point point) const {
  const uint32_t rgb =
      WithPixels(format_, [&]<typename Pixels>(Pixels) { return LoadRgb<Pixels>(Address(point)); });
  return Colour::FromRgb(rgb >> 16, rgb >> 8, rgb);
}

}  // namespace folivo
