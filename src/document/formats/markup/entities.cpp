/*
 * Turns the reference behind an "&" into one character, or gives the "&" itself where none can be
 * read. DecodeEntity remembers the offset, lets the number or name reader move the source, and
 * returns there when that reader fails. Both readers can send small values through the table of
 * the code page.
 */
#include "document/formats/markup/entities.h"

#include "document/document_codes.h"
#include "document/formats/markup/entity_table.h"

namespace folivo {
namespace {

constexpr size_t kMaxReferenceLength = 9;  // between the "&" and the ";"

// A file whose lines were wrapped blindly has line ends inside references. 0 at the end of the source.
char16_t ReadPastBlanks(CharReader& source) {
  while (!source.AtEnd()) {
    if (const char16_t c = source.Read(); c > u' ') return c;
  }
  return 0;
}

}  // namespace

char32_t EntityDecoder::DecodeEntity(CharReader& source) const {
  const SourceOffset start = source.Offset();
  const char16_t first = source.Peek();
  if (first > u' ') {
    if (const auto c = first == u'#' ? DecodeNumber(source) : DecodeName(source)) return *c;
  }
  source.Seek(start);
  return u'&';
}

std::optional<char32_t> EntityDecoder::DecodeNumber(CharReader& source) const {
  source.Read();
  const bool hexadecimal = source.Peek() == u'x';
  if (hexadecimal) source.Read();
  const int base = hexadecimal ? 16 : 10;

  char32_t value = 0;
  // The "#" and "x" count too, so a number has at most 8 decimal or 7 hexadecimal digits and the
  // value cannot overflow.
  for (size_t length = hexadecimal ? 2 : 1;; ++length) {
    if (length > kMaxReferenceLength) return std::nullopt;
    const SourceOffset end = source.Offset();
    const char16_t c = ReadPastBlanks(source);
    const auto digit = HexDigitValue(c);
    if (!digit || *digit >= base) {
      // A missing ";" is forgiven: the source goes back to before the blanks, which are then read
      // as text.
      if (c != u';') source.Seek(end);
      break;
    }
    value = value * base + *digit;
  }

  // Pages written on Windows number their dashes and quotes by the code page.
  if (value < kNoBreakSpace) return CharOfByte(value);
  const bool isMark = value >= kNewPageMark && value <= kObjectEnd;
  return isMark || value > kLastCodePoint ? u'?' : value;
}

std::optional<char32_t> EntityDecoder::DecodeName(CharReader& source) const {
  std::array<char16_t, kMaxReferenceLength> name{};
  size_t length = 0;
  for (char16_t c = ReadPastBlanks(source); c != u';'; c = ReadPastBlanks(source)) {
    if (c == 0 || length == name.size()) return std::nullopt;
    name[length++] = c;
  }
  const auto c = FindEntity({name.data(), length});
  if (!c) return std::nullopt;
  // With All, "Auml" is 0xC4, below 0x100, and in code page 1251 gives the Cyrillic letter of that
  // byte. With None the limit is 0, so no name is mapped.
  return *c != kFiller && *c < static_cast<int>(namedBytes_) ? CharOfByte(*c) : *c;
}

char16_t EntityDecoder::CharOfByte(char32_t byte) const {
  // Table entries below the blank become blanks, so that no control character comes out.
  return std::max(SingleByteTableOf(codePage_)[byte], u' ');
}

}  // namespace folivo
