#pragma once

#include <optional>

#include "base/bytes.h"

namespace folivo {

// All of an uncompressed PalmDoc database that comes before its text; nothing for a text that is
// too long for one.
[[nodiscard]] std::optional<Bytes> PalmDocHeader(ByteView name, size_t textSize);

}  // namespace folivo
