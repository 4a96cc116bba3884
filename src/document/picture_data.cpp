#include "document/picture_data.h"

namespace folivo {
namespace {

constexpr int32_t kMaxSourceBytes = 128 << 20;

std::optional<int> Base64DigitValue(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (IsAsciiDigit(c)) return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return std::nullopt;
}

// Packs the digits of a text into bytes and passes over everything else.
template <int BitsPerDigit, std::optional<int> (*DigitValue)(char32_t)>
Bytes DigitsToBytes(Bytes text) {
  size_t size = 0;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const uint8_t c : text) {
    const auto digit = DigitValue(c);
    if (!digit) continue;
    bits = bits << BitsPerDigit | *digit;
    bitCount += BitsPerDigit;
    if (bitCount >= 8) {
      bitCount -= 8;
      text[size++] = static_cast<uint8_t>(bits >> bitCount);
    }
  }
  text.resize(size);
  return text;
}

Bytes Base64ToBytes(Bytes text) { return DigitsToBytes<6, Base64DigitValue>(std::move(text)); }

Bytes HexToBytes(Bytes text) { return DigitsToBytes<4, HexDigitValue>(std::move(text)); }

}  // namespace

std::optional<Bytes> LoadPictureData(TextDecoder& decoder, const PictureEntry& picture) {
  const SourceOffset start = picture.sourceStart;
  if (picture.dataKind == PictureData::InDecoder) return decoder.LoadPicture(start, picture.sourceEnd);
  // A picture that is the whole book was recorded before its data was seen to end sooner than claimed.
  const SourceOffset end = std::min(picture.sourceEnd, decoder.size - 1);
  if (start < 0 || end <= start || end >= decoder.size || end - start > kMaxSourceBytes) return std::nullopt;

  switch (picture.dataKind) {
    case PictureData::Base64:
      return Base64ToBytes(decoder.ReadBytes(start, end - start));
    case PictureData::HexDigits:
      return HexToBytes(decoder.ReadBytes(start, end - start));
    case PictureData::RawBytes:
      return decoder.ReadBytes(start, end - start + 1);
    default:
      return std::nullopt;
  }
}

}  // namespace folivo
