#pragma once

#include "document/book_parser.h"

namespace folivo {

// Whether the first bytes and the name agree on a kind of picture.
[[nodiscard]] bool IsPictureFile(Book& book);

// A picture file as a book of that one picture.
class PictureBookParser final : public BookParser {
 public:
  using BookParser::BookParser;

 private:
  void Begin(const ParseRequest& request) override;
  std::optional<char16_t> NextChar(char16_t c) override;
};

}  // namespace folivo
