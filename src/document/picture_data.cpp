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
  const PictureData kind = picture.dataKind;
  if (kind == PictureData::InDecoder) return decoder.LoadPicture(start, picture.sourceEnd);
  if (kind != PictureData::Base64 && kind != PictureData::HexDigits && kind != PictureData::RawBytes)
    return std::nullopt;
  // A picture that is the whole book was recorded before its data was seen to end sooner than the
  // archive claimed; the limit, too, is on the bytes that are there.
  const SourceOffset end = std::min(picture.sourceEnd, decoder.size - 1);
  if (start < 0 || end <= start) return std::nullopt;

  const int64_t count = int64_t{end} - start + (kind == PictureData::RawBytes ? 1 : 0);
  Bytes bytes = decoder.ReadBytes(start, static_cast<size_t>(std::min<int64_t>(count, kMaxSourceBytes + 1)));
  if (bytes.size() > kMaxSourceBytes) return std::nullopt;
  if (kind == PictureData::Base64) return Base64ToBytes(std::move(bytes));
  if (kind == PictureData::HexDigits) return HexToBytes(std::move(bytes));
  return bytes;
}

}  // namespace folivo
