#pragma once

#include "shell/shell.h"

namespace folivo {

// Where the running header is shown and what it shows.
void CmdHeader(Shell& shell);

}  // namespace folivo
