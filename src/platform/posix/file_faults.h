#pragma once

#include "platform/file.h"

namespace folivo {

// True when a test has made this step fail; errno is then set as the system would set it.
[[nodiscard]] bool Faulty(FileStep step);

}  // namespace folivo
