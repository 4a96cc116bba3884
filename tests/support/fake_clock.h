#pragma once

#include <atomic>

#include "platform/clock.h"

namespace folivo {

// Time that moves only when the test, or a sleep, moves it.
class FakeClock final : public Clock {
 public:
  // A test of the first minutes after the clock's zero gives a small value.
  static constexpr Tick kLongAfterZero = 1'000'000;
  explicit FakeClock(Tick now = kLongAfterZero) : now_(now) {}

  Tick Now() const override { return now_; }
  DateTime LocalTime() const override { return localTime; }
  void Sleep(int milliseconds) override { Advance(milliseconds); }

  void Advance(int milliseconds) { now_ += milliseconds; }

  DateTime localTime{2024, 3, 9, 14, 5, 7};

 private:
  std::atomic<Tick> now_;
};

}  // namespace folivo
