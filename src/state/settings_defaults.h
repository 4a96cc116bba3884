#pragma once

#include "base/text.h"
#include "state/settings_record.h"

namespace folivo {

// What the default settings take from the device.
struct DeviceDefaults {
  Text systemFontFace = u"DejaVu Sans";
  int systemFontHeight = 18;  // pixels
  int screenWidth = 480;
};

[[nodiscard]] SettingsRecord DefaultSettings(const DeviceDefaults& device = {});

}  // namespace folivo
