#pragma once

#include "base/slot.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "platform/timer.h"
#include "shell/shell.h"

namespace folivo {

// The way of a key from the window to its action: the keys with a fixed meaning, the debounce and the
// turning of the D-pad.
class Keyboard {
 public:
  explicit Keyboard(Shell& shell);

  Slot<void(SoftKey)> onSoftKey;

  // False for a key that means nothing to the reader.
  bool HandleKey(KeyPress press);

 private:
  [[nodiscard]] bool IsHooked(KeyPress press) const;
  bool Deliver(KeyPress press);
  bool HandleFixedKey(KeyPress press);
  void HandleEscape();
  void StepColourMode();
  [[nodiscard]] bool IsBounce(Tick now, bool repeat) const;
  [[nodiscard]] Key Rotated(Key key) const;

  Shell& shell_;
  std::optional<Tick> lastKeyTick_;  // of the last key that was taken
  Key hookedKey_ = Key::None;
  Timer keyRepeatTimer_;
};

}  // namespace folivo
