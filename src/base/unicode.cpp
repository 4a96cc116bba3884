#include "base/unicode.h"

namespace folivo {

Utf8Sequence DecodeUtf8Sequence(std::string_view bytes) {
  using Status = Utf8Sequence::Status;
  const auto lead = static_cast<uint8_t>(bytes[0]);
  if (lead < 0x80) return {Status::Valid, lead, 1};
  if (lead < 0xC2 || lead > 0xF4) return {Status::Bad, '?', 1};

  // The second byte's range rules out overlong forms, surrogates and values beyond U+10FFFF.
  uint8_t lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  uint8_t highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t codePoint = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if (i == bytes.size()) return {Status::Cut, '?', i};
    const auto byte = static_cast<uint8_t>(bytes[i]);
    if (byte < lowest || byte > highest) return {Status::Bad, '?', i};
    codePoint = codePoint << 6 | (byte & 0x3F);
    lowest = 0x80;
    highest = 0xBF;
  }
  return {Status::Valid, codePoint, length};
}

char32_t TakeCodePoint(TextView& text) {
  const bool pair = text.size() > 1 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]);
  const char32_t codePoint = pair ? JoinSurrogates(text[0], text[1]) : text[0];
  text.remove_prefix(pair ? 2 : 1);
  return codePoint;
}

void AppendUtf16(Text& text, char32_t codePoint) {
  if (codePoint < kFirstSupplementary) {
    text += static_cast<char16_t>(codePoint);
  } else {
    text += {HighSurrogate(codePoint), LowSurrogate(codePoint)};
  }
}

void AppendUtf8(std::string& bytes, char32_t codePoint) {
  if (IsSurrogate(codePoint)) codePoint = '?';
  if (codePoint < 0x80) {
    bytes += static_cast<char>(codePoint);
    return;
  }
  int continuations = codePoint < 0x800 ? 1 : codePoint < kFirstSupplementary ? 2 : 3;
  bytes += static_cast<char>(0xFF80 >> continuations | codePoint >> (6 * continuations));
  while (continuations-- > 0) bytes += static_cast<char>(0x80 | (codePoint >> (6 * continuations) & 0x3F));
}

Text FromUtf8(std::string_view bytes) {
  Text text;
  while (!bytes.empty()) {
    const Utf8Sequence sequence = DecodeUtf8Sequence(bytes);
    AppendUtf16(text, sequence.codePoint);
    bytes.remove_prefix(sequence.length);
  }
  return text;
}

std::string ToUtf8(TextView text) {
  std::string bytes;
  while (!text.empty()) AppendUtf8(bytes, TakeCodePoint(text));
  return bytes;
}

}  // namespace folivo
