#pragma once

#include "shell/shell.h"

namespace folivo {

// The layout options that hold for every profile, and the hyphenation dictionary.
void CmdScreen(Shell& shell);

}  // namespace folivo
