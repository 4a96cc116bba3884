/*
 * Resamples in two passes: Row first mixes the source rows that make up one target row into
 * mixed_, then mixes that along x with the column weights which the constructor worked out once.
 * When the size does not change, columns_ stays empty, and Row takes this as the sign to return
 * the image's own pixels.
 */
#include "platform/drawing/image_scaler.h"

#include <algorithm>

namespace folivo {

ImageScaler::ImageScaler(const Image& image, const Rect& part, const Rect& area, const Rect& visible)
    : image_(image), part_(part), area_(area), visible_(visible) {
  if (part.Width() == area.Width() && part.Height() == area.Height()) return;
  for (int x = visible.left; x < visible.right; ++x) {
    columns_.push_back(TapsOf(x - area.left, part.Width(), area.Width()));
  }
  mixed_.resize(part.Width());
  row_.resize(visible.Width());
}

// The overlap of each source pixel with a window that is never narrower than one of them.
ImageScaler::Taps ImageScaler::TapsOf(int index, int sourceLength, int length) {
  const double step = static_cast<double>(sourceLength) / length;
  const double centre = (index + 0.5) * step;
  const double reach = std::max(step, 1.0) / 2;
  const double from = std::max(centre - reach, 0.0);
  const double to = std::min<double>(centre + reach, sourceLength);

  // Dividing by the window's length, after it is cut at the ends, keeps the sum of the weights at
  // 1. From 4 pixels to 2, index 0 covers 0 to 2 and weighs 0.5 and 0.5; from 2 to 4, index 1
  // covers 0.25 to 1.25 and weighs 0.75 and 0.25.
  Taps taps{static_cast<int>(from)};
  for (double edge = taps.first; edge < to; ++edge) {
    taps.weights.push_back(static_cast<float>((std::min(edge + 1, to) - std::max(edge, from)) / (to - from)));
  }
  return taps;
}

void ImageScaler::MixRows(const Taps& rows) {
  std::ranges::fill(mixed_, Channels{});
  int y = part_.top + rows.first;
  for (const float weight : rows.weights) {
    const uint32_t* pixel = &image_.Row(y++)[part_.left];
    for (Channels& sum : mixed_) {
      const auto channel = [&](int shift) {
        return static_cast<float>(static_cast<int>(*pixel >> shift & 0xFF));
      };
      // Colours are weighted by alpha, so that transparent pixels lend none of theirs. The 1 makes
      // the last lane sum alpha itself.
      sum += Channels{channel(0), channel(8), channel(16), 1} * (channel(24) * weight);
      ++pixel;
    }
  }
}

std::span<const uint32_t> ImageScaler::Row(int y) {
  if (columns_.empty()) {
    return image_.Row(part_.top + y - area_.top)
        .subspan(part_.left + visible_.left - area_.left, visible_.Width());
  }
  MixRows(TapsOf(y - area_.top, part_.Height(), area_.Height()));
  std::ranges::transform(columns_, row_.begin(), [&](const Taps& taps) {
    Channels sum{};
    const Channels* source = &mixed_[taps.first];
    for (const float weight : taps.weights) sum += *source++ * weight;
    // Such an alpha would round to 0, and leaving here also avoids a division by zero. Otherwise
    // the division undoes the premultiplication: opaque red averaged with a transparent pixel
    // stays red 255, with alpha 127.5 rounded to 128.
    if (sum[3] < 0.5F) return 0U;
    const Channels colour = sum / sum[3] + 0.5F;
    const auto byte = [](float value) { return static_cast<uint8_t>(value); };
    return Image::Pixel(byte(colour[2]), byte(colour[1]), byte(colour[0]), byte(sum[3] + 0.5F));
  });
  return row_;
}

}  // namespace folivo
