/*
 * Declares the HTML parser, which adds to the shared markup parser its own tag rules and its own
 * treatment of line ends in preformatted text.
 */
#pragma once

#include "document/formats/markup/markup_parser.h"

namespace folivo {

[[nodiscard]] bool DetectHtml(Book& book);

// HTML files, and the pages of CHM and Rocket books.
class HtmlParser final : public MarkupParser {
 public:
  // Joins the lines of preformatted text unless the next one looks like the start of a paragraph.
  static constexpr BitField kDetectParagraphs = FormatCode::option1;

  using MarkupParser::MarkupParser;

 private:
  struct HtmlState {
    // Counts the open elements whose line ends matter; zero means ordinary text.
    Depth preformatted;
  };

  [[nodiscard]] Depth& Preformatted() { return FormatState<HtmlState>().preformatted; }

  void Begin(const ParseRequest& request) override;
  std::optional<char16_t> NextChar(char16_t c) override;
  void HandleTag() override;

  std::optional<char16_t> EndPreformattedLine();
  void BeginPreformatted();
  void EndPreformatted();
  void BeginCode();
  void EndCode();
  void SkipScript();

  void BeginLine();
  void BeginParagraph();
  void BeginList();
  // Tells BeginList whether the first item will begin the line.
  [[nodiscard]] bool ItemFollows();
  void BeginListItem();
  void BeginHeading();
  void BeginQuotation() { BeginSpacedBlock(TextElement::Cite); }
  void PushRule();
  void BeginAnchor();
  void PushFrame();
  void PushImage();
};

}  // namespace folivo
