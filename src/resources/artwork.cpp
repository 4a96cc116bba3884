/*
 * Finds an embedded PNG by name and height and unpacks it with libpng into a BGRA Image. An
 * unknown name and a PNG that libpng rejects both end in an empty Image, so that is what a caller
 * has to check for.
 */
#include "resources/artwork.h"

#include <png.h>

#include "base/bytes.h"
#include "resources/embedded_pictures.h"

namespace folivo {
namespace {

Image Unpack(ByteView png) {
  png_image reader{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&reader, png.data(), png.size())) return {};
  reader.format = PNG_FORMAT_BGRA;
  Image image({static_cast<int>(reader.width), static_cast<int>(reader.height)});
  // A row stride of 0 has libpng write rows of width * 4 bytes without gaps, so Pixels() must be
  // laid out the same way.
  if (!png_image_finish_read(&reader, nullptr, image.Pixels().data(), 0, nullptr)) return {};
  return image;
}

}  // namespace

Image LoadArtwork(std::string_view name, int height) {
  const EmbeddedPicture* chosen = nullptr;
  for (const EmbeddedPicture& picture : EmbeddedPictures()) {
    // The choice moves on while it is still too low: of 32 and 64, a wish for 33 takes 64, and so
    // does 100, for want of a greater one.
    if (picture.name == name && (!chosen || chosen->height < height)) chosen = &picture;
  }
  return chosen ? Unpack(chosen->png) : Image();
}

}  // namespace folivo
