/*
 * Loads strips of icons and cuts them into square images. LoadIcons first tries the user's bitmap
 * for the exact size and turns to the built-in artwork when that bitmap is absent, unreadable or
 * of the wrong layout.
 */
#include "ui/skin.h"

#include <algorithm>

#include "base/byte_reader.h"
#include "base/format.h"
#include "platform/file.h"
#include "resources/artwork.h"
#include "sources/pictures/decode_picture.h"

namespace folivo {
namespace {

constexpr size_t kMaxSkinBytes = 4 << 20;
constexpr uint32_t kTransparentColour = Image::Pixel(255, 0, 255);

// A book's pictures may have this header, or be compressed; a skin may not.
bool IsPlainBmp(ByteView bmp) {
  constexpr size_t kHeaderSizeField = 14, kCompressionField = 30;
  constexpr uint32_t kCoreHeaderSize = 12, kOs2HeaderSize = 64;
  ByteReader header(bmp);
  const uint32_t headerSize = header.At(kHeaderSizeField).U32Le();
  // The short core header has no compression field, so it is accepted before that field would be
  // read.
  if (headerSize == kCoreHeaderSize) return header.Ok();
  const uint32_t compression = header.At(kCompressionField).U32Le();
  return header.Ok() && headerSize != kOs2HeaderSize && compression == 0;
}

std::vector<Image> CutIntoCells(const Image& strip, int cellCount) {
  const int size = strip.Height();
  // A strip that is too narrow gives no cells at all, so callers must be ready for an empty
  // vector.
  if (strip.Width() < cellCount * size) return {};
  std::vector<Image> cells(cellCount, Image({size, size}));
  for (int cell = 0; cell < cellCount; ++cell) {
    for (int y = 0; y < size; ++y) {
      // The cell's number times its size is the first column: in a strip 24 high, cell 2 takes
      // columns 48 to 71.
      std::ranges::copy(strip.Row(y).subspan(static_cast<size_t>(cell) * size, size),
                        cells[cell].Row(y).begin());
    }
  }
  return cells;
}

}  // namespace

Text SkinFilePath(TextView programFolder, const IconStrip& strip, int size) {
  return Format(u"%sSkinWM\\%s%d.bmp", programFolder, strip.skinName, size);
}

std::optional<Image> LoadSkinBitmap(TextView path) {
  const auto bytes = ReadWholeFile(path, kMaxSkinBytes);
  if (!bytes || PictureKindOf(*bytes) != PictureKind::Bmp || !IsPlainBmp(*bytes)) return std::nullopt;
  auto image = DecodeBmp(*bytes);
  if (image) std::ranges::replace(image->Pixels(), kTransparentColour, 0U);
  return image;
}

std::vector<Image> LoadIcons(TextView programFolder, const IconStrip& strip, int size) {
  const auto skin = LoadSkinBitmap(SkinFilePath(programFolder, strip, size));
  // The height must match exactly, because CutIntoCells takes the cell size from it. Four cells of
  // 24 need a width of at least 96; columns beyond that are ignored.
  const bool fits = skin && skin->Height() == size && skin->Width() >= strip.cellCount * size;
  return CutIntoCells(fits ? *skin : LoadArtwork(strip.artwork, size), strip.cellCount);
}

}  // namespace folivo
