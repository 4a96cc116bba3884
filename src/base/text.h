#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace folivo {

// All text inside the program is UTF-16.
using Text = std::u16string;
using TextView = std::u16string_view;

inline constexpr char16_t kNoBreakSpace = 0x00A0;
inline constexpr char16_t kSoftHyphen = 0x00AD;
inline constexpr char16_t kEllipsis = 0x2026;
inline constexpr char16_t kByteOrderMark = 0xFEFF;

[[nodiscard]] constexpr bool IsAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }
[[nodiscard]] constexpr bool IsAsciiLetter(char32_t c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
[[nodiscard]] constexpr char16_t AsciiToLower(char16_t c) {
  return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}
[[nodiscard]] Text AsciiToLower(TextView text);

[[nodiscard]] constexpr std::optional<int> HexDigitValue(char32_t c) {
  if (IsAsciiDigit(c)) return c - '0';
  if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f') return (c | 0x20) - 'a' + 10;
  return std::nullopt;
}

// A letter or a digit of any script, but for 0 to 9.
[[nodiscard]] bool IsAlphabetic(char16_t c);

// Letter case in every script, whatever the user's locale.
[[nodiscard]] char16_t ToLower(char16_t c);
[[nodiscard]] char16_t ToUpper(char16_t c);
[[nodiscard]] Text ToLower(TextView text);
[[nodiscard]] Text ToUpper(TextView text);

// Negative, zero or positive, as the lower-cased texts compare.
[[nodiscard]] int CompareNoCase(TextView a, TextView b);
[[nodiscard]] inline bool EqualNoCase(TextView a, TextView b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

// These two ignore the case of A to Z only.
[[nodiscard]] bool StartsWithNoCase(TextView prefix, TextView text);
[[nodiscard]] bool EndsWithNoCase(TextView suffix, TextView text);

[[nodiscard]] inline bool Contains(TextView text, TextView part) { return text.find(part) != TextView::npos; }
[[nodiscard]] TextView Trim(TextView text, TextView blanks = u" \t\r\n");
[[nodiscard]] Text ReplaceAll(TextView text, TextView from, TextView to);

// The decimal number, with an optional sign, that the text begins with after any blanks; one that
// is too large saturates.
[[nodiscard]] std::optional<int> LeadingNumber(TextView text);

}  // namespace folivo
