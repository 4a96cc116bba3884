#pragma once

#include <atomic>

#include "platform/file.h"

namespace folivo::file_hook {

extern std::atomic<bool> installed;
[[nodiscard]] bool Allows(const FileCall& call);

}  // namespace folivo::file_hook

namespace folivo {

// False, with errno set as for a failing disk, when a test's hook refuses the operation.
[[nodiscard]] inline bool Permitted(const FileCall& call) {
  return !file_hook::installed.load(std::memory_order_relaxed) || file_hook::Allows(call);
}

}  // namespace folivo
