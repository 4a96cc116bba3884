/*
 * Turns the current activity and the settings into calls to the host, made when the light is to be
 * held or released, and a timer that repeats during reading only.
 */
#include "view/backlight_keeper.h"

namespace folivo {
namespace {

constexpr int kKeepAliveMilliseconds = 9000;

}  // namespace

BacklightKeeper::BacklightKeeper(const SettingsRecord& settings, const ViewHost& host, TimerSource& timers)
    : settings_(settings), host_(host), keepAliveTimer_(timers, [this] { host_.onKeepAliveTimer(); }) {}

void BacklightKeeper::Follow(Activity activity) {
  const bool forReading =
      activity == Activity::Reading && settings_.powerFlags.Get<bool>(PowerFlags::keepBacklight);
  const bool forAutoscroll = activity == Activity::Autoscrolling && settings_.autoscrollBacklight != 0;

  if (!forReading)
    keepAliveTimer_.Stop();
  else if (!keepAliveTimer_.IsRunning())
    keepAliveTimer_.Start(kKeepAliveMilliseconds);

  // Going from reading to autoscroll with both options on stops the timer but calls nothing here,
  // as the light stays held.
  if (held_ == (forReading || forAutoscroll)) return;
  held_ = !held_;
  const bool force = settings_.powerFlags.Get<bool>(PowerFlags::forceBacklight);
  (held_ ? host_.onKeepBacklight : host_.onRestoreBacklight)(force);
}

}  // namespace folivo
