#pragma once

#include "base/text.h"

// What the lists of contents and bookmarks say of a place in a book.
namespace folivo {

// Each run of blanks and control characters becomes one blank; those at the start are dropped.
[[nodiscard]] Text OneLine(TextView text);

// The numbered page of the position, the page count and the percentage, by the pattern.
[[nodiscard]] Text PlaceText(TextView pattern, int position, int length, int pageShift);

}  // namespace folivo
