#pragma once

#include "shell/shell.h"

namespace folivo {

// The books that were read before the open one.
void CmdRecentFiles(Shell& shell);

}  // namespace folivo
