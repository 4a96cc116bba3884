#pragma once

#include "shell/shell.h"

namespace folivo {

// The nineteen colours of the current profile, one at a time, by their red, green and blue parts, with
// samples drawn in the reader's fonts.
void CmdColours(Shell& shell);

}  // namespace folivo
