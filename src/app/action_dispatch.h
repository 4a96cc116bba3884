#pragma once

#include <optional>

#include "platform/keys.h"
#include "shell/shell.h"

namespace folivo {

// The action of the first entry that holds the key.
[[nodiscard]] std::optional<ActionCode> BoundAction(const SettingsRecord& settings, Key key);

// Runs what the key or the tap is bound to; false when no binding holds it. Of the bound actions only
// the moves by page and by line follow a key's auto-repeat.
bool DispatchAction(Shell& shell, Key key, bool repeat);
bool DispatchAction(Shell& shell, TapCode tap);

}  // namespace folivo
