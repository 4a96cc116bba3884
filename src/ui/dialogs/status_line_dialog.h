#pragma once

#include "shell/shell.h"

namespace folivo {

// Where the status line is shown, and which items it carries at which end.
void CmdStatusLine(Shell& shell);

}  // namespace folivo
