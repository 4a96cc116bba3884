#pragma once

#include "document/formats/markup/office_parser.h"

namespace folivo {

[[nodiscard]] bool DetectDocx(Book& book);

// The main part of a DOCX package, with the styles and the relationships of its other parts.
class DocxParser final : public OfficeParser {
 public:
  using OfficeParser::OfficeParser;

 private:
  struct DocxState {
    Formatting paragraph;
    Formatting run;
    // A paragraph's properties follow its start tag, so its mark waits for the first text.
    bool paragraphPending = false;
    bool inParagraphProperties = false;
    bool inRunProperties = false;
  };

  [[nodiscard]] DocxState& State() { return FormatState<DocxState>(); }

  void Begin(const ParseRequest& request) override { BeginMarkup(BookFormat::Docx, request); }
  void ParseParts() override;
  void HandleTag() override;

  void ReadStyle();
  void ReadRelationships(TextView partName, TextView baseFolder);
  void ReadParagraphProperty(Formatting& formatting) const;
  void ReadRunProperty(Formatting& formatting) const;
  [[nodiscard]] Formatting NamedFormatting() const;

  template <bool DocxState::*kFlag, bool kValue>
  void Set() {
    State().*kFlag = kValue;
  }
  void ResetParagraph();
  void BeginParagraph();
  void BeginDocxParagraph();
  void BeginRun() { State().run = {}; }
  void UseParagraphStyle();
  void UseRunStyle() { State().run = NamedFormatting(); }
  void BeginText();
  void PushLineBreak();
  void PushHyphen();
  void AddBookmark() { AddAnchorFrom(u"w:name"); }
  void BeginHyperlink() { BeginLink(tag.FindTagAttribute(u"w:anchor")); }
  void PushDrawing() { PushRelatedPicture(u"r:embed"); }
  void PushShapeImage() { PushRelatedPicture(u"r:id"); }
  void PushRelatedPicture(TextView attribute);

  StyleList styleList_;
  std::unordered_map<Text, Text> relationships_;  // the target of each id
};

}  // namespace folivo
