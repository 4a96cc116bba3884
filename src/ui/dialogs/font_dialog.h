#pragma once

#include "shell/shell.h"

namespace folivo {

// The eight fonts of the current profile, with a sample of each. The dialog font becomes that of
// every profile.
void CmdFont(Shell& shell);

}  // namespace folivo
