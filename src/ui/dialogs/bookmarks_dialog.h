/*
 * Declares the two bookmark commands, each run on the given shell.
 */
#pragma once

#include "shell/shell.h"

namespace folivo {

void CmdBookmarks(Shell& shell);
void CmdGlobalBookmarks(Shell& shell);

}  // namespace folivo
