/*
 * Turns a position into page numbers and a percentage; an empty text gives 0 percent, not a
 * division by zero.
 */
#include "state/reading_place.h"

namespace folivo {

ReadingPlace ReadingPlace::At(int32_t position, int32_t length, int pageShift) {
  return {.pageNumber = NumberedPage(position, pageShift),
          .pageCount = NumberedPage(length, pageShift),
          .percentRead = length > 0 ? static_cast<float>(position * 100.0 / length) : 0};
}

}  // namespace folivo
