#pragma once

#include "shell/shell.h"

namespace folivo {

// Write the look of the current profile to a profile file in the data folder, and take chosen parts
// of one back.
void CmdSaveProfile(Shell& shell);
void CmdLoadProfile(Shell& shell);

}  // namespace folivo
