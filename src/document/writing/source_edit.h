#pragma once

#include "document/book_parser.h"

namespace folivo {

struct SourceRange {
  SourceOffset start = 0;
  SourceOffset end = 0;

  [[nodiscard]] int Size() const { return end - start; }
};

[[nodiscard]] bool CanEditSource(const Book& book);

// The source behind the positions from first to last, with a position to spare before them.
// Nothing when either lies outside the document.
[[nodiscard]] std::optional<SourceRange> SourceRangeOf(BookParser& parser, Position first, Position last);

// The range as the editor shows it; nothing when writing that text back would change its bytes.
[[nodiscard]] std::optional<Text> ExtractEscapedSource(BookParser& parser, SourceRange range);

// Where an edit goes: the book's own file, or for a member of an archive a file beside the archive.
// Nothing for a member whose name would make that a hidden file, which programs may take for their
// settings.
[[nodiscard]] std::optional<Text> EditedBookPath(const Book& book);

// Writes the source, with the range replaced, to EditedBookPath. After a failure every file is as
// it was. The open book goes on reading the old text until it is opened again.
[[nodiscard]] bool SaveEditedSource(BookParser& parser, SourceRange range, TextView newText);

}  // namespace folivo
