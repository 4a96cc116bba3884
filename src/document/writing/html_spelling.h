/*
 * Spells a document as HTML; the caller writes kHead before the walk and kTail after it.
 */
#pragma once

#include "document/writing/document_walk.h"

namespace folivo {

class HtmlSpelling final : public Spelling {
 public:
  static constexpr TextView kHead =
      u"<html><head><META http-equiv=Content-Type content=\"text/html; charset=utf-8\"></head><body>";
  static constexpr TextView kTail = u"\r\n</body></html>";

  void Character(Text& out, char16_t c) override;
  void Paragraph(Text& out, ParagraphStyleWord style) override;
  void Style(Text& out, StyleWord style) override;

 private:
  // The marks spelt last, so an object serves one walk only.
  ParagraphStyleWord paragraph_;
  StyleWord style_;
};

}  // namespace folivo
