/*
 * Declares the command that lists the open book's contents entries.
 */
#pragma once

#include "shell/shell.h"

namespace folivo {

void CmdContents(Shell& shell);

}  // namespace folivo
