/*
 * Keeps armed timers in a list beside a shared FakeClock, which Advance steps from one due moment
 * to the next.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "platform/timer.h"
#include "support/fake_clock.h"

namespace folivo {

// Timers that fire only when the test lets time pass.
class FakeTimers final : public TimerSource {
 public:
  explicit FakeTimers(FakeClock& clock) : clock_(clock) {}

  void Arm(Timer& timer, int milliseconds) override {
    // With a period of 0 a timer would stay due at the same moment, and Advance would not end.
    const int period = std::max(milliseconds, 1);
    armed_.push_back({&timer, period, clock_.Now() + period});
  }
  void Disarm(Timer& timer) override {
    std::erase_if(armed_, [&](const Armed& armed) { return armed.timer == &timer; });
  }

  // Moves the clock on, firing each timer at its moment.
  void Advance(int milliseconds) {
    const Tick end = clock_.Now() + milliseconds;
    for (;;) {
      const auto next = std::ranges::min_element(armed_, {}, &Armed::due);
      if (next == armed_.end() || next->due > end) break;
      MoveClockTo(next->due);
      // Set before firing, since the handler may arm or disarm timers and so leave `next` invalid.
      next->due = clock_.Now() + next->period;
      next->timer->Fire();
    }
    MoveClockTo(end);
  }

 private:
  struct Armed {
    Timer* timer;
    int period;
    Tick due;
  };

  void MoveClockTo(Tick moment) {
    // A handler that sleeps may already have moved the clock past this moment, and time must not
    // run back.
    if (moment > clock_.Now()) clock_.Advance(static_cast<int>(moment - clock_.Now()));
  }

  FakeClock& clock_;
  std::vector<Armed> armed_;
};

}  // namespace folivo
