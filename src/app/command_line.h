#pragma once

#include <optional>
#include <span>
#include <string>

#include "base/text.h"

namespace folivo {

// The book that the arguments name together, as one path, perhaps in double quotes; nothing when they
// are empty. There are no options.
[[nodiscard]] std::optional<Text> BookOnCommandLine(std::span<const char* const> arguments);

// One line that tells which book did not open, and why.
[[nodiscard]] std::string OpenFailureLine(TextView path);

}  // namespace folivo
