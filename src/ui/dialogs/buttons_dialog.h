#pragma once

#include "platform/keys.h"
#include "shell/shell.h"

namespace folivo {

// The name under which a key is listed.
[[nodiscard]] Text KeyName(const Shell& shell, Key key);

// Which key runs which action, and the options of the keys. Keys are added by pressing them.
void CmdButtons(Shell& shell);

}  // namespace folivo
