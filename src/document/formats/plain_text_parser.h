#pragma once

#include "document/book_parser.h"

namespace folivo {

// Every source character takes exactly one position, so the pre-scan only counts them.
class PlainTextParser final : public BookParser {
 public:
  static constexpr BitField kDetectParagraphs = FormatCode::option1;
  static constexpr BitField kRemoveHyphens = FormatCode::option2;

  using BookParser::BookParser;

 private:
  void Begin(const ParseRequest& request) override;
  std::optional<char16_t> NextChar(char16_t c) override;
  std::optional<PlainCharPredicate> PlainChars() const override;

  [[nodiscard]] static char16_t MapChar(char16_t c);
  [[nodiscard]] bool HyphenSplitsWord();
  [[nodiscard]] bool LineEndFollowsHyphen();
  [[nodiscard]] char16_t DecideLineBreak();
};

}  // namespace folivo
