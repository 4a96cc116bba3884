/*
 * Splits the text of a TCR book into title blocks and ordinary text, one line end at a time. At a
 * line end NextChar looks ahead: a line with something visible before any tab opens or continues a
 * title, and any other line closes the title block. The looking ahead moves the source, so both
 * tests do it under a Lookahead.
 */
#include "document/formats/tcr_text_parser.h"

#include "document/book.h"
#include "sources/charsets/detect_code_page.h"

namespace folivo {
namespace {

constexpr size_t kFirstCodePageChoice = 3;

char16_t MapChar(char16_t c) {
  if (c == kNoBreakHyphen) return u'-';
  if (c == u'\t' || c == kNoBreakSpace) return u' ';
  return c < u' ' && c != u'\n' ? kFiller : c;
}

}  // namespace

void TcrTextParser::Begin(const ParseRequest& request) {
  const auto wanted = request.codePage ? request.codePage : DetectCodePage(decoder);
  UseCodePage(wanted.value_or(request.defaultCodePage), kFirstCodePageChoice);
  SetFormatOptions(BookFormat::Tcr, request.options);
}

// The first line has no line end before it to decide it, so it is decided before the pre-scan.
void TcrTextParser::ParseParts() {
  if (TitleLineFollows()) OpenTitle();
}

std::optional<char16_t> TcrTextParser::NextChar(char16_t c) {
  c = MapChar(c);
  if (c == u'\n') {
    HandleLineStart();
    return kFiller;
  }
  // An asterisk that leads its line is not shown as such: "* a" gives a space for it, while "*a"
  // gives a paragraph mark.
  if (c == u'*' && AsteriskStartsLine()) return MapChar(source.Peek()) == u' ' ? u' ' : kEmitParagraphMark;
  return c == kFiller ? u' ' : c;
}

void TcrTextParser::HandleLineStart() {
  if (TitleLineFollows()) {
    OpenTitle();
  } else {
    EndStyledBlock(TextElement::Title);
  }
}

// Title lines in a row are one block, which one end closes.
void TcrTextParser::OpenTitle() {
  if (scanState.styles.empty()) PushStyle(styles[TextElement::Title]);
  if (format.Get(kMakeContents)) BeginContentsEntry();
  PushCode(ControlCode::ParagraphStart);
  PushParagraph();
}

bool TcrTextParser::TitleLineFollows() {
  const Lookahead lookahead(source);
  while (!source.AtEnd()) {
    const char16_t c = source.Read();
    if (c > u' ') return true;
    if (c == u'\t' || c == u'\n') break;
  }
  return false;
}

bool TcrTextParser::AsteriskStartsLine() {
  const Lookahead lookahead(source);
  const int unit = source.UnitSize();
  // The source is already past the asterisk. With two-byte units and an offset of 10 the asterisk
  // lies at 8, so the walk back begins at 6.
  for (SourceOffset offset = source.Offset() - 2 * unit; offset >= 0; offset -= unit) {
    source.Seek(offset);
    const char16_t c = MapChar(source.Read());
    if (c != u' ' && c != kFiller) return c == u'\n';
  }
  // No line end was met, so an asterisk that leads the very first line stays an asterisk.
  return false;
}

bool IsTcrText(Book& book) { return book.decoder->type == DecoderType::Tcr; }

}  // namespace folivo
