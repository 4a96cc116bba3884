/*
 * Decodes a PNG with libpng into four-byte pixels, then blends those that are not opaque into the
 * background. Input comes from a ByteReader through a callback, and errors from libpng or from
 * short input jump back into Read, which then returns false.
 */
#include <png.h>

#include "base/byte_reader.h"
#include "sources/pictures/decode_picture.h"

namespace folivo {
namespace {

class PngReader {
 public:
  explicit PngReader(ByteView bytes)
      : bytes_(bytes),
        png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, GiveUp, IgnoreWarning)),
        info_(png_create_info_struct(png_)) {}
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

  // libpng reports errors by a jump, so nothing here may need destroying.
  bool Read(Image& image) {
    // png_create_info_struct gives null for a null png_, so this one test covers both allocations.
    if (info_ == nullptr) return false;
    if (setjmp(png_jmpbuf(png_)) != 0) return false;
    png_set_read_fn(png_, &bytes_, Supply);
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr,
                                -1);  // texts and profiles are of no use
    png_read_info(png_, info_);
    const int64_t width = png_get_image_width(png_, info_);
    const int64_t height = png_get_image_height(png_, info_);
    // Rows are read in a single pass, so interlaced pictures are refused.
    if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE || !IsSanePictureSize(width, height))
      return false;

    // Together these bring every colour type to 8-bit blue, green, red and alpha: palettes, low
    // depths and transparent colours are expanded, 16 bits cut to 8, grey tripled, and an opaque
    // alpha added where there is none. Without them a row would not match the Image's four bytes a
    // pixel.
    png_set_expand(png_);
    png_set_strip_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_bgr(png_);
    png_set_filler(png_, Image::kOpaqueAlpha, PNG_FILLER_AFTER);
    // Makes the transformations take effect, so it must follow them and precede the first row.
    png_read_update_info(png_, info_);

    image = Image({static_cast<int>(width), static_cast<int>(height)});
    for (int y = 0; y < image.Height(); ++y)
      png_read_row(png_, reinterpret_cast<png_bytep>(image.Row(y).data()), nullptr);
    return true;
  }

 private:
  // libpng requires that its error handler never returns.
  static void GiveUp(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
  static void IgnoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

  static void Supply(png_structp png, png_bytep buffer, size_t count) {
    auto& bytes = *static_cast<ByteReader*>(png_get_io_ptr(png));
    std::ranges::copy(bytes.Take(count), buffer);
    if (!bytes.Ok()) png_longjmp(png, 1);
  }

  ByteReader bytes_;
  // Declared before info_, whose initialiser uses it.
  png_structp png_;
  png_infop info_;
};

uint32_t Blended(uint32_t pixel, Colour background) {
  const int alpha = Image::AlphaOf(pixel);
  const auto channel = [alpha](uint8_t behind, uint8_t value) {
    // Alpha 0 leaves the background and kOpaqueAlpha gives the value. The arithmetic is signed, so
    // the value may be the brighter of the two.
    return static_cast<uint8_t>(behind - alpha * (behind - value) / Image::kOpaqueAlpha);
  };
  return Image::Pixel(channel(background.Red(), pixel >> 16), channel(background.Green(), pixel >> 8),
                      channel(background.Blue(), pixel));
}

}  // namespace

std::optional<Image> DecodePng(ByteView bytes, Colour background) {
  Image image;
  if (!PngReader(bytes).Read(image)) return std::nullopt;
  for (uint32_t& pixel : image.Pixels()) {
    if (Image::AlphaOf(pixel) != Image::kOpaqueAlpha) pixel = Blended(pixel, background);
  }
  return image;
}

}  // namespace folivo
