#pragma once

#include "document/formats/markup/office_parser.h"

namespace folivo {

[[nodiscard]] bool DetectAbiWord(Book& book);

// Only what a paragraph or a span says of itself counts; named styles are not read.
class AbiWordParser final : public OfficeParser {
 public:
  using OfficeParser::OfficeParser;

 private:
  struct AbiWordState {
    bool inParagraph = false;
  };

  void Begin(const ParseRequest& request) override;
  void HandleTag() override;

  void ApplyParagraphProps(TextView props);
  void BeginParagraph();
  void EndParagraph();
  void ApplyCharProps();
  void EndSpan() { PushEmphasis({}); }
  void PushImage();
  void BeginData() { BeginPictureData(tag.FindTagAttribute(u"name")); }
};

}  // namespace folivo
