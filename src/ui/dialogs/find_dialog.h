#pragma once

#include "shell/shell.h"

namespace folivo {

void CmdFind(Shell& shell);
// Asks for a text only when none has been accepted.
void CmdFindNext(Shell& shell);

}  // namespace folivo
