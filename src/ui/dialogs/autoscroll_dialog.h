#pragma once

#include "shell/shell.h"

namespace folivo {

// The kind, speed and line of autoscroll, and what it does to the screen. Autoscroll is stopped and
// stays so.
void CmdAutoscroll(Shell& shell);

}  // namespace folivo
