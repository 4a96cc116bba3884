/*
 * Drives the program's timers with timer events of the toolkit.
 */
#pragma once

#include <map>

#include <QObject>

#include "platform/timer.h"

namespace folivo {

class QtTimers final : public QObject, public TimerSource {
 public:
  void Arm(Timer& timer, int milliseconds) override;
  void Disarm(Timer& timer) override;

 private:
  void timerEvent(QTimerEvent* event) override;

  // The pointers are borrowed; a running Timer disarms itself on destruction.
  std::map<int, Timer*> armed_;  // by the toolkit's number
};

}  // namespace folivo
