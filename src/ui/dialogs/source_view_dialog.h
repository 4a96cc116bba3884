#pragma once

#include "shell/shell.h"

namespace folivo {

// Shows the source, markup included, of the selection or else of the page.
void CmdSourceView(Shell& shell);

}  // namespace folivo
