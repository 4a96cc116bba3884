/*
 * Encodes small images in memory as PNG, JPEG, GIF and BMP, and writes bytes as Base64 or hex
 * text. libpng, libjpeg and giflib do the first three through a ByteWriter or a memory buffer,
 * while the BMP is laid out by hand. A pixel is a 32-bit word with red in bits 16 to 23, which
 * little-endian memory holds as blue, green, red, alpha; the BGR settings and the BMP rows rely on
 * that order.
 */
#include "support/picture_builder.h"

#include <gif_lib.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>

#include "base/byte_writer.h"

// libjpeg's header needs <cstdio> before it.
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace folivo {
namespace {

// The libraries take pointers to non-const rows but only read them when writing, so the cast
// leaves the image unchanged.
uint8_t* RowBytes(const Image& image, int y) {
  return reinterpret_cast<uint8_t*>(const_cast<uint32_t*>(image.Row(y).data()));
}

}  // namespace

Image GradientImage(Size size) {
  Image image(size);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) image.Row(y)[x] = Image::Pixel(8 * x, 8 * y, 200);
  }
  return image;
}

Bytes BuildPng(const Image& image, Interlace interlace) {
  ByteWriter file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  const auto write = [](png_structp self, png_bytep bytes, size_t count) {
    static_cast<ByteWriter*>(png_get_io_ptr(self))->Put({bytes, count});
  };
  // Without a flush function libpng would fall back on its own, which treats the ByteWriter
  // pointer as a FILE.
  png_set_write_fn(png, &file, write, [](png_structp) {});
  png_set_IHDR(png, info, image.Width(), image.Height(), 8, PNG_COLOR_TYPE_RGBA,
               interlace == Interlace::On ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, 0, 0);
  std::vector<png_bytep> rows(image.Height());
  for (int y = 0; y < image.Height(); ++y) rows[y] = RowBytes(image, y);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_BGR, nullptr);
  png_destroy_write_struct(&png, &info);
  return file.Release();
}

Bytes BuildJpeg(const Image& image) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = image.Width();
  info.image_height = image.Height();
  info.input_components = 4;
  info.in_color_space = JCS_EXT_BGRA;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < image.Height(); ++y) {
    JSAMPROW row = RowBytes(image, y);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The buffer and its size are final only after jpeg_finish_compress; jpeg_destroy_compress
  // leaves the buffer to the caller, so it is freed here.
  Bytes file(buffer, buffer + size);
  std::free(buffer);
  return file;
}

Bytes BuildGif(const Image& image, Interlace interlace) {
  std::vector<uint32_t> palette(image.Pixels().begin(), image.Pixels().end());
  std::ranges::sort(palette);
  palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
  std::vector<GifColorType> colours(256);
  for (size_t i = 0; i < palette.size(); ++i) {
    // The bounds check of at throws when the image has a 257th colour.
    colours.at(i) = {GifByteType(palette[i] >> 16), GifByteType(palette[i] >> 8), GifByteType(palette[i])};
  }
  const ColorMapObject map{256, 8, false, colours.data()};

  ByteWriter file;
  const auto write = [](GifFileType* self, const GifByteType* bytes, int count) {
    static_cast<ByteWriter*>(self->UserData)->Put({bytes, static_cast<size_t>(count)});
    return count;
  };
  GifFileType* gif = EGifOpen(&file, write, nullptr);
  EGifPutScreenDesc(gif, image.Width(), image.Height(), 8, 0, &map);
  EGifPutComment(gif, "an extension to pass over");
  EGifPutImageDesc(gif, 0, 0, image.Width(), image.Height(), interlace == Interlace::On, nullptr);
  using Passes = std::vector<std::pair<int, int>>;
  // giflib writes pixels in the order given, so interlaced rows are put in pass order here: a
  // height of 10 gives 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
  for (const auto& [first, step] :
       interlace == Interlace::On ? Passes{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : Passes{{0, 1}}) {
    for (int y = first; y < image.Height(); y += step) {
      for (const uint32_t pixel : image.Row(y))
        EGifPutPixel(gif, std::ranges::find(palette, pixel) - palette.begin());
    }
  }
  EGifCloseFile(gif, nullptr);
  return file.Release();
}

Bytes BuildBmp(const Image& image) {
  constexpr uint32_t kDataOffset = 54;
  // Rows are padded to a multiple of four bytes: 3 pixels take 9 bytes and a stride of 12.
  const size_t stride = (image.Width() * 3 + 3) / 4 * 4;
  ByteWriter file;
  file.Chars("BM").U32Le(kDataOffset + stride * image.Height()).U32Le(0).U32Le(kDataOffset);
  file.U32Le(40).U32Le(image.Width()).U32Le(image.Height()).U16Le(1).U16Le(24).PadTo(kDataOffset);
  for (int y = image.Height() - 1; y >= 0; --y) {
    const size_t rowEnd = file.Size() + stride;
    for (const uint32_t pixel : image.Row(y)) file.Put(RecordBytes(pixel).first(3));
    file.PadTo(rowEnd);
  }
  return file.Release();
}

std::string Base64(ByteView bytes) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t bit = 0; bit < bytes.size() * 8; bit += 6) {
    // Six bits can span two bytes, so they are cut from a 16-bit pair, with zero past the end. The
    // single byte 0x4D gives digits 19 and 16, which with padding is TQ==.
    const int pair = bytes[bit / 8] << 8 | (bit / 8 + 1 < bytes.size() ? bytes[bit / 8 + 1] : 0);
    text += kDigits[pair >> (10 - bit % 8) & 0x3F];
  }
  return text.append((4 - text.size() % 4) % 4, '=');
}

std::string HexDigits(ByteView bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
  return text;
}

}  // namespace folivo
