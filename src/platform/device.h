#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/text.h"

namespace folivo {

class Clock;
class Desktop;
class Fonts;
class Registry;
class Window;

enum class PlatformKind { Smartphone = 1, PocketPc = 2 };

// Which device is played.
struct DeviceModel {
  PlatformKind kind = PlatformKind::PocketPc;
  int colourDepth = 32;
  std::optional<Size> screen;  // before scaling; without it the window opens at its remembered size
};

// From FOLIVO2_EDITION, FOLIVO2_DEPTH and FOLIVO2_SCREEN. A value that makes no sense is ignored.
[[nodiscard]] DeviceModel DetectPlatform();

// The real file of the running program.
[[nodiscard]] Text ExecutablePath();
// The XDG documents folder, or the home folder when there is no such folder.
[[nodiscard]] Text DocumentsFolder();
// Where the desktop keeps shortcuts to programs: the user's own, then the system's.
[[nodiscard]] std::vector<Text> ProgramMenuFolders();
// The registry's file, in the XDG configuration folder.
[[nodiscard]] Text RegistryPath();
// A folder that only this user can enter, for the sockets of a session; empty when there is none.
[[nodiscard]] Text RuntimeFolder();

// Everything that the reader runs on. Tests put fakes in.
struct Device {
  Window& window;
  Clock& clock;
  Desktop& desktop;
  Fonts& fonts;
  Registry& registry;
  PlatformKind kind = PlatformKind::PocketPc;
  Text exePath;
  Text documentsFolder;
  std::vector<Text> programMenuFolders;
};

}  // namespace folivo
