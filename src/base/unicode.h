#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/text.h"

namespace folivo {

inline constexpr char32_t kFirstSupplementary = 0x10000;
inline constexpr char32_t kLastCodePoint = 0x10FFFF;
inline constexpr size_t kMaxUtf8Length = 4;

[[nodiscard]] constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
[[nodiscard]] constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
[[nodiscard]] constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
[[nodiscard]] constexpr char16_t HighSurrogate(char32_t c) {
  return 0xD800 + ((c - kFirstSupplementary) >> 10);
}
[[nodiscard]] constexpr char16_t LowSurrogate(char32_t c) { return 0xDC00 + (c & 0x3FF); }
[[nodiscard]] constexpr char32_t JoinSurrogates(char16_t high, char16_t low) {
  return kFirstSupplementary + ((high & 0x3FF) << 10 | (low & 0x3FF));
}

[[nodiscard]] constexpr bool IsUtf8Continuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

struct Utf8Sequence {
  enum class Status { Valid, Bad, Cut };  // Cut: right so far, but the bytes end inside it

  Status status;
  char32_t codePoint;  // "?" unless valid
  size_t length;       // of a bad sequence: the bytes that could have begun a good one, at least 1
};

// The sequence that the bytes, of which there is at least one, begin with.
[[nodiscard]] Utf8Sequence DecodeUtf8Sequence(std::string_view bytes);

// Removes the first character, one unit or a surrogate pair, from a text that is not empty.
[[nodiscard]] char32_t TakeCodePoint(TextView& text);

void AppendUtf16(Text& text, char32_t codePoint);
void AppendUtf8(std::string& bytes, char32_t codePoint);

// A bad sequence or a lone surrogate becomes "?".
[[nodiscard]] Text FromUtf8(std::string_view bytes);
[[nodiscard]] std::string ToUtf8(TextView text);

}  // namespace folivo
