#pragma once

#include "shell/shell.h"

namespace folivo {

// The general options: full screen at the start, profiles, pages, backlight, quotes, lists and the
// books folder. They take effect where they are next used.
void CmdMainSettings(Shell& shell);

}  // namespace folivo
