#pragma once

#include <span>
#include <vector>

#include "base/image.h"

namespace folivo {

// Stretches a part of an image over an area, a row at a time. Shrinking averages the pixels that
// fall together; enlarging interpolates. Nothing outside the part bleeds in.
class ImageScaler {
 public:
  // Only the visible part of the area is ever computed. None of the rectangles is empty.
  ImageScaler(const Image& image, const Rect& part, const Rect& area, const Rect& visible);

  // The visible pixels of the area's row. They last until the next call.
  [[nodiscard]] std::span<const uint32_t> Row(int y);

 private:
  // Blue, green and red, premultiplied, and alpha.
  using Channels = float __attribute__((vector_size(4 * sizeof(float))));

  // The source pixels that make one pixel along one axis.
  struct Taps {
    int first = 0;
    std::vector<float> weights;
  };

  [[nodiscard]] static Taps TapsOf(int index, int sourceLength, int length);
  void MixRows(const Taps& rows);

  const Image& image_;
  Rect part_;
  Rect area_;
  Rect visible_;
  std::vector<Taps> columns_;  // empty when the size does not change
  std::vector<Channels> mixed_;
  std::vector<uint32_t> row_;
};

}  // namespace folivo
