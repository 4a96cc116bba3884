#pragma once

#include "shell/shell.h"

namespace folivo {

// The styles of titles, epigraphs, the first letter and the other elements; the open book is opened
// anew in them.
void CmdTextStyles(Shell& shell);

}  // namespace folivo
