#pragma once

#include <array>
#include <cstdint>

#include "base/text.h"

namespace folivo {

inline constexpr int kLetterClasses = 33;

// 1 to 32 for а to я in either case, ё counting as е; 0 for anything else.
[[nodiscard]] inline int RussianLetterClass(char16_t c) {
  if (c == u'ё' || c == u'Ё') c = u'е';
  return c >= u'А' && c <= u'я' ? ToLower(c) - u'а' + 1 : 0;
}

// How common each pair of letters is, by the classes of its first and its second letter.
using LetterPairWeights = std::array<std::array<uint16_t, kLetterClasses>, kLetterClasses>;

}  // namespace folivo
