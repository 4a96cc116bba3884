/*
 * Turns HTML into text codes, anchors, links and contents entries through one table of tag rules.
 * Line ends take a separate path: NextChar sends those in visible preformatted text to
 * EndPreformattedLine, which decides between a blank and a new paragraph. The two paths share the
 * preformatted depth, which the handlers of pre, xmp, code and plaintext raise and lower. Scripts
 * are skipped in the source itself, before their text can be taken for markup.
 */
#include "document/formats/html_parser.h"

#include "document/book.h"

namespace folivo {
namespace {

constexpr ParagraphStyleWord kRuleStyle =
    With(ParagraphStyleWord(), TextStyleWord::alignment, Alignment::Centred);

}  // namespace

// Either file name ending is enough on its own; otherwise the head must hold the html tag together
// with a head or a body, so a stray mention of one tag does not decide it.
bool DetectHtml(Book& book) {
  if (EndsWithNoCase(u".htm", book.SourceName()) || EndsWithNoCase(u".html", book.SourceName())) return true;
  const Text head = SourceHead(*book.decoder);
  return Contains(head, u"<html") && (Contains(head, u"<head") || Contains(head, u"<body"));
}

void HtmlParser::Begin(const ParseRequest& request) {
  // The request is constant, so the code page is set in a copy. One that the request already names
  // is kept.
  ParseRequest own = request;
  // The page of a Rocket book has been recoded, and may still declare the charset that it once had.
  if (stream.kind == StreamKind::Rocket && !own.codePage) own.codePage = request.defaultCodePage;
  BeginMarkup(BookFormat::Html, own, DetectHtmlCharset);
  sourceEditable = true;
}

std::optional<char16_t> HtmlParser::NextChar(char16_t c) {
  // Line ends in hidden text, or outside preformatted text, get the common treatment.
  return c == u'\n' && Preformatted() && !scanState.hidden ? EndPreformattedLine()
                                                           : MarkupParser::NextChar(c);
}

void HtmlParser::HandleTag() {
  using P = HtmlParser;
  using enum AttributeBit;
  constexpr auto kAnywhere = TagScope::Anywhere;
  constexpr TagRule<P> kHidden{&P::Hide, &P::Unhide, kAnywhere};
  constexpr TagRule<P> kHeading{&P::BeginHeading, &P::EndBlock<TextElement::Title>};
  constexpr TagRule<P> kQuotation{&P::BeginQuotation, &P::EndBlock<TextElement::Cite>};
  // The text after a block does not begin a paragraph, but it does begin a word.
  constexpr TagRule<P> kBlock{&P::BeginLine, &P::PushBlank};
  // The body shows everything, so a head that was never closed does not hide the page. Hiding
  // rules are marked kAnywhere, as their end tags arrive while the text is hidden.
  static constexpr auto kRules = MakeNameTable<TagRule<P>>({
      {u"head", {&P::Hide, &P::ShowAll, kAnywhere}},
      {u"iframe", {&P::Hide, &P::ShowAll, kAnywhere}},
      {u"body", {&P::ShowAll, nullptr, kAnywhere}},
      {u"script", {&P::SkipScript, nullptr, kAnywhere}},
      {u"style", kHidden},
      {u"xml", kHidden},
      {u"binary", kHidden},
      {u"document-info", kHidden},
      {u"pre", {&P::BeginPreformatted, &P::EndPreformatted, kAnywhere}},
      {u"xmp", {&P::BeginPreformatted, &P::EndPreformatted, kAnywhere}},
      {u"code", {&P::BeginCode, &P::EndCode, kAnywhere}},
      {u"plaintext", {&P::BeginCode, &P::EndCode, kAnywhere}},

      {u"h1", kHeading},
      {u"h2", kHeading},
      {u"h3", kHeading},
      {u"h4", kHeading},
      {u"h5", kHeading},
      {u"h6", kHeading},
      {u"cite", kQuotation},
      {u"blockquote", kQuotation},

      {u"p", {&P::BeginParagraph, &P::PushBlank}},
      {u"div", kBlock},
      {u"center", kBlock},
      {u"dt", kBlock},
      {u"dd", kBlock},
      {u"table", kBlock},
      {u"tr", {&P::BeginLine}},
      {u"td", {&P::PushBlank}},
      {u"th", {&P::PushBlank}},
      {u"ol", {&P::BeginList, &P::PushBlank}},
      {u"li", {&P::BeginListItem, &P::PushBlank}},
      {u"br", {&P::BeginLine}},
      {u"hr", {&P::PushRule}},
      {u"emptyline", {&P::PushEmptyLine}},

      {u"b", {&P::On<Bold>, &P::Off<Bold>}},
      {u"strong", {&P::On<Bold>, &P::Off<Bold>}},
      {u"i", {&P::On<Italic>, &P::Off<Italic>}},
      {u"em", {&P::On<Italic>, &P::Off<Italic>}},
      {u"dfm", {&P::On<Italic>, &P::Off<Italic>}},
      {u"u", {&P::On<Underline>, &P::Off<Underline>}},
      {u"sub", {&P::On<Subscript>, &P::Off<Subscript>}},
      {u"sup", {&P::On<Superscript>, &P::Off<Superscript>}},
      {u"tt", {&P::On<Monospace>, &P::Off<Monospace>}},
      {u"a", {&P::BeginAnchor, &P::PushLinkEnd}},
      {u"frame", {&P::PushFrame}},
      {u"img", {&P::PushImage}},
  });
  // The table holds lower-case names, while HTML allows either case, so this must come before the
  // lookup.
  tag.LowerCaseName();
  ApplyTagRule(kRules);
}

// With paragraph detection, only a line that is empty, indented or starred begins a paragraph.
std::optional<char16_t> HtmlParser::EndPreformattedLine() {
  constexpr TextView kParagraphOpeners = u" \t\n\x1E*\u00A0";
  const Lookahead lookahead(source);
  // Without paragraph detection the loop is skipped and each line end begins a paragraph. With it,
  // "one\ntwo" becomes "one two", but "one\n two" breaks because the next line is indented.
  // Control characters that are not openers, such as a carriage return, are passed over until
  // something decides; a line end with nothing after it is dropped.
  while (format.Get(kDetectParagraphs)) {
    if (source.AtEnd()) return std::nullopt;
    const char16_t c = source.Read();
    if (kParagraphOpeners.find(c) != TextView::npos) break;
    if (c > u' ') return u' ';
  }
  // The line end is a paragraph mark without a style, which the clean-up of the block removes.
  PushParagraphStart();
  return kParagraphMark;
}

// In a CHM book, which is usually a manual, preformatted text is code.
void HtmlParser::BeginPreformatted() {
  // A depth rather than a flag, because pre and code are often nested, and the end of the inner
  // one must not end the outer.
  Preformatted().Enter();
  if (format.Get(FormatCode::insideChm)) BeginStyledBlock(TextElement::Code);
}

void HtmlParser::EndPreformatted() {
  Preformatted().Leave();
  if (format.Get(FormatCode::insideChm)) EndStyledBlock(TextElement::Code);
}

void HtmlParser::BeginCode() {
  // Unlike pre, code is styled in every kind of book, and its line ends are handled as
  // preformatted ones.
  Preformatted().Enter();
  BeginStyledBlock(TextElement::Code);
}

void HtmlParser::EndCode() {
  Preformatted().Leave();
  EndStyledBlock(TextElement::Code);
}

// A script is not markup: its "<" may well mean "less than".
void HtmlParser::SkipScript() {
  // No end tag follows such a script, so looking for one would swallow the rest of the page.
  if (tag.ClosesItself()) return;
  while (!source.AtEnd()) {
    if (source.Read() != u'<' || source.Peek() != u'/') continue;
    const SourceOffset slash = source.Offset();
    const auto follows = [this](char16_t c) { return AsciiToLower(source.Read()) == c; };
    // The comparison stops at the first character that differs, and ReadTag then takes the rest of
    // the end tag, so that it is not handled again.
    if (std::ranges::all_of(TextView(u"/script"), follows) && ReadTag()) return;
    // Going back matters when the failed comparison has read a "<": in "</scr</script>" it stops
    // at the second one, which would otherwise be missed.
    source.Seek(slash);
  }
}

void HtmlParser::BeginLine() {
  PushParagraphStart();
  AddAnchorFrom(u"id");
}

void HtmlParser::BeginParagraph() {
  BeginLine();
  // The second start turns a paragraph without content into an empty line.
  if (tag.ClosesItself()) PushParagraphStart();
}

// The first item begins a line of its own; only text before it needs one from the list.
void HtmlParser::BeginList() {
  if (ItemFollows()) {
    // The list's anchor is still needed when the item supplies the line.
    AddAnchorFrom(u"id");
  } else {
    BeginLine();
  }
}

bool HtmlParser::ItemFollows() {
  const Lookahead lookahead(source);
  // Blanks and line ends before the item do not count as text. Anything but a tag after them means
  // that the list needs its own line.
  char16_t c = source.Read();
  while (c <= u' ' && !source.AtEnd()) c = source.Read();
  if (c != u'<') return false;
  TagBuffer next;
  while (!source.AtEnd() && (c = source.Read()) != u'>') next.Append(c);
  next.LowerCaseName();
  // An end tag of an item does not count as a first item.
  return !next.IsEnd() && next.Name() == u"li";
}

// Items of an ordered list get a bullet too, not a number. The no-break space keeps it with the
// first word.
void HtmlParser::BeginListItem() {
  BeginLine();
  PushChar(kBullet);
  PushChar(kNoBreakSpace);
}

void HtmlParser::BeginHeading() {
  // Headings h1 to h6 are all listed at the same contents level.
  BeginContentsEntry(0);
  BeginSpacedBlock(TextElement::Title);
  AddAnchorFrom(u"id");
}

void HtmlParser::PushRule() {
  // The style is pushed before the paragraph starts so that it covers the line, and popped before
  // BeginLine so that the following text is not centred.
  PushStyle(kRuleStyle);
  PushParagraphStart();
  PushText(u"_____");
  PushCode(ControlCode::PopStyle);
  BeginLine();
}

void HtmlParser::BeginAnchor() {
  // HTML links do not nest, so an open one ends here even if this anchor has no href. An anchor
  // without one can still be a target, by name, by id or by both.
  EndOpenLink();
  if (const TextView reference = tag.FindTagAttribute(u"href"); reference.size() >= kMinReferenceLength) {
    PushChar(kObjectEnd);
    BeginLink(reference);
  }
  AddAnchorFrom(u"name");
  AddAnchorFrom(u"id");
}

// A frame is shown as a link to its page.
void HtmlParser::PushFrame() {
  const TextView reference = tag.FindTagAttribute(u"src");
  // Inside a link no second one can begin, and a reference that is too short leads nowhere.
  if (scanState.IsOn(AttributeBit::Link) || reference.size() < kMinReferenceLength) return;
  PushParagraphStart();
  BeginLink(reference);
  PushText(WithoutHash(reference));
  PushLinkEnd();
  PushParagraphStart();
}

void HtmlParser::PushImage() {
  const TextView reference = tag.FindTagAttribute(u"src");
  // The alternative text appears only when there is no usable reference to a picture.
  if (reference.size() >= kMinReferenceLength) return PushInlinePicture(reference);
  PushBlank();
  if (const TextView alternative = tag.FindTagAttribute(u"alt"); !alternative.empty()) {
    PushText(alternative);
    PushBlank();
  }
}

}  // namespace folivo
