#pragma once

#include "shell/shell.h"

namespace folivo {

// Lets the user say how the open book is read, and opens it anew when that has changed.
void CmdFileFormat(Shell& shell);

}  // namespace folivo
