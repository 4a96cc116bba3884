#pragma once

#include "shell/shell.h"

namespace folivo {

// The page margins, the clock under the text and the background picture of the current profile.
void CmdMargins(Shell& shell);

}  // namespace folivo
