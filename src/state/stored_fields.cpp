#include "state/stored_fields.h"

#include <chrono>

namespace folivo {

StoredTime StoredTime::Of(const DateTime& time) {
  const std::chrono::weekday weekday(std::chrono::year(time.year) / time.month / time.day);
  const auto word = [](auto value) { return static_cast<uint16_t>(value); };
  return {word(time.year), word(time.month),  word(weekday.c_encoding()), word(time.day),
          word(time.hour), word(time.minute), word(time.second)};
}

}  // namespace folivo
