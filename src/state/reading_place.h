#pragma once

#include <cstdint>

namespace folivo {

// A numbered page is a fixed count of positions, 2^pageShift, whatever the screen holds. It counts
// from 1, and the length of a text gives the page count.
[[nodiscard]] constexpr int NumberedPage(int32_t position, int pageShift) {
  return (position >> pageShift) + 1;
}

// What the status line, the lists of places and the quotes say of a place in a book.
struct ReadingPlace {
  int pageNumber = 1;
  int pageCount = 1;
  float percentRead = 0;

  [[nodiscard]] static ReadingPlace At(int32_t position, int32_t length, int pageShift);
};

}  // namespace folivo
