#pragma once

#include <cstdint>

#include "base/fixed_text.h"
#include "platform/clock.h"
#include "platform/path.h"

namespace folivo {

using StoredPath = FixedText<kMaxPathLength + 1>;

// A local time as the bookmark files hold it.
struct StoredTime {
  uint16_t year = 0;
  uint16_t month = 0;
  uint16_t dayOfWeek = 0;  // 0 is Sunday
  uint16_t day = 0;
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint16_t milliseconds = 0;

  [[nodiscard]] static StoredTime Of(const DateTime& time);

  bool operator==(const StoredTime&) const = default;
};

}  // namespace folivo
