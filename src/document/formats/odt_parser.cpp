/*
 * Recognises OpenDocument and StarOffice text and turns its tags into paragraphs, emphasis, links
 * and pictures. ParseParts fills the style list from styles.xml; HandleTag picks the handlers for
 * the tags of the content from a rule table, and styles found there join the same list during the
 * scan. Paragraphs and spans take their formatting from that list by name. The itemBegun flag
 * passes between handlers, so that the first paragraph of a list item or cell goes on in the line
 * already begun.
 */
#include "document/formats/odt_parser.h"

#include "base/format.h"
#include "document/book.h"

namespace folivo {
namespace {

constexpr TextView kStyleElement = u"style:style";

// With keywordMeansOn set, a property is on when its value contains the keyword; otherwise it is
// on when the value lacks it. So "italic" turns italics on, while for underlining "none" gives off
// and "solid" gives on.
struct TextProperty {
  TextView attribute;
  std::optional<bool> Formatting::*field;
  TextView keyword;
  bool keywordMeansOn;
};

constexpr TextProperty kTextProperties[] = {
    {u"fo:font-style", &Formatting::italic, u"italic", true},
    {u"fo:font-weight", &Formatting::bold, u"bold", true},
    {u"style:text-underline-style", &Formatting::underline, u"none", false},
    {u"style:text-line-through-style", &Formatting::strike, u"none", false},
};

}  // namespace

// The root tag declares dozens of namespaces in no fixed order, so any one of the family will do.
bool DetectOdt(Book& book) {
  if (book.stream->kind == StreamKind::Odt) return true;
  const Text head = SourceHead(*book.decoder);
  return Contains(head, u"<office:document") &&
         (Contains(head, u"urn:oasis:names") || Contains(head, u"http://openoffice.org/"));
}

// The automatic styles of this part serve page headers, and may have the names of those of the content.
void OdtParser::ParseParts() {
  bool automatic = false;
  ReadXmlPart(u"styles.xml", [&] {
    if (tag.Name() == u"office:styles") automatic = false;
    if (tag.Name() == u"office:automatic-styles") automatic = true;
    if (tag.Name() == kStyleElement && !automatic) styleList_.AddStyleEntry(ReadStyle());
  });
  // This waits until the part is read, since a parent may be declared after its child.
  styleList_.ResolveInheritance();
}

StyleEntry OdtParser::ReadStyle() {
  // Both names are taken first, because the loop moves the tag on to the elements inside the
  // style.
  StyleEntry style{.name = tag.Keyword(u"style:name"), .parentName = tag.Keyword(u"style:parent-style-name")};
  while (ReadTagInside(kStyleElement)) {
    const bool both = tag.Name() == u"style:properties";  // StarOffice has one element for the two kinds
    if (both || tag.Name() == u"style:text-properties") ReadTextProperties(style.formatting);
    if (both || tag.Name() == u"style:paragraph-properties") {
      // A missing or unrecognised value must not replace an alignment already read.
      if (const auto alignment = AlignmentNamed(tag.Keyword(u"fo:text-align")))
        style.formatting.alignment = alignment;
    }
  }
  return style;
}

void OdtParser::ReadTextProperties(Formatting& formatting) const {
  for (const TextProperty& property : kTextProperties) {
    const Text value = tag.Keyword(property.attribute);
    // An absent attribute leaves the field unset, which is not the same as false: the style itself
    // says nothing about it.
    if (!value.empty())
      formatting.*property.field = Contains(value, property.keyword) == property.keywordMeansOn;
  }
}

void OdtParser::AddAutomaticStyle() {
  StyleEntry style = ReadStyle();
  style.definedAt = source.Offset();
  // Only the scan fills the list, but the style is read in either pass, so that its inner tags are
  // consumed alike.
  if (IsScanning()) styleList_.AddStyleEntry(std::move(style));
}

Formatting OdtParser::NamedFormatting() const {
  const StyleEntry* style = styleList_.FindStyleEntry(tag.Keyword(u"text:style-name"), source.Offset());
  return style != nullptr ? style->formatting : Formatting();
}

void OdtParser::HandleTag() {
  using P = OdtParser;
  using enum AttributeBit;
  constexpr auto kAnywhere = TagScope::Anywhere;
  static constexpr auto kRules = MakeNameTable<TagRule<P>>({
      {u"?xml", {&P::Hide, nullptr, kAnywhere}},
      {u"office:body", {&P::ShowAll, nullptr, kAnywhere}},
      {u"office:annotation", {&P::Hide, &P::Unhide, kAnywhere}},
      {u"office:binary-data", {&P::BeginImageData, &P::EndPictureData, kAnywhere}},
      {kStyleElement, {&P::AddAutomaticStyle, nullptr, kAnywhere}},

      {u"text:p", {&P::BeginParagraph}},
      {u"text:h", {&P::BeginParagraph}},
      {u"text:span", {&P::BeginOdtSpan, &P::EndSpan}},
      {u"text:line-break", {&P::PushParagraph}},
      {u"text:s", {&P::PushBlank}},
      {u"text:tab", {&P::PushBlank}},
      {u"text:tab-stop", {&P::PushBlank}},

      {u"text:list", {nullptr, &P::EndItem}},
      {u"text:list-item", {&P::BeginListItem}},
      {u"table:table", {&P::BeginPlainParagraph}},
      {u"table:table-row", {nullptr, &P::BeginPlainParagraph}},
      {u"table:table-cell", {&P::BeginCell, &P::EndItem}},

      {u"text:note-citation", {&P::On<Superscript>, &P::Off<Superscript>}},
      {u"text:note-body", {&P::On<Monospace>, &P::EndNoteBody}},
      {u"text:bookmark-start", {&P::AddBookmark}},
      {u"text:a", {&P::BeginHyperlink, &P::PushLinkEnd}},
      {u"draw:image", {&P::PushImage}},
      {u"draw:frame", {nullptr, &P::PushBlank}},
  });
  ApplyTagRule(kRules);
}

void OdtParser::BeginOdtParagraph(const Formatting& formatting) {
  BeginAlignedParagraph(formatting.alignment);
  PushEmphasis(formatting);
}

void OdtParser::BeginParagraph() {
  // The exchange uses the flag up: in a list item with two paragraphs, the first follows the
  // bullet and the second begins a line of its own.
  if (std::exchange(FormatState<OdtState>().itemBegun, false)) {
    PushBlank();
  } else {
    BeginOdtParagraph(NamedFormatting());
  }
}

void OdtParser::BeginListItem() {
  FormatState<OdtState>().itemBegun = true;
  BeginPlainParagraph();
  PushChar(kBullet);
}

void OdtParser::BeginCell() {
  // The cells of a row share one line: each adds a blank and lets its first paragraph run on, and
  // the end of the row begins the next line.
  FormatState<OdtState>().itemBegun = true;
  PushBlank();
}

void OdtParser::EndNoteBody() {
  PushAttribute(AttributeBit::Monospace, false);
  PushBlank();
}

void OdtParser::BeginHyperlink() {
  AddAnchorFrom(u"office:name");
  BeginXlink();
}

void OdtParser::PushImage() {
  TextView reference = tag.FindTagAttribute(u"xlink:href");
  // An image without a reference is named after its offset, in hexadecimal: at offset 255 it is
  // "$$$ff". The name is kept because BeginImageData stores the data that follows under it.
  if (reference.empty()) reference = inlinePictureName_ = Format(u"$$$%x", source.Offset());
  if (reference.size() < kMinReferenceLength) {
    PushBlank();
  } else {
    PushBlockPicture(reference);
  }
}

}  // namespace folivo
