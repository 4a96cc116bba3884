#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace folivo {

// A zero-terminated UTF-16 field of a stored record. A file may lack the terminator, so the text
// is never read past the field's end.
template <size_t Units>
struct FixedText {
  static constexpr size_t kMaxLength = Units - 1;

  std::array<char16_t, Units> units{};

  [[nodiscard]] constexpr bool IsTerminated() const {
    return std::find(units.begin(), units.end(), u'\0') != units.end();
  }
  [[nodiscard]] constexpr std::u16string_view View() const {
    const std::u16string_view text(units.data(), kMaxLength);
    return text.substr(0, text.find(u'\0'));
  }
  // Cuts a text that does not fit. The text may be a view of this field.
  constexpr void Assign(std::u16string_view text) {
    std::array<char16_t, Units> fresh{};
    text.copy(fresh.data(), kMaxLength);
    units = fresh;
  }

  constexpr bool operator==(const FixedText&) const = default;
};

}  // namespace folivo
