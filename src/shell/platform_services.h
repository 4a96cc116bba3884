#pragma once

#include <optional>

#include "base/text.h"

namespace folivo {

class Desktop;
class Registry;
class Shell;

// Values of the program's own, each named by its number, which keep what the program has changed
// elsewhere until it puts it back.
class ProgramValues {
 public:
  explicit ProgramValues(Registry& registry) : registry_(registry) {}

  [[nodiscard]] std::optional<int> ReadNumber(int number) const;
  [[nodiscard]] std::optional<Text> ReadText(int number) const;
  void WriteNumber(int number, int value);
  void WriteText(int number, TextView value);
  void Delete(int number);

 private:
  Registry& registry_;
};

// Holding sets the system's value and keeps the old one as the program value `kept`; giving back
// restores the kept value and deletes it. A value that did not exist before stays as it was held.
void OverrideSystemValue(Registry& registry, TextView key, TextView name, bool hold, int value, int kept);

// Holds the screen on, and its time-outs and screen saver off, while the reader is in front.
class Backlight {
 public:
  // The device's system acted on its own from version 5; this one, which has no such version, is
  // held whenever it is asked.
  static constexpr int kSelfActingSystemVersion = 5;
  static constexpr int kUnknownSystemVersion = -1;

  Backlight(Registry& registry, Desktop& desktop, int systemVersion = kUnknownSystemVersion)
      : registry_(registry), desktop_(desktop), systemVersion_(systemVersion) {}

  // Without force, these act only on a system before version 5.
  void KeepOn(bool force);
  void Restore(bool force);

 private:
  void SetAlwaysOn(bool on);

  Registry& registry_;
  Desktop& desktop_;
  int systemVersion_;
  int state_ = -1;  // unknown at first, so the first call acts either way
};

// The shortcut files that the user may put in the data folder to act on events of the reader.
enum class EventShortcut {
  Start = 35,
  Stop = 36,
  Dictionary = 37,
  FirstCustomLink = 38,  // to 44
};

// The shortcut file of the event or of a profile (0 to 7); empty for a code that has none.
[[nodiscard]] Text EventShortcutName(int code);
// Runs the file when it is there: nothing happens otherwise.
void RunEventShortcut(Shell& shell, int code);
inline void RunEventShortcut(Shell& shell, EventShortcut code) {
  RunEventShortcut(shell, static_cast<int>(code));
}

// Starts the program of a shortcut, or opens its document. False when nothing could be started.
bool OpenShortcut(Desktop& desktop, TextView path);

}  // namespace folivo
