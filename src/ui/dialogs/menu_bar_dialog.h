#pragma once

#include "shell/shell.h"

namespace folivo {

// The graphic menu and its buttons, the size of their pictures, and the menu bar in full screen. The
// window then takes full screen as the settings say.
void CmdMenuBar(Shell& shell);

}  // namespace folivo
