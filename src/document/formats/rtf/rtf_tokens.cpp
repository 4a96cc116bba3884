/*
 * Splits RTF into tokens for the parser: braces, characters and control words, the latter looked
 * up in a table. ReadRtfToken is the entry for a character already read, and ReadControlWord goes
 * on behind a backslash. The skipping functions and RtfGroupReader use the same readers, so
 * escaped braces and binary data cannot upset their count of groups. They stop before the closing
 * brace of the group they began in and leave it to the caller.
 */
#include "document/formats/rtf/rtf_tokens.h"

#include <tuple>

#include "document/document_codes.h"
#include "document/formats/markup/name_table.h"

namespace folivo {
namespace {

// Further letters of a longer word are read but not stored, so the word still ends where its
// letters do.
constexpr size_t kMaxWordLength = 32;

// The keys are in lower case because ReadWord folds the letters it reads. Words that stand for a
// character carry it in their token, so the parser treats them as text. "ulc" and "ulnone" need
// entries of their own, or WordToken would take them for kinds of underlining.
constexpr auto kWords = MakeNameTable<RtfToken>({
    {u"author", {RtfCode::Author}},
    {u"b", {RtfCode::Bold}},
    {u"bin", {RtfCode::Binary}},
    {u"bullet", {RtfCode::Character, u'•'}},
    {u"cell", {RtfCode::Character, u' '}},
    {u"colortbl", {RtfCode::Hidden}},
    {u"column", {RtfCode::Break}},
    {u"doccomm", {RtfCode::Comment}},
    {u"emdash", {RtfCode::Character, u'—'}},
    {u"emspace", {RtfCode::Character, u' '}},
    {u"endash", {RtfCode::Character, u'-'}},
    {u"enspace", {RtfCode::Character, u' '}},
    {u"fldrslt", {RtfCode::Shown}},
    {u"fonttbl", {RtfCode::Hidden}},
    {u"footer", {RtfCode::Hidden}},
    {u"footerf", {RtfCode::Hidden}},
    {u"footerl", {RtfCode::Hidden}},
    {u"footerr", {RtfCode::Hidden}},
    {u"footnote", {RtfCode::Hidden}},
    {u"header", {RtfCode::Hidden}},
    {u"headerf", {RtfCode::Hidden}},
    {u"headerl", {RtfCode::Hidden}},
    {u"headerr", {RtfCode::Hidden}},
    {u"i", {RtfCode::Italic}},
    {u"info", {RtfCode::Info}},
    {u"ldblquote", {RtfCode::Character, u'“'}},
    {u"line", {RtfCode::ParagraphEnd}},
    {u"lquote", {RtfCode::Character, u'‘'}},
    {u"nestcell", {RtfCode::Character, u' '}},
    {u"nonshppict", {RtfCode::Hidden}},
    {u"nosupersub", {RtfCode::OnBaseline}},
    {u"outlinelevel", {RtfCode::OutlineLevel}},
    {u"page", {RtfCode::Break}},
    {u"par", {RtfCode::ParagraphEnd}},
    {u"pard", {RtfCode::ParagraphDefaults}},
    {u"pict", {RtfCode::Picture}},
    {u"plain", {RtfCode::Plain}},
    {u"pntext", {RtfCode::Hidden}},
    {u"qc", {RtfCode::AlignCentre}},
    {u"qj", {RtfCode::Justify}},
    {u"ql", {RtfCode::AlignLeft}},
    {u"qr", {RtfCode::AlignRight}},
    {u"rdblquote", {RtfCode::Character, u'”'}},
    {u"row", {RtfCode::Break}},
    {u"rquote", {RtfCode::Character, u'’'}},
    {u"s", {RtfCode::Style}},
    {u"sect", {RtfCode::Break}},
    {u"shpinst", {RtfCode::Shown}},
    {u"shppict", {RtfCode::Shown}},
    {u"shprslt", {RtfCode::Hidden}},
    {u"sn", {RtfCode::ShapeProperty}},
    {u"strike", {RtfCode::Strike}},
    {u"stylesheet", {RtfCode::StyleSheet}},
    {u"sub", {RtfCode::Subscript}},
    {u"super", {RtfCode::Superscript}},
    {u"sv", {RtfCode::ShapeProperty}},
    {u"tab", {RtfCode::Character, u' '}},
    {u"title", {RtfCode::Title}},
    {u"u", {RtfCode::Unicode}},
    {u"uc", {RtfCode::SubstituteCount}},
    {u"ulc", {RtfCode::Ignored}},  // the colour of underlining
    {u"ulnone", {RtfCode::NoUnderline}},
    {u"upr", {RtfCode::TwoVersions}},
});

// With the lowest character set to 0, line ends and other control characters also count as free of
// syntax, and a skip does not stop at them.
constexpr PlainCharPredicate kNoSyntax{.except = {'\\', '{', '}'}, .lowest = 0};

// Line ends and other control characters are not text.
RtfToken TextToken(char16_t c) {
  if (c == u'\t') return {RtfCode::Character, u' '};
  if (c < u' ') return {};
  // Characters from kNewPageMark upwards become question marks, so that none of them enters the
  // text as one of the document's codes.
  return {RtfCode::Character, c >= kNewPageMark ? u'?' : c};
}

RtfToken WordToken(TextView name) {
  if (const RtfToken* token = kWords.Find(name)) return *token;
  // There is a word for each kind of line.
  return {name.starts_with(u"ul") ? RtfCode::Underline : RtfCode::Ignored};
}

// Reads the two digits after \' and converts the byte to a character: for \'e9 the first digit
// gives 0x0E, and the second makes it 0xE9.
RtfToken DecodeHexEscape(CharReader& source) {
  uint8_t byte = 0;
  for (int i = 0; i < 2; ++i) {
    const SourceOffset start = source.Offset();
    const char16_t c = source.Read();
    const auto digit = HexDigitValue(c);
    if (!digit) {
      // A brace or backslash in place of a digit is put back, since losing it would upset the
      // groups or the next word.
      if (!kNoSyntax(c)) source.Seek(start);
      return {};
    }
    byte = byte << 4 | *digit;
  }
  return TextToken(source.SingleByteChar(byte));
}

// Reads what follows the letters of a word: its number, if any, and the blank that may end it.
std::optional<int> ReadParameter(CharReader& source) {
  // The start moves behind each digit, so a character that ends the number is put back unless it
  // is a blank. In "\b0 x" the blank is consumed; in "\b0\i" the backslash is left for the next
  // token.
  SourceOffset start = source.Offset();
  char16_t c = source.Read();
  // A minus sign counts only if a digit follows; in "\par-x" the hyphen stays in the text.
  const bool negative = c == u'-' && IsAsciiDigit(source.Peek());
  if (negative) c = source.Read();
  const bool given = IsAsciiDigit(c);
  int64_t number = 0;
  for (; IsAsciiDigit(c); c = source.Read()) {
    // The limit keeps long runs of digits within the range of an int; the product itself fits into
    // 64 bits.
    number = std::min<int64_t>(number * 10 + (c - u'0'), INT32_MAX);
    start = source.Offset();
  }
  if (c != u' ') source.Seek(start);
  // No number is told apart from zero, because \b turns bold on and \b0 turns it off.
  return given ? std::optional<int>(negative ? -number : number) : std::nullopt;
}

RtfToken ReadWord(CharReader& source) {
  std::array<char16_t, kMaxWordLength> name;
  size_t length = 0;
  while (IsAsciiLetter(source.Peek())) {
    const char16_t letter = AsciiToLower(source.Read());
    if (length < name.size()) name[length++] = letter;
  }
  RtfToken token = WordToken({name.data(), length});
  token.parameter = ReadParameter(source);
  // The data behind \bin may contain any byte, braces included, so it is jumped over unread. A
  // missing or negative length counts as 0, and the sum is formed in 64 bits so that a large
  // length cannot overflow it.
  if (token.code == RtfCode::Binary)
    source.Seek(int64_t{source.Offset()} + std::max(token.parameter.value_or(0), 0));
  return token;
}

void SkipSubstitutes(CharReader& source, int count) {
  while (count > 0 && !source.AtEnd()) {
    const SourceOffset start = source.Offset();
    const char16_t c = source.Read();
    // A brace ends the substitutes early and is put back, as it belongs to the structure of
    // groups.
    if (c == u'{' || c == u'}') return source.Seek(start);
    // A whole control word or escape counts as one substitute: with a count of 2, \'80x is used up
    // entirely. Control characters are passed without being counted.
    if (c == u'\\') std::ignore = ReadControlWord(source);
    if (c >= u' ') --count;
  }
}

// Some writers spell every letter of a Russian book as \u1082? or \u1082\'ea. This is a short cut for
// just those two forms, after the backslash.
std::optional<char16_t> TakeSpelledLetter(CharReader& source) {
  // The letter u and four digits take positions 0 to 4, and an escape such as \'ea takes 5 to 8.
  // Fewer than nine bytes ahead, or a number of another length, is left to the general path.
  constexpr size_t kDigitsEnd = 5, kEscapeEnd = 9;
  const std::string_view ahead = AsChars(source.BytesAhead());
  if (ahead.size() < kEscapeEnd || ahead[0] != 'u') return std::nullopt;
  char16_t letter = 0;
  for (size_t i = 1; i < kDigitsEnd; ++i) {
    if (!IsAsciiDigit(ahead[i])) return std::nullopt;
    letter = letter * 10 + (ahead[i] - '0');
  }
  const std::string_view rest = ahead.substr(kDigitsEnd);
  const bool escaped = rest.starts_with("\\'") && HexDigitValue(rest[2]) && HexDigitValue(rest[3]);
  if (!escaped && rest[0] != '?') return std::nullopt;
  // The letter and its substitute are passed together: nine bytes with an escape, six with a
  // question mark.
  source.Seek(source.Offset() + (escaped ? kEscapeEnd : kDigitsEnd + 1));
  return letter;
}

}  // namespace

RtfToken ReadControlWord(CharReader& source) {
  const SourceOffset start = source.Offset();
  switch (const char16_t c = source.Read()) {
    case u'\'':
      return DecodeHexEscape(source);
    case u'/':
    case u'\t':
      // Before a CR LF pair the backslash takes only the CR as the paragraph end; the LF is then
      // read as a control character and dropped, so the pair does not count twice.
      return TextToken(u' ');
    case u'\n':
    case u'\r':
    case u':':
      return {RtfCode::ParagraphEnd};
    case u'*':
      return {RtfCode::Optional};
    case u'-':
      return {};  // an optional hyphen
    case u'{':
    case u'\\':
    case u'}':
      // An escaped brace or backslash becomes text here and never opens or closes a group.
      return TextToken(c);
    case u'_':
      return TextToken(u'-');
    case u'~':
      return TextToken(kNoBreakSpace);
    default:
      // The first letter is part of the word's name, so it is put back before the word is read.
      source.Seek(start);
      return ReadWord(source);
  }
}

RtfToken ReadRtfToken(CharReader& source, char16_t first, int substituteCount) {
  if (first == u'{') return {RtfCode::GroupStart};
  if (first == u'}') return {RtfCode::GroupEnd};
  if (first != u'\\') return TextToken(first);
  // The short cut drops exactly one substitute, so it holds only while the count is 1.
  if (const auto letter = substituteCount == 1 ? TakeSpelledLetter(source) : std::nullopt)
    return TextToken(*letter);

  const RtfToken token = ReadControlWord(source);
  if (token.code != RtfCode::Unicode || !token.parameter) return token;
  SkipSubstitutes(source, substituteCount);
  return TextToken(static_cast<char16_t>(*token.parameter));
}

// Stops before the next brace that is not escaped, or at the end of the source. Reading each
// control word in full carries it past \{ and \} and the data of \bin.
void SkipToRtfBrace(CharReader& source) {
  for (source.SkipPlain(kNoSyntax, INT32_MAX); source.Peek() == u'\\';
       source.SkipPlain(kNoSyntax, INT32_MAX)) {
    source.Read();
    std::ignore = ReadControlWord(source);
  }
}

// Starts inside a group and stops before its closing brace. For "a{b}c}" the nesting goes to 1,
// back to 0 and then to -1, where the last brace is left unread.
void SkipRtfGroup(CharReader& source) {
  int nesting = 0;
  for (SkipToRtfBrace(source); !source.AtEnd(); SkipToRtfBrace(source)) {
    nesting += source.Peek() == u'{' ? 1 : -1;
    if (nesting < 0) return;
    source.Read();
  }
}

std::optional<RtfToken> RtfGroupReader::Next() {
  // The closing brace of the group itself ends the reading and is not consumed, so the removal
  // below always finds the entry of an inner group.
  if (source_.AtEnd() || (Nesting() == 0 && source_.Peek() == u'}')) return std::nullopt;
  const int substituteCount = substituteCounts_.back();
  const RtfToken token = ReadRtfToken(source_, source_.Read(), substituteCount);
  if (token.code == RtfCode::GroupStart) substituteCounts_.push_back(substituteCount);
  if (token.code == RtfCode::GroupEnd) substituteCounts_.pop_back();
  if (token.code == RtfCode::SubstituteCount)
    substituteCounts_.back() = token.parameter.value_or(substituteCount);
  return token;
}

}  // namespace folivo
