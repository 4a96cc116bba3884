#pragma once

#include "platform/file.h"

namespace folivo {

// From now on SIGTERM, SIGINT and SIGHUP do not end the process but make the descriptor readable,
// so that the event loop can shut down in good order. Once for a process.
[[nodiscard]] const Descriptor& CatchEndSignals();

}  // namespace folivo
