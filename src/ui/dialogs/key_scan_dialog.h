#pragma once

#include <vector>

#include "platform/keys.h"
#include "shell/shell.h"

namespace folivo {

// Asks for a key, and collects up to five that are pressed together or in quick succession, in the
// order of pressing. None when the user closes it.
[[nodiscard]] std::vector<Key> ScanKeys(Shell& shell);

}  // namespace folivo
