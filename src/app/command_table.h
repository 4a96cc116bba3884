/*
 * Declares the two ways to run an operation: by menu command, which also counts as input, and by
 * action code.
 */
#pragma once

#include "resources/menu_command.h"
#include "shell/shell.h"

namespace folivo {

void RunMenuCommand(Shell& shell, MenuCommand command);
void RunAction(Shell& shell, ActionCode action);

}  // namespace folivo
