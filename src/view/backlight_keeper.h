#pragma once

#include "platform/timer.h"
#include "state/settings_record.h"
#include "view/view_host.h"

namespace folivo {

// Holds the backlight on as far as the settings ask: there is one option for reading and one for
// autoscroll.
class BacklightKeeper {
 public:
  enum class Activity { Away, Reading, Autoscrolling };

  BacklightKeeper(const SettingsRecord& settings, const ViewHost& host, TimerSource& timers);

  void Follow(Activity activity);

 private:
  const SettingsRecord& settings_;
  const ViewHost& host_;
  bool held_ = false;
  Timer keepAliveTimer_;
};

}  // namespace folivo
