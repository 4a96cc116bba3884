/*
 * Commands that ask for a page or percentage and go there.
 */
#pragma once

#include "shell/shell.h"

namespace folivo {

void CmdGoToPage(Shell& shell);
void CmdGoToPercent(Shell& shell);

}  // namespace folivo
