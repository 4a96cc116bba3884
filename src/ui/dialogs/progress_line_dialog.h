#pragma once

#include "shell/shell.h"

namespace folivo {

// Where the reading-progress line is drawn, how thick, and what marks it carries.
void CmdProgressLine(Shell& shell);

}  // namespace folivo
