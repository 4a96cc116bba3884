#pragma once

#include <compare>
#include <cstdint>

namespace folivo {

// Milliseconds since some moment. It wraps, so only differences mean anything.
using Tick = uint32_t;

struct DateTime {
  int year = 0;
  int month = 0;  // from 1
  int day = 0;    // from 1
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const DateTime&) const = default;
};

// May be used from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  [[nodiscard]] virtual Tick Now() const = 0;
  [[nodiscard]] virtual DateTime LocalTime() const = 0;
  virtual void Sleep(int milliseconds) = 0;
};

[[nodiscard]] Clock& SystemClock();

// A file's time in the local zone.
[[nodiscard]] DateTime LocalTimeOf(int64_t nanosecondsSince1970);

}  // namespace folivo
