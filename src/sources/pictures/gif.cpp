/*
 * Decodes the first image of a GIF with giflib, which pulls its input from a ByteReader through a
 * callback. Records before that image are skipped, and later frames are never reached. The result
 * has the size of the image itself, not of the logical screen.
 */
#include <gif_lib.h>

#include <memory>

#include "base/byte_reader.h"
#include "sources/pictures/decode_picture.h"

namespace folivo {
namespace {

struct RowPass {
  int first;
  int step;
};
constexpr RowPass kInOrder[] = {{0, 1}};
// For 10 rows the passes visit 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9, so each row
// is filled once.
constexpr RowPass kInterlaced[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

struct GifCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// giflib compares the returned length with the count it asked for and fails the read when they
// differ.
int Supply(GifFileType* gif, GifByteType* buffer, int count) {
  const ByteView bytes = static_cast<ByteReader*>(gif->UserData)->Take(count);
  std::ranges::copy(bytes, buffer);
  return static_cast<int>(bytes.size());
}

// An extension is a chain of blocks that ends with a null one; it must be read to its end before
// the next record can be found.
bool SkipExtension(GifFileType& gif) {
  int code = 0;
  GifByteType* block = nullptr;
  bool ok = DGifGetExtension(&gif, &code, &block) == GIF_OK;
  while (ok && block != nullptr) ok = DGifGetExtensionNext(&gif, &block) == GIF_OK;
  return ok;
}

bool FindFirstImage(GifFileType& gif) {
  for (GifRecordType type{}; DGifGetRecordType(&gif, &type) == GIF_OK && type != TERMINATE_RECORD_TYPE;) {
    if (type == IMAGE_DESC_RECORD_TYPE) return DGifGetImageDesc(&gif) == GIF_OK;
    if (type == EXTENSION_RECORD_TYPE && !SkipExtension(gif)) break;
  }
  return false;
}

uint32_t PixelOf(const ColorMapObject* map, int index) {
  if (map == nullptr || index >= map->ColorCount) return Image::Pixel(kBlack);
  const GifColorType& colour = map->Colors[index];
  return Image::Pixel(colour.Red, colour.Green, colour.Blue);
}

std::optional<Image> ReadImage(GifFileType& gif) {
  const GifImageDesc& place = gif.Image;
  const bool onScreen = place.Left + place.Width <= gif.SWidth && place.Top + place.Height <= gif.SHeight;
  if (!onScreen || !IsSanePictureSize(place.Width, place.Height)) return std::nullopt;

  // The image's own colours go before the shared ones. Both may be absent, and then PixelOf gives
  // black.
  const ColorMapObject* map = place.ColorMap != nullptr ? place.ColorMap : gif.SColorMap;
  Image image({place.Width, place.Height});
  Bytes indexes(place.Width);
  for (const RowPass pass : place.Interlace ? std::span<const RowPass>(kInterlaced) : kInOrder) {
    for (int y = pass.first; y < place.Height; y += pass.step) {
      // One unreadable line drops the whole picture, rows already filled included.
      if (DGifGetLine(&gif, indexes.data(), place.Width) != GIF_OK) return std::nullopt;
      std::ranges::transform(indexes, image.Row(y).begin(),
                             [map](uint8_t index) { return PixelOf(map, index); });
    }
  }
  return image;
}

}  // namespace

std::optional<Image> DecodeGif(ByteView bytes) {
  ByteReader reader(bytes);
  int error = 0;
  // The reader is declared first so that it outlives the handle that points to it.
  const std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&reader, Supply, &error));
  return gif && FindFirstImage(*gif) ? ReadImage(*gif) : std::nullopt;
}

}  // namespace folivo
