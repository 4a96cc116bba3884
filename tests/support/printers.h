#pragma once

#include <ostream>

#include "base/bit_field.h"
#include "base/geometry.h"

// Lets a failed expectation show values that a person can read.
namespace folivo {

inline std::ostream& operator<<(std::ostream& out, const BitWord& word) {
  return out << "0x" << std::hex << word.bits << std::dec;
}
inline std::ostream& operator<<(std::ostream& out, const Point& point) {
  return out << point.x << "," << point.y;
}
inline std::ostream& operator<<(std::ostream& out, const Size& size) {
  return out << size.width << "x" << size.height;
}
inline std::ostream& operator<<(std::ostream& out, const Rect& rect) {
  return out << Point{rect.left, rect.top} << " to " << Point{rect.right, rect.bottom};
}

}  // namespace folivo
