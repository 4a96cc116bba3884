#pragma once

#include "document/formats/markup/markup_parser.h"
#include "document/formats/named_styles.h"

namespace folivo {

// The base of the XML formats of word processors.
class OfficeParser : public MarkupParser {
 public:
  using MarkupParser::MarkupParser;

 protected:
  // The text of a link is kept on one line; other text may break at any blank.
  [[nodiscard]] char16_t MapChar(char16_t c) const override;
  [[nodiscard]] std::optional<PlainCharPredicate> PlainChars() const override;

  // None for a word that is no alignment.
  [[nodiscard]] static std::optional<Alignment> AlignmentNamed(TextView keyword);
  [[nodiscard]] std::optional<ParagraphStyleWord> StyleOfAlignment(std::optional<Alignment> alignment) const;

  // For the formats whose centred paragraphs are their headings: each of them is a contents entry of
  // its own, even where one follows another.
  void BeginAlignedParagraph(std::optional<Alignment> alignment);

  // From here on the text has the emphasis that the formatting gives, and no other.
  void PushEmphasis(const Formatting& formatting);

  void BeginXlink();
};

}  // namespace folivo
