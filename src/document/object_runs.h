#pragma once

#include "document/book_parser.h"

namespace folivo {

// The picture name or the link target that the nearest run of these characters before a position spells.
[[nodiscard]] Text RunBefore(BookParser& parser, Position position, char16_t runChar);

}  // namespace folivo
