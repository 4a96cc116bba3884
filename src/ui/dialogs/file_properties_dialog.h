#pragma once

#include "shell/shell.h"

namespace folivo {

// What is known of the open book, with its description on a second page.
void CmdFileProperties(Shell& shell);
// The given text in place of that. Like the other, it does nothing while no book is open.
void CmdFileProperties(Shell& shell, TextView text);

}  // namespace folivo
