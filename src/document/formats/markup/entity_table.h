#pragma once

#include <optional>

#include "base/text.h"

namespace folivo {

// The character of a named reference; the name is case-sensitive and has neither "&" nor ";".
[[nodiscard]] std::optional<char16_t> FindEntity(TextView name);

[[nodiscard]] std::optional<TextView> FindEntityName(char16_t c);

}  // namespace folivo
