#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace folivo {

struct EmbeddedPicture {
  std::string_view name;
  int height;
  std::span<const uint8_t> png;
};

// The build generates this. The rows of one name follow each other, from the least height up.
[[nodiscard]] std::span<const EmbeddedPicture> EmbeddedPictures();

}  // namespace folivo
