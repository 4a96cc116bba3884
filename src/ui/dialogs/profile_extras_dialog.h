#pragma once

#include "shell/shell.h"

namespace folivo {

// The remaining options of the current profile: smoothing, transparency, the first letter, two
// columns and the height of a paragraph's first line.
void CmdProfileExtras(Shell& shell);

}  // namespace folivo
