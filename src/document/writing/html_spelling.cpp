/*
 * Spells characters as entities where they have a name, and turns paragraph and style marks into
 * tags. The marks spelt last are kept in paragraph_ and style_, which tell what has to be closed
 * when the next one comes.
 */
#include "document/writing/html_spelling.h"

#include "base/format.h"
#include "document/formats/markup/entity_table.h"

namespace folivo {
namespace {

constexpr struct {
  BitField flag;
  TextView name;
} kStyleTags[] = {
    {StyleWord::boldInverted, u"b"}, {StyleWord::italicInverted, u"i"}, {StyleWord::underline, u"u"},
    {StyleWord::strike, u"s"},       {StyleWord::subscript, u"sub"},    {StyleWord::superscript, u"sup"},
};

// A heading is known by the lowest bit of its colour, which the title styles set.
TextView ElementOf(ParagraphStyleWord style) {
  return style.Get(TextStyleWord::colour) % 2 != 0 ? u"h1" : u"p";
}

}  // namespace

void HtmlSpelling::Character(Text& out, char16_t c) {
  if (const auto name = FindEntityName(c)) {
    out += Format(u"&%s;", *name);
  } else {
    out += c;
  }
}

void HtmlSpelling::Paragraph(Text& out, ParagraphStyleWord style) {
  // Zero bits mean that no paragraph has been spelt yet, so there is nothing to close.
  if (paragraph_.bits != 0) out += Format(u"</%s>", ElementOf(paragraph_));
  out += Format(u"\r\n<%s>", ElementOf(style));
  paragraph_ = style;
}

void HtmlSpelling::Style(Text& out, StyleWord style) {
  for (const auto& tag : kStyleTags) {
    // Only changes are written: going from bold to bold italic adds just the i tag.
    if (style.Get(tag.flag) != style_.Get(tag.flag))
      out += Format(style.Get(tag.flag) ? u"<%s>" : u"</%s>", tag.name);
  }
  const int oldSize = style_.Get(StyleWord::sizeStep);
  const int newSize = style.Get(StyleWord::sizeStep);
  // Step 0 has no font tag: going from 2 to 3 closes one and opens another, from 2 to 0 only
  // closes.
  if (oldSize != newSize && oldSize != 0) out += u"</font>";
  if (oldSize != newSize && newSize != 0) out += Format(u"<font size=\"%d\">", newSize);
  style_ = style;
}

}  // namespace folivo
