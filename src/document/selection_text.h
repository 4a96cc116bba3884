#pragma once

#include "document/book_parser.h"

namespace folivo {

// What ends a word when a selection is widened to whole words.
enum class WordEnds { BlanksAndPunctuation, BlanksOnly };

// Widens the positions start to end, inclusive, to whole words and makes their text the book's
// selectedText. A range of a single position has no text and changes nothing.
void SelectionText(BookParser& parser, Position start, Position end, bool toClipboard, WordEnds wordEnds);

// The characters of a range of the source, with every line end as CR LF.
[[nodiscard]] Text CopySourceText(BookParser& parser, SourceOffset start, SourceOffset end);

}  // namespace folivo
