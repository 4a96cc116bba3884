/*
 * Finds the code page of a source from its first bytes. The byte-order mark or the look of UTF-16
 * is tested first, and HeadOf relies on that test to turn the start into lower-case text, which
 * the caller's finder searches for a declaration.
 */
#include "document/formats/markup/sniffer.h"

#include "sources/charsets/char_reader.h"
#include "sources/charsets/detect_code_page.h"

namespace folivo {
namespace {

constexpr size_t kHeadLength = 2048;
constexpr size_t kHeadBytes = kHeadLength * sizeof(char16_t);

ByteView FirstOf(ByteView bytes, size_t count) { return bytes.first(std::min(bytes.size(), count)); }

std::optional<int> DetectUnicodeForm(ByteView start) {
  if (const auto marked = DetectByteOrderMark(start)) return marked;
  const size_t tag = AsChars(FirstOf(start, kHeadBytes)).find('<');
  // In little-endian UTF-16 a "<" is the bytes 3C 00 at an even offset.
  const bool wide =
      tag != std::string_view::npos && tag % 2 == 0 && tag + 1 < start.size() && start[tag + 1] == 0;
  return wide ? std::optional(kCodePageUtf16Le) : std::nullopt;
}

Text HeadOf(ByteView start) {
  Text head;
  if (const auto form = DetectUnicodeForm(start); form && IsUtf16CodePage(*form)) {
    for (CharReader reader(ToBytes(FirstOf(start, kHeadBytes)), *form); !reader.AtEnd();)
      head += reader.Read();
  } else {
    // Widening each byte is enough to find a declaration, which is written in ASCII.
    for (const uint8_t byte : FirstOf(start, kHeadLength)) head += byte;
  }
  return AsciiToLower(head);
}

}  // namespace

Text SourceHead(TextDecoder& decoder) { return HeadOf(decoder.ReadBytes(0, kHeadBytes)); }

bool IsXmlWith(TextView head, TextView signature) {
  return Contains(head, signature) &&
         (Contains(head, u"<?xml version=\"1.0\"") || Contains(head, u"<?xml version='1.0'"));
}

std::optional<int> SniffCodePage(ByteView start, DeclarationFinder findDeclaration) {
  // Goes first, so that a charset declared inside UTF-16 text cannot overrule the form of the
  // bytes.
  if (const auto form = DetectUnicodeForm(start)) return form;
  if (const auto declared = findDeclaration(HeadOf(start))) return declared;
  // None leaves the choice to the caller's default.
  return LooksLikeUtf8(FirstOf(start, kSniffedBytes)) ? std::optional(kCodePageUtf8) : std::nullopt;
}

}  // namespace folivo
