/*
 * Turns AbiWord's XML into document codes. HandleTag looks each tag up in a table of rules, whose
 * methods read the tag's props and push paragraphs, emphasis, links and pictures. BeginParagraph
 * and EndParagraph keep a flag in the format state, from which PushImage decides how to place a
 * picture.
 */
#include "document/formats/abiword_parser.h"

#include "document/book.h"

namespace folivo {
namespace {

// The value of a property in a list such as "color:000000; text-align:center".
TextView PropertyOf(TextView props, TextView nameAndColon) {
  // For "text-align:" the list above gives "center". The last property needs no semicolon, and a
  // missing one gives an empty view.
  const size_t start = props.find(nameAndColon);
  if (start == TextView::npos) return {};
  props.remove_prefix(start + nameAndColon.size());
  return Trim(props.substr(0, props.find(u';')));
}

}  // namespace

bool DetectAbiWord(Book& book) { return IsXmlWith(SourceHead(*book.decoder), u"!doctype abiword"); }

void AbiWordParser::Begin(const ParseRequest& request) {
  BeginMarkup(BookFormat::AbiWord, {request.codePage, kCodePageUtf8, request.options});
}

void AbiWordParser::HandleTag() {
  using P = AbiWordParser;
  constexpr auto kAnywhere = TagScope::Anywhere;
  // The end tags of hidden parts must be handled although text is hidden, or Unhide would not be
  // reached.
  static constexpr auto kRules = MakeNameTable<TagRule<P>>({
      {u"metadata", {&P::Hide, &P::Unhide, kAnywhere}},
      {u"rdf", {&P::Hide, &P::Unhide, kAnywhere}},
      {u"d", {&P::BeginData, &P::EndPictureData, kAnywhere}},
      {u"p", {&P::BeginParagraph, &P::EndParagraph}},
      {u"c", {&P::ApplyCharProps, &P::EndSpan}},
      {u"br", {&P::PushParagraph}},
      {u"cbr", {&P::PushParagraph}},
      {u"pbr", {&P::PushParagraph}},
      {u"a", {&P::BeginXlink, &P::PushLinkEnd}},
      {u"image", {&P::PushImage}},
  });
  ApplyTagRule(kRules);
}

void AbiWordParser::ApplyParagraphProps(TextView props) {
  BeginAlignedParagraph(AlignmentNamed(PropertyOf(props, u"text-align:")));
  PushCode(ControlCode::StyleRefresh);
}

void AbiWordParser::BeginParagraph() {
  ApplyParagraphProps(tag.Keyword(u"props"));
  FormatState<AbiWordState>().inParagraph = true;
}

// Empty props start a paragraph without a named alignment, so what follows does not carry on with
// this one's.
void AbiWordParser::EndParagraph() {
  ApplyParagraphProps({});
  FormatState<AbiWordState>().inParagraph = false;
}

void AbiWordParser::ApplyCharProps() {
  const Text props = tag.Keyword(u"props");
  // Underline and line-through are sought as bare words because one text-decoration may name both.
  // Whatever props does not mention is switched off.
  PushEmphasis({.italic = Contains(props, u"font-style:italic"),
                .bold = Contains(props, u"font-weight:bold"),
                .underline = Contains(props, u"underline"),
                .strike = Contains(props, u"line-through")});
}

void AbiWordParser::PushImage() {
  const TextView name = tag.FindTagAttribute(u"dataid");
  if (name.empty()) {
    // An image that names no data leaves only a blank.
    PushBlank();
  } else if (FormatState<AbiWordState>().inParagraph) {
    PushInlinePicture(name);
  } else {
    PushBlockPicture(name);
  }
}

}  // namespace folivo
