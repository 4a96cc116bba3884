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

// The name of a Unicode form, or else the number written by the pattern.
[[nodiscard]] Text ShortCodePageName(int codePage, TextView numberPattern);

}  // namespace folivo
