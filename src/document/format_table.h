#pragma once

#include <array>
#include <span>

#include "base/text.h"
#include "state/format_code.h"

namespace folivo {

inline constexpr std::array kFormatOptionBits{FormatCode::option1, FormatCode::option2, FormatCode::option3};

// A document format as the user sees it.
struct FormatRow {
  BookFormat format;
  TextView name;
  std::array<TextView, kFormatOptionBits.size()> options;  // captions; empty where there is no option
};

[[nodiscard]] std::span<const FormatRow> FormatTable();

// The first row for a format that has none.
[[nodiscard]] const FormatRow& FormatRowOf(BookFormat format);

}  // namespace folivo
