/*
 * Keeps numbered values under the program's registry key, swaps system values for held ones and
 * back, and runs the shortcut files that belong to events. Backlight walks a table of overrides,
 * and for each one the old system value is copied to a program value before it is replaced. Giving
 * back reads that copy, so the old state lives in the registry and not in the object.
 */
#include "shell/platform_services.h"

#include "base/format.h"
#include "platform/desktop.h"
#include "platform/file.h"
#include "platform/registry.h"
#include "platform/shortcut.h"
#include "shell/shell.h"

namespace folivo {
namespace {

// The key of the program's own values.
constexpr TextView kProgramKey = u"Folivo2";

constexpr int kHeldTimeout = 36'000'000;  // ten hours, in milliseconds
constexpr int kNever = -1;

struct Override {
  TextView key;
  TextView name;
  int held;
  int kept;
};

// In the order in which they are held and given back.
constexpr Override kBacklightOverrides[] = {
    {u"ControlPanel\\ScreenSaver", u"Mode", 1, 8194},
    {u"ControlPanel\\Backlight", u"BatteryTimeout", kHeldTimeout, 8192},
    {u"ControlPanel\\Backlight", u"ACTimeout", kHeldTimeout, 8193},
    {u"ControlPanel\\Power", u"Display", kNever, 8195},
};

constexpr int kProfileCount = 8, kCustomLinkCount = 7;

Text NameOf(int number) { return Format(u"%d", number); }

}  // namespace

std::optional<int> ProgramValues::ReadNumber(int number) const {
  return registry_.ReadNumber(kProgramKey, NameOf(number));
}
std::optional<Text> ProgramValues::ReadText(int number) const {
  return registry_.ReadText(kProgramKey, NameOf(number));
}
void ProgramValues::WriteNumber(int number, int value) {
  registry_.WriteNumber(kProgramKey, NameOf(number), value);
}
void ProgramValues::WriteText(int number, TextView value) {
  registry_.WriteText(kProgramKey, NameOf(number), value);
}
void ProgramValues::Delete(int number) { registry_.Delete(kProgramKey, NameOf(number)); }

void OverrideSystemValue(Registry& registry, TextView key, TextView name, bool hold, int value, int kept) {
  ProgramValues values(registry);
  if (hold) {
    // The copy must come before the write below. A second hold without giving back in between
    // would save the held value as the old one, which the state_ test in SetAlwaysOn prevents for
    // repeated calls.
    if (const auto current = registry.ReadNumber(key, name)) values.WriteNumber(kept, *current);
    registry.WriteNumber(key, name, value);
  } else if (const auto previous = values.ReadNumber(kept)) {
    registry.WriteNumber(key, name, *previous);
    // With the copy gone, giving back a second time finds nothing and leaves the system's value
    // alone.
    values.Delete(kept);
  }
}

void Backlight::KeepOn(bool force) {
  if (systemVersion_ < kSelfActingSystemVersion || force) SetAlwaysOn(true);
}

void Backlight::Restore(bool force) {
  if (systemVersion_ < kSelfActingSystemVersion || force) SetAlwaysOn(false);
}

void Backlight::SetAlwaysOn(bool on) {
  // A repeated call touches neither the registry nor the desktop. A first call with false still
  // goes through, and gives back whatever an earlier run left held.
  if (state_ == static_cast<int>(on)) return;
  state_ = on;
  for (const Override& value : kBacklightOverrides)
    OverrideSystemValue(registry_, value.key, value.name, on, value.held, value.kept);
  // What the device's system did on reading the values again.
  desktop_.HoldScreenOn(on);
}

Text EventShortcutName(int code) {
  if (code >= 0 && code < kProfileCount) return Format(u"FovProfile%dWM.lnk", code + 1);
  // Code 40 gives link 2 and so FovCustom3WM.lnk. Code 35 gives -3, fails the range test and is
  // left to the switch.
  const int link = code - static_cast<int>(EventShortcut::FirstCustomLink);
  if (link >= 0 && link < kCustomLinkCount) return Format(u"FovCustom%dWM.lnk", link + 1);
  switch (static_cast<EventShortcut>(code)) {
    case EventShortcut::Start:
      return u"FovStartWM.lnk";
    case EventShortcut::Stop:
      return u"FovStopWM.lnk";
    case EventShortcut::Dictionary:
      return u"FovDictionaryWM.lnk";
    default:
      return {};
  }
}

void RunEventShortcut(Shell& shell, int code) {
  const Text name = EventShortcutName(code);
  // Without this test the path would be that of the data folder itself.
  if (name.empty()) return;
  const Text path = shell.folders.dataFolder + name;
  if (FileExists(path)) OpenShortcut(shell.desktop, path);
}

bool OpenShortcut(Desktop& desktop, TextView path) {
  const std::optional<ShortcutTarget> target = ReadShortcut(path);
  if (!target) return false;
  // The arguments are passed on for a program only; a document is opened by its path alone.
  return target->isProgram ? desktop.StartProgram(target->path, target->arguments)
                           : desktop.OpenFile(target->path);
}

}  // namespace folivo
