#pragma once

namespace folivo {

// False on a bare X server, where nobody minimises a window or stretches it over the screen.
[[nodiscard]] bool HasWindowManager();

}  // namespace folivo
