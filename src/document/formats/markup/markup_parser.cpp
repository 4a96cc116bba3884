/*
 * Splits a source into tags and text for the formats built on it. NextChar is the hub: a "<" fills
 * the shared tag buffer and hands control to the format's HandleTag, while other characters are
 * mapped or decoded and go through TakeText, which withholds them while text is hidden.
 * BeginMarkup has to settle the code page before characters are read. The helpers below serve the
 * formats' tag rules.
 */
#include "document/formats/markup/markup_parser.h"

#include "document/book.h"
#include "document/formats/markup/entities.h"

namespace folivo {
namespace {

constexpr PlainCharPredicate kAllButTagStart{.except = {'<'}, .lowest = 0};

}  // namespace

void MarkupParser::BeginMarkup(BookFormat kind, const ParseRequest& request,
                               DeclarationFinder findDeclaration) {
  const auto wanted = request.codePage ? request.codePage
                                       : SniffCodePage(decoder.ReadBytes(0, kSniffedBytes), findDeclaration);
  UseCodePage(wanted.value_or(request.defaultCodePage));
  SetFormatOptions(kind, request.options);
  // The mark reads as one character only once the code page is set.
  if (source.Peek() == kByteOrderMark) source.Read();
}

char16_t MarkupParser::MapChar(char16_t c) const {
  if (c >= u' ') return c;
  // A carriage return becomes a filler below, so that CR LF gives one blank and not two.
  if (c == u'\t' || c == u'\n') return u' ';
  return c == kNoBreakHyphen ? u'-' : kFiller;
}

std::optional<char16_t> MarkupParser::NextChar(char16_t c) {
  if (c == u'<') {
    if (ReadTag()) HandleTag();
    return std::nullopt;
  }
  if (c != u'&') {
    c = MapChar(c);
    return c == kFiller ? std::nullopt : TakeText(c);
  }
  // Decoded characters go round MapChar, so a format's own mapping does not touch them.
  const char32_t decoded = DecodeEntity();
  if (decoded < kFirstSupplementary) return TakeText(static_cast<char16_t>(decoded));
  const auto high = TakeText(HighSurrogate(decoded));
  if (const auto low = TakeText(LowSurrogate(decoded))) PushChar(*low);
  return high;
}

std::optional<char16_t> MarkupParser::TakeText(char16_t c) {
  // Hidden text gets here too, but where PlainChars gives a set, the run behind this character is
  // skipped unseen.
  if (c != kFiller) HandleText(c);
  if (!scanState.hidden) return c;
  // Pictures make up most of many a book, and they are hidden text.
  if (const auto plain = PlainChars()) source.SkipPlain(*plain, INT32_MAX);
  return std::nullopt;
}

char32_t MarkupParser::DecodeEntity() {
  using enum EntityDecoder::NamedBytes;
  const bool namesBytes = stream.kind == StreamKind::Chm && codePage < kCodePageUtf7;
  const auto namedBytes = !namesBytes                               ? None
                          : EndsWithNoCase(u".hhc", book.entryName) ? All
                                                                    : BelowLatinLetters;
  return EntityDecoder(codePage, namedBytes).DecodeEntity(source);
}

// A ">" ends the tag even inside quotes, so that a lost quote costs one tag and not the book.
bool MarkupParser::ReadTag() {
  tagStart = source.Offset() - source.UnitSize();
  tag.Clear();
  while (!source.AtEnd()) {
    const char16_t c = source.Read();
    if (c == u'>') break;
    if (c == u'&' && tag.InQuotes()) {
      Text decoded;
      if (const char32_t entity = DecodeEntity(); entity != kFiller) AppendUtf16(decoded, entity);
      // Appended as literals, so that a decoded quote stays in the value and does not close it.
      for (const char16_t unit : decoded) tag.AppendLiteral(unit);
      continue;
    }
    tag.Append(c);
    if (c == u'-' && tag.StartsComment()) {
      SkipComment();
      return false;
    }
  }
  return true;
}

void MarkupParser::SkipComment() {
  for (size_t dashes = 0; !source.AtEnd();) {
    const char16_t c = source.Read();
    // Counting lets "--->" end the comment as well as "-->", while "- ->" does not.
    if (c == u'>' && dashes >= 2) return;
    dashes = c == u'-' ? dashes + 1 : 0;
  }
}

bool MarkupParser::ReadNextTag() {
  while (!source.AtEnd()) {
    source.SkipPlain(kAllButTagStart, INT32_MAX);
    if (source.Read() == u'<' && ReadTag()) return true;
  }
  return false;
}

// Looks at the current tag first, so a loop can begin on the element's own start tag, and one that
// closes itself has no inside. Depth is not counted: the end tag of a nested element with the same
// name ends the loop.
bool MarkupParser::ReadTagInside(TextView element) {
  const auto ended = [&] { return tag.Name() == element && (tag.IsEnd() || tag.ClosesItself()); };
  return !ended() && ReadNextTag() && !ended();
}

void MarkupParser::ReadXmlPart(TextView partName, const std::function<void()>& handle) {
  auto part = decoder.LoadPart(partName);
  if (!part) return;
  // XML that declares nothing is UTF-8 by default.
  const int partCodePage = SniffCodePage(*part, DetectXmlEncoding).value_or(kCodePageUtf8);
  ReadPart(std::move(*part), partCodePage, [&](char16_t c) {
    if (c == u'<' && ReadTag() && !tag.IsEnd()) handle();
  });
}

void MarkupParser::PushEmptyLine() {
  PushParagraphStart();
  PushParagraphStart();
}

void MarkupParser::BeginSpacedBlock(TextElement element) {
  PushStyle(styles[element]);
  PushParagraphStart();
  PushParagraph();
}

void MarkupParser::AddAnchorFrom(TextView attribute) {
  if (IsScanning()) AddAnchor(tag.Keyword(attribute));
}

void MarkupParser::EndOpenLink() {
  if (scanState.IsOn(AttributeBit::Link)) PushLinkEnd();
}

void MarkupParser::BeginLink(TextView reference) {
  if (const TextView target = WithoutHash(reference); !target.empty()) PushLinkStart(target);
}

void MarkupParser::PushInlinePicture(TextView reference) {
  // Lower case, as in BeginPictureData, so that a reference and a name may differ in case.
  PushPicture(AsciiToLower(WithoutHash(reference)));
  PushChar(kObjectEnd);
}

void MarkupParser::PushBlockPicture(TextView reference) {
  PushStyle({});
  PushParagraph();
  PushInlinePicture(reference);
  PushCode(ControlCode::PopStyle);
  PushParagraph();
}

void MarkupParser::BeginPictureData(TextView name) {
  // Hides even a picture without a name, because EndPictureData lifts one hiding regardless.
  Hide();
  if (!name.empty()) AddPicture(AsciiToLower(name), PictureData::Base64, source.Offset());
}

void MarkupParser::EndPictureData() {
  Unhide();
  // The data runs from behind the start tag to the "<" of the end tag.
  EndPicture(tagStart);
}

}  // namespace folivo
