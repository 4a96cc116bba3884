#include "view/autoscroll/fade.h"

#include <cstring>

namespace folivo {
namespace {

// Channels that do not touch are blended with one multiplication, so a pixel is taken in two
// halves: `outer` masks red and blue, and `inner` green.
template <typename Pixel>
void Fade(uint8_t* target, const uint8_t* source, int width, const uint8_t* backgroundPixel, uint64_t fade,
          uint64_t outer, uint64_t inner) {
  constexpr int kSpread = 32;  // moves green well clear of the others
  const uint64_t channels = outer | inner << kSpread;
  const auto spread = [&](uint64_t pixel) { return (pixel | pixel << kSpread) & channels; };

  Pixel background;
  std::memcpy(&background, backgroundPixel, sizeof background);
  const uint64_t backgroundShare = spread(background) * fade;
  const auto otherBits = static_cast<Pixel>(background & ~(outer | inner));

  for (int x = 0; x < width; ++x, source += sizeof(Pixel), target += sizeof(Pixel)) {
    Pixel pixel;
    std::memcpy(&pixel, source, sizeof pixel);
    if (pixel != background) {
      const uint64_t mixed =
          (spread(pixel) * (kFullyFaded - fade) + backgroundShare) / kFullyFaded & channels;
      pixel = static_cast<Pixel>(mixed | mixed >> kSpread | otherBits);
    }
    std::memcpy(target, &pixel, sizeof pixel);
  }
}

}  // namespace

void CopyFadedRow(Frame& target, const Frame& source, int y, const Frame& background, int fade) {
  uint8_t* to = target.Address({0, y});
  const uint8_t* from = source.Address({0, y});
  const uint8_t* paper = background.Address({});
  // The channels of a 16-bit pixel lie too close for all the bits of the share.
  const int coarseFade = fade & ~7;
  switch (source.Format()) {
    case PixelFormat::Grey8:
      return Fade<uint8_t>(to, from, source.Width(), paper, fade, 0xFF, 0);
    case PixelFormat::Rgb555:
      return Fade<uint16_t>(to, from, source.Width(), paper, coarseFade, 0x7C1F, 0x03E0);
    case PixelFormat::Rgb565:
      return Fade<uint16_t>(to, from, source.Width(), paper, coarseFade, 0xF81F, 0x07E0);
    case PixelFormat::Rgb888:
      return Fade<uint32_t>(to, from, source.Width(), paper, fade, 0xFF00FF, 0x00FF00);
  }
}

}  // namespace folivo
