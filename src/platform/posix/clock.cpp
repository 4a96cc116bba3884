/*
 * Reads the host's steady and wall clocks and lets a thread sleep. LocalTime goes through
 * LocalTimeOf, so the present and a file's date are broken down alike.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace folivo {
namespace {

namespace chrono = std::chrono;

class HostClock final : public Clock {
 public:
  Tick Now() const override {
    return static_cast<Tick>(chrono::steady_clock::now().time_since_epoch() / chrono::milliseconds(1));
  }
  DateTime LocalTime() const override {
    return LocalTimeOf(chrono::system_clock::now().time_since_epoch() / chrono::nanoseconds(1));
  }
  void Sleep(int milliseconds) override { std::this_thread::sleep_for(chrono::milliseconds(milliseconds)); }
};

}  // namespace

Clock& SystemClock() {
  static HostClock clock;
  return clock;
}

DateTime LocalTimeOf(int64_t nanosecondsSince1970) {
  // Whole seconds only: 1'999'999'999 ns gives 1.
  const time_t seconds = chrono::nanoseconds(nanosecondsSince1970) / chrono::seconds(1);
  tm local{};
  localtime_r(&seconds, &local);
  // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace folivo
