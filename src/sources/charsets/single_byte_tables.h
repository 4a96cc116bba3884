#pragma once

#include <array>
#include <cstddef>

namespace folivo {

inline constexpr std::array SingleByteCodePages = {
    437,  850,  855,  860,   861,   863,   865,   866,   874,   1250,  1251,  1252,  1253,  1254, 1255,
    1256, 1257, 1258, 10000, 10007, 10017, 10079, 20127, 20866, 21866, 28591, 28592, 28595, 28605};

// The row of the code page; for one without a row, that of the ANSI page or else of 1252.
[[nodiscard]] size_t FindCodePageIndex(int codePage);

// The character of every byte.
using SingleByteTable = std::array<char16_t, 256>;

// The table of the row that FindCodePageIndex chooses. It is made on first use and then kept.
[[nodiscard]] const SingleByteTable& SingleByteTableOf(int codePage);

}  // namespace folivo
