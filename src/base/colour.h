#pragma once

#include <cstdint>

namespace folivo {

// A colour as it is stored: 0x00BBGGRR.
struct Colour {
  uint32_t bgr = 0;

  [[nodiscard]] static constexpr Colour FromRgb(uint8_t red, uint8_t green, uint8_t blue) {
    return {static_cast<uint32_t>(red | green << 8 | blue << 16)};
  }

  [[nodiscard]] constexpr uint8_t Red() const { return bgr & 0xFF; }
  [[nodiscard]] constexpr uint8_t Green() const { return bgr >> 8 & 0xFF; }
  [[nodiscard]] constexpr uint8_t Blue() const { return bgr >> 16 & 0xFF; }

  constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour kBlack{0x000000};
inline constexpr Colour kWhite{0xFFFFFF};

}  // namespace folivo
