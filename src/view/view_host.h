#pragma once

#include <optional>

#include "base/slot.h"
#include "base/text.h"
#include "platform/power_status.h"
#include "resources/menu_command.h"
#include "state/key_binding.h"

namespace folivo {

// The menu items that carry a check mark for a state of the view.
enum class ViewToggle {
  FullScreen,
  Bold,
  Italic,
  ClearType,
  Hyphenation,
  Justify,
  StatusLine,
  ProgressLine,
  RunningHeader,
  TwoColumns,
};

// The calls of the view to the layers above it.
struct ViewHost {
  Slot<void(ViewToggle, bool on)> onMenuCheck;
  // A link names another book, which is to open at its stored position.
  Slot<void(TextView path, TextView entryName)> onOpenBook;
  // True when something is bound to the code.
  Slot<bool(TapCode)> onAction;
  // From the quick menu or the action key. The selection lasts until the call returns.
  Slot<void(MenuCommand)> onCommand;
  // The word is in Book::selectedText.
  Slot<void()> onLookUpWord;
  Slot<void(bool force)> onSavePosition;
  Slot<void(bool force)> onRestoreBacklight;
  Slot<void(bool force)> onKeepBacklight;
  Slot<std::optional<PowerStatus>()> getPowerStatus;
  // As the view becomes active and stops being so, a device takes its hardware buttons from the
  // system and gives them back. A desktop window gets those keys whenever it has the focus, so
  // nothing here is connected to these.
  Slot<void()> onRegisterHotKeys;
  Slot<void()> onUnregisterHotKeys;
  // Every five seconds of autoscroll.
  Slot<void()> onKeepAlive;
  // Every nine seconds while the view is active, holds the backlight and does not scroll.
  Slot<void()> onKeepAliveTimer;
};

}  // namespace folivo
