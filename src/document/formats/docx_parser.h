#pragma once

#include "document/formats/markup/office_parser.h"

namespace folivo {

[[nodiscard]] bool DetectDocx(Book& book);

// The main part of a DOCX package, with the styles and the relationships of its other parts.
class DocxParser final : public OfficeParser {
 public:
  using OfficeParser::OfficeParser;

 private:
  // Of the branches of an mc:AlternateContent, one is read and the others are passed over whole.
  struct Alternatives {
    bool branchRead = false;  // of the innermost one, so that those after it are passed over
    Depth passedOver;         // the branches open in the one being passed over, that one included
  };

  struct DocxState {
    Formatting paragraph;
    Formatting run;
    // A paragraph's properties follow its start tag, so its mark waits for the first text.
    bool paragraphPending = false;
    bool inParagraphProperties = false;
    bool inRunProperties = false;
    Alternatives alternatives;  // outlives the paragraphs inside a branch
  };

  [[nodiscard]] DocxState& State() { return FormatState<DocxState>(); }

  void Begin(const ParseRequest& request) override { BeginMarkup(BookFormat::Docx, request); }
  void ParseParts() override;
  void HandleTag() override;

  // True when the tag needs nothing more: it chooses among alternatives, or is in a branch passed over.
  [[nodiscard]] bool HandleAlternatives();
  // Whether every namespace that the choice requires is one that is read.
  [[nodiscard]] bool ReadsChoice() const;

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
