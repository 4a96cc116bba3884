#include "document/formats/plain_text_parser.h"

#include "sources/charsets/detect_code_page.h"

namespace folivo {
namespace {

// Between a hyphen and its line end stand a carriage return and perhaps a few tabs, not more.
constexpr int kMaxControlRun = 64;

}  // namespace

void PlainTextParser::Begin(const ParseRequest& request) {
  const auto wanted = request.codePage ? request.codePage : DetectCodePage(decoder);
  UseCodePage(wanted.value_or(request.defaultCodePage));
  SetFormatOptions(BookFormat::PlainText, request.options);
  scanCallsNextChar = false;
  sourceEditable = true;
}

std::optional<PlainCharPredicate> PlainTextParser::PlainChars() const {
  return format.Get(kRemoveHyphens) ? PlainCharPredicate{{'-'}} : PlainCharPredicate{};
}

char16_t PlainTextParser::MapChar(char16_t c) {
  switch (c) {
    case u'\t':
      return u' ';
    case u'\n':
      return kEmitParagraphMark;
    case kNoBreakHyphen:
      return u'-';
    default:
      return c < u' ' ? kEmitStyleMark : c;
  }
}

std::optional<char16_t> PlainTextParser::NextChar(char16_t c) {
  c = MapChar(c);
  if (c == u'-' && format.Get(kRemoveHyphens) && HyphenSplitsWord()) return kFiller;
  if (c != kEmitParagraphMark) return c;
  if (format.Get(kRemoveHyphens) && LineEndFollowsHyphen()) return kFiller;
  return format.Get(kDetectParagraphs) ? DecideLineBreak() : c;
}

// One line end follows, and then a letter.
bool PlainTextParser::HyphenSplitsWord() {
  const Lookahead lookahead(source);
  int lineEnds = 0;
  for (int i = 0; i < kMaxControlRun && !source.AtEnd(); ++i) {
    const char16_t c = source.Read();
    if (c >= u' ') return c != u' ' && lineEnds == 1;
    lineEnds += c == u'\n';
  }
  return false;
}

// Looking back, where remembering the hyphen would do, keeps the answer the same in a block that
// begins between the two. No byte of a longer character reads as a hyphen or a control character.
bool PlainTextParser::LineEndFollowsHyphen() {
  const Lookahead lookahead(source);
  const int unit = source.UnitSize();
  SourceOffset offset = source.Offset() - 2 * unit;
  for (int i = 0; i < kMaxControlRun && offset >= 0; ++i, offset -= unit) {
    source.Seek(offset);
    const char16_t c = source.Read();
    if (MapChar(c) == u'-') return true;
    if (c >= u' ' || c == u'\n') break;
  }
  return false;
}

char16_t PlainTextParser::DecideLineBreak() {
  const Lookahead lookahead(source);
  while (!source.AtEnd()) {
    const char16_t c = MapChar(source.Read());
    if (c == u'*' || c == u' ' || c == u'-' || c == kEmitParagraphMark) return kEmitParagraphMark;
    if (c != kEmitStyleMark) break;
  }
  return u' ';
}

}  // namespace folivo
