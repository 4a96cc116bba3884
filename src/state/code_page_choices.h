#pragma once

#include <span>

#include "base/text.h"

namespace folivo {

struct CodePageChoice {
  int codePage;
  TextView name;
};

// The code pages offered to the user; the first row is "Auto".
[[nodiscard]] std::span<const CodePageChoice> CodePageChoices();

// The code page when a row from firstRow on lists it, else the system's ANSI page.
[[nodiscard]] int ChooseCodePage(int codePage, size_t firstRow = 1);

}  // namespace folivo
