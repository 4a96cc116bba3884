#pragma once

#include <cstring>

#include "platform/frame.h"

namespace folivo {

// Each format turns its pixels into 0x00RRGGBB and back.

struct Grey8Pixels {
  using Pixel = uint8_t;
  static constexpr Pixel Pack(uint32_t rgb) {
    return ((rgb >> 16 & 0xFF) * 77 + (rgb >> 8 & 0xFF) * 150 + (rgb & 0xFF) * 29) >> 8;
  }
  static constexpr uint32_t Unpack(Pixel pixel) { return pixel * 0x010101U; }
};

template <int GreenBits>
struct HighColourPixels {
  using Pixel = uint16_t;
  static constexpr Pixel Pack(uint32_t rgb) {
    return (rgb >> 19 & 0x1F) << (5 + GreenBits) | (rgb >> 8 & 0xFF) >> (8 - GreenBits) << 5 |
           (rgb & 0xFF) >> 3;
  }
  static constexpr uint32_t Unpack(Pixel pixel) {
    return Widen(pixel >> (5 + GreenBits), 5) << 16 | Widen(pixel >> 5, GreenBits) << 8 | Widen(pixel, 5);
  }

 private:
  // The top bits are repeated below, so that the fullest value becomes 255.
  static constexpr uint32_t Widen(uint32_t channel, int bits) {
    channel &= (1U << bits) - 1;
    return channel << (8 - bits) | channel >> (2 * bits - 8);
  }
};

struct TrueColourPixels {
  using Pixel = uint32_t;
  static constexpr Pixel Pack(uint32_t rgb) { return rgb | 0xFF000000; }
  static constexpr uint32_t Unpack(Pixel pixel) { return pixel & 0xFFFFFF; }
};

// Calls the function with one of the above, so that its loops are compiled for each format.
template <typename Function>
auto WithPixels(PixelFormat format, Function function) {
  switch (format) {
    case PixelFormat::Grey8:
      return function(Grey8Pixels{});
    case PixelFormat::Rgb555:
      return function(HighColourPixels<5>{});
    case PixelFormat::Rgb565:
      return function(HighColourPixels<6>{});
    case PixelFormat::Rgb888:
      break;
  }
  return function(TrueColourPixels{});
}

template <typename Pixels>
[[nodiscard]] uint32_t LoadRgb(const uint8_t* address) {
  typename Pixels::Pixel pixel;
  std::memcpy(&pixel, address, sizeof pixel);
  return Pixels::Unpack(pixel);
}

template <typename Pixels>
void StoreRgb(uint8_t* address, uint32_t rgb) {
  const typename Pixels::Pixel pixel = Pixels::Pack(rgb);
  std::memcpy(address, &pixel, sizeof pixel);
}

}  // namespace folivo
