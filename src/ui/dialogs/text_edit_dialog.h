#pragma once

#include "shell/shell.h"

namespace folivo {

// Lets the user correct the source of the selection, writes the book anew and opens it at that place.
void CmdEditSource(Shell& shell);

}  // namespace folivo
