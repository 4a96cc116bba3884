/*
 * Links each toolkit timer number to the Timer it runs for, so that a timer event reaches the
 * right Fire.
 */
#include "platform/qt/qt_timers.h"

#include <algorithm>

#include <QTimerEvent>

namespace folivo {

void QtTimers::Arm(Timer& timer, int milliseconds) {
  armed_[startTimer(std::max(milliseconds, 0), Qt::PreciseTimer)] = &timer;
}

void QtTimers::Disarm(Timer& timer) {
  const auto entry = std::ranges::find_if(armed_, [&](const auto& armed) { return armed.second == &timer; });
  if (entry == armed_.end()) return;
  killTimer(entry->first);
  armed_.erase(entry);
}

void QtTimers::timerEvent(QTimerEvent* event) {
  // Fire may disarm this timer and erase the entry, so nothing reads it afterwards.
  if (const auto entry = armed_.find(event->timerId()); entry != armed_.end()) entry->second->Fire();
}

}  // namespace folivo
