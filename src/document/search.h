#pragma once

#include "document/book_parser.h"

namespace folivo {

// Looks for the settings' findText from a position to the end of the document. Case does not
// matter, "?" stands for any character and a run of blanks counts as one. A hit is marked and
// becomes the book's lastMatchStart.
[[nodiscard]] std::optional<Position> FindText(BookParser& parser, Position from);

}  // namespace folivo
