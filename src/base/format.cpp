#include "base/format.h"

#include <array>
#include <cstdio>

#include "base/unicode.h"

namespace folivo {
namespace {

template <typename Number>
Text Printed(TextView options, std::string_view conversion, Number number) {
  const std::string pattern = ("%" + ToUtf8(options)).append(conversion);
  std::array<char, 64> buffer{};
  std::snprintf(buffer.data(), buffer.size(), pattern.c_str(), number);
  return FromUtf8(buffer.data());
}

Text Converted(TextView options, char16_t conversion, const FormatArgument& argument) {
  if (const auto* text = std::get_if<TextView>(&argument.value)) return Text(*text);
  if (const auto* real = std::get_if<double>(&argument.value)) return Printed(options, "f", *real);
  const long long number = std::get<int64_t>(argument.value);
  if (conversion == u'c' || conversion == u'C') return Text{static_cast<char16_t>(number)};
  return Printed(options, conversion == u'x' ? "llx" : conversion == u'X' ? "llX" : "lld", number);
}

}  // namespace

Text FormatList(TextView pattern, std::initializer_list<FormatArgument> arguments) {
  Text result;
  const auto* argument = arguments.begin();
  while (true) {
    const size_t percent = pattern.find(u'%');
    const size_t conversion =
        percent == TextView::npos ? percent : pattern.find_first_not_of(u"+- .0123456789", percent + 1);
    if (conversion == TextView::npos) return result.append(pattern);

    result += pattern.substr(0, percent);
    if (pattern[conversion] == u'%') {
      result += u'%';
    } else if (argument != arguments.end()) {
      result +=
          Converted(pattern.substr(percent + 1, conversion - percent - 1), pattern[conversion], *argument++);
    }
    pattern.remove_prefix(conversion + 1);
  }
}

}  // namespace folivo
