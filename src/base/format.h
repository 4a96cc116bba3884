#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <variant>

#include "base/text.h"

namespace folivo {

struct FormatArgument {
  FormatArgument(TextView text) : value(text) {}
  FormatArgument(const Text& text) : value(TextView(text)) {}
  FormatArgument(const char16_t* text) : value(TextView(text)) {}
  FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}

  std::variant<TextView, int64_t, double> value;
};

[[nodiscard]] Text FormatList(TextView pattern, std::initializer_list<FormatArgument> arguments);

// Fills a printf pattern: %s, %c (also as %C), %d, %u, %x, %X and %f with flags, width and precision, and %%.
// An argument is written by its own type, so a pattern that does not match it does no harm.
template <typename... Arguments>
[[nodiscard]] Text Format(TextView pattern, const Arguments&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace folivo
