#pragma once

#include "base/unicode.h"
#include "document/document_codes.h"

namespace folivo {

enum class LayoutClass { Other, Letter, Number };

[[nodiscard]] LayoutClass CharLayoutClass(char16_t c);

// A marker that is laid out but takes no room.
[[nodiscard]] constexpr bool IsZeroWidth(char16_t c) {
  return c == kByteOrderMark || c == kNewPageMark || c == kObjectEnd;
}

// Whether a page that held only this character of the document would show anything.
[[nodiscard]] constexpr bool LeavesInk(char16_t c) {
  return c > u' ' && c != kNoBreakSpace && c != kSoftHyphen && !IsZeroWidth(c);
}

// The second half of a pair, or an accent: it stays with what comes before.
[[nodiscard]] constexpr bool ContinuesCharacter(char16_t c) {
  return IsLowSurrogate(c) || (c >= 0x0300 && c <= 0x036F);
}

}  // namespace folivo
