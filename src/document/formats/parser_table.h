#pragma once

#include <memory>

#include "document/book_parser.h"

namespace folivo {

struct ParserChoice {
  std::unique_ptr<BookParser> parser;
  std::optional<uint8_t> options;  // those that were forced with the format
};

// The parser for a book whose stream and decoder are open: that of the forced format where it
// applies, else of the first format that claims the book, else of plain text.
[[nodiscard]] ParserChoice ChooseParser(Book& book, FormatCode forced);

}  // namespace folivo
