#pragma once

#include <cstdint>
#include <optional>

#include "platform/file.h"

namespace folivo {

// chmlib believes every length, count and link that a file gives it, and overruns its buffers,
// divides by zero or never returns when they are wrong. So the file is checked before chmlib sees it.
//
// Nothing when the file is no CHM or must be kept from chmlib. Otherwise: how many bytes from the
// start of the compressed section chmlib may be asked for.
[[nodiscard]] std::optional<uint64_t> CheckChmFile(const File& file);

}  // namespace folivo
