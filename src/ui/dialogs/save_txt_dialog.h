#pragma once

#include "shell/shell.h"

namespace folivo {

// Asks how the book is to be written as text, and exports it.
void CmdSaveTxt(Shell& shell);

}  // namespace folivo
