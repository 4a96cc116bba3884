#pragma once

#include <functional>
#include <utility>

namespace folivo {

class Timer;

// Calls Timer::Fire, on the interface thread, at every period of each armed timer.
class TimerSource {
 public:
  virtual ~TimerSource() = default;

  virtual void Arm(Timer& timer, int milliseconds) = 0;
  virtual void Disarm(Timer& timer) = 0;
};

// Runs a handler later, until it is stopped or destroyed. The handler may stop or restart its timer.
class Timer {
 public:
  Timer(TimerSource& source, std::function<void()> handler) : source_(source), handler_(std::move(handler)) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { Stop(); }

  // Both begin the wait afresh when the timer is running.
  void Start(int periodMilliseconds) { Arm(periodMilliseconds, State::Repeating); }
  void StartOnce(int milliseconds) { Arm(milliseconds, State::Once); }

  void Stop() {
    if (std::exchange(state_, State::Stopped) != State::Stopped) source_.Disarm(*this);
  }
  [[nodiscard]] bool IsRunning() const { return state_ != State::Stopped; }

  // For the source.
  void Fire() {
    if (state_ == State::Once) Stop();
    handler_();
  }

 private:
  enum class State { Stopped, Once, Repeating };

  void Arm(int milliseconds, State state) {
    Stop();
    state_ = state;
    source_.Arm(*this, milliseconds);
  }

  TimerSource& source_;
  std::function<void()> handler_;
  State state_ = State::Stopped;
};

}  // namespace folivo
