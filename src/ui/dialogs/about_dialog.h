#pragma once

#include "shell/shell.h"

namespace folivo {

void CmdAbout(Shell& shell);

}  // namespace folivo
