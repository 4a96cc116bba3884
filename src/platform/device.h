#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/text.h"

namespace folivo {

class Clock;
class Desktop;
class Registry;
class Window;

enum class PlatformKind { Smartphone = 1, PocketPc = 2 };

// Which device is played.
struct DeviceModel {
  PlatformKind kind = PlatformKind::PocketPc;
  int colourDepth = 32;
  std::optional<Size> screen;  // in device pixels; without it the window remembers its own
};

// From FOLIVO2_EDITION, FOLIVO2_DEPTH and FOLIVO2_SCREEN. A value that makes no sense is ignored.
[[nodiscard]] DeviceModel DetectPlatform();

// The real file of the running program.
[[nodiscard]] Text ExecutablePath();
// The XDG documents folder, or the home folder when there is no such folder.
[[nodiscard]] Text DocumentsFolder();
[[nodiscard]] Text ConfigurationFolder();

// Everything that the reader runs on. Tests put fakes in.
struct Device {
  Window& window;
  Clock& clock;
  Desktop& desktop;
  Registry& registry;
  PlatformKind kind = PlatformKind::PocketPc;
  Text exePath;
  Text documentsFolder;
};

}  // namespace folivo
