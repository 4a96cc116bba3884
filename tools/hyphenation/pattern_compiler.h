#pragma once

#include <optional>

#include "base/bytes.h"

namespace folivo {

// Turns a pattern source (the name of its encoding, then TeX patterns, then perhaps a list of
// hyphenated exceptions) into a dictionary file. Nothing when it is unreadable or does not fit.
[[nodiscard]] std::optional<Bytes> CompileHyphenPatterns(std::string_view source);

}  // namespace folivo
