#pragma once

#include <optional>

#include "base/text.h"

// The editor shows a line end, a tab and a backslash as \r, \n, \t and \\.
namespace folivo {

[[nodiscard]] Text Escaped(TextView text);

// Nothing when the text holds any other escape.
[[nodiscard]] std::optional<Text> Unescaped(TextView escaped);

}  // namespace folivo
