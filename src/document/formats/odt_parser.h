#pragma once

#include "document/formats/markup/office_parser.h"

namespace folivo {

[[nodiscard]] bool DetectOdt(Book& book);

// OpenDocument and StarOffice text: the content of a package, or a flat file.
class OdtParser final : public OfficeParser {
 public:
  using OfficeParser::OfficeParser;

 private:
  struct OdtState {
    bool itemBegun = false;  // the next paragraph goes on behind a bullet, or in the line of its row
  };

  void Begin(const ParseRequest& request) override { BeginMarkup(BookFormat::Odt, request); }
  void ParseParts() override;
  void HandleTag() override;

  [[nodiscard]] StyleEntry ReadStyle();
  void ReadTextProperties(Formatting& formatting) const;
  void AddAutomaticStyle();
  [[nodiscard]] Formatting NamedFormatting() const;

  void BeginOdtParagraph(const Formatting& formatting);
  void BeginPlainParagraph() { BeginOdtParagraph({}); }
  void BeginParagraph();
  // Spans do not nest: each has the emphasis of its own style, and the text behind it has none.
  void BeginOdtSpan() { PushEmphasis(NamedFormatting()); }
  void EndSpan() { PushEmphasis({}); }
  void BeginListItem();
  void BeginCell();
  void EndItem() { FormatState<OdtState>().itemBegun = false; }
  void EndNoteBody();
  void AddBookmark() { AddAnchorFrom(u"text:name"); }
  void BeginHyperlink();
  void PushImage();
  void BeginImageData() { BeginPictureData(inlinePictureName_); }

  StyleList styleList_;
  Text inlinePictureName_;  // for the data that comes next; only the pre-scan needs it
};

}  // namespace folivo
