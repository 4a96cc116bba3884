#pragma once

#include "document/book_parser.h"

namespace folivo {

// The text of a TCR book. A paragraph starts with a tab; a line that starts without one is a title.
class TcrTextParser final : public BookParser {
 public:
  static constexpr BitField kMakeContents = FormatCode::option1;

  using BookParser::BookParser;

 private:
  void Begin(const ParseRequest& request) override;
  void ParseParts() override;
  std::optional<char16_t> NextChar(char16_t c) override;

  void HandleLineStart();
  void OpenTitle();
  [[nodiscard]] bool TitleLineFollows();
  [[nodiscard]] bool AsteriskStartsLine();
};

[[nodiscard]] bool IsTcrText(Book& book);

}  // namespace folivo
