#pragma once

#include "shell/shell.h"

namespace folivo {

// What the pen does on the page, and the action of each tap zone, status-line item and stroke.
void CmdTapZones(Shell& shell);

}  // namespace folivo
