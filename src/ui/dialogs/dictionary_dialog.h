#pragma once

#include "shell/shell.h"

namespace folivo {

// Which dictionary a selected word goes to, and whether looked-up words are logged.
void CmdDictionary(Shell& shell);

}  // namespace folivo
