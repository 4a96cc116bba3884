#pragma once

#include "document/book_parser.h"

namespace folivo {

// How the characters and marks of a document are spelt in a file. As it stands, plain text.
class Spelling {
 public:
  virtual ~Spelling() = default;

  virtual void Character(Text& out, char16_t c) { out += c; }
  virtual void Paragraph(Text& out, ParagraphStyleWord /*style*/) { out += u"\r\n "; }
  virtual void Style(Text& /*out*/, StyleWord /*style*/) {}
};

// Spells the whole document and hands it over a few thousand characters at a time, never cutting
// a surrogate pair. False when the book could not be read to its end.
[[nodiscard]] bool WalkDocument(BookParser& parser, Spelling& spelling,
                                const std::function<void(TextView)>& take);

}  // namespace folivo
