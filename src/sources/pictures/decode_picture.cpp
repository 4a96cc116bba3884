/*
 * Recognises a picture by its first bytes, not its name, and passes it to the decoder of that
 * kind. Bytes that match no signature give nothing.
 */
#include "sources/pictures/decode_picture.h"

namespace folivo {

std::optional<PictureKind> PictureKindOf(ByteView bytes) {
  constexpr uint8_t kFirstJpegMarker = 0xC0;
  const std::string_view head = AsChars(bytes);
  // The length is tested first because bytes[1] is read directly. FF D8, the usual start of a
  // JPEG, passes.
  if (head.size() >= 2 && head.starts_with('\xFF') && bytes[1] >= kFirstJpegMarker) return PictureKind::Jpeg;
  if (head.starts_with("\x89PNG\r\n\x1A\n")) return PictureKind::Png;
  if (head.starts_with("BM")) return PictureKind::Bmp;
  if (head.starts_with("GIF8")) return PictureKind::Gif;
  return std::nullopt;
}

TextView ExtensionOf(PictureKind kind) {
  switch (kind) {
    case PictureKind::Jpeg:
      return u".jpg";
    case PictureKind::Png:
      return u".png";
    case PictureKind::Bmp:
      return u".bmp";
    case PictureKind::Gif:
      return u".gif";
  }
  return {};
}

bool HasExtensionOf(PictureKind kind, TextView name) {
  // The suffix goes first and the name second. JPEG alone has two accepted spellings.
  return EndsWithNoCase(ExtensionOf(kind), name) ||
         (kind == PictureKind::Jpeg && EndsWithNoCase(u".jpeg", name));
}

std::optional<Image> DecodePicture(ByteView bytes, Colour background) {
  const auto kind = PictureKindOf(bytes);
  if (!kind) return std::nullopt;
  switch (*kind) {
    case PictureKind::Jpeg:
      return DecodeJpeg(bytes);
    case PictureKind::Png:
      return DecodePng(bytes, background);
    case PictureKind::Bmp:
      return DecodeBmp(bytes);
    case PictureKind::Gif:
      return DecodeGif(bytes);
  }
  return std::nullopt;
}

}  // namespace folivo
