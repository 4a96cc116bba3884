/*
 * Pictures are built in memory as PNG, BMP, GIF or JPEG, passed to DecodePicture and compared with
 * the image they were made from. Lossless kinds must match to the pixel, while JPEG is compared by
 * size and rough colour. The later tests cut, patch or inflate the headers of files and expect no
 * image, except for a JPEG that breaks off within its pixels.
 */
#include <gtest/gtest.h>

#include "base/byte_writer.h"
#include "sources/pictures/decode_picture.h"
#include "support/picture_builder.h"
#include "support/printers.h"

namespace folivo {
namespace {

const Image kPicture = GradientImage({10, 21});

TEST(Picture, LosslessKindsComeBackExactly) {
  for (const Bytes& file :
       {BuildPng(kPicture), BuildBmp(kPicture), BuildGif(kPicture), BuildGif(kPicture, Interlace::On)}) {
    EXPECT_TRUE(DecodePicture(file) == kPicture) << AsChars(file).substr(0, 4);
  }
}

TEST(Picture, JpegIsScaledDownAndKeepsItsColours) {
  Image red({3000, 200});
  std::ranges::fill(red.Pixels(), Image::Pixel(255, 0, 0));
  const Image decoded = DecodePicture(BuildJpeg(red)).value();
  // Both sides shrink to a quarter, which keeps the proportions.
  EXPECT_EQ(decoded.GetSize(), (Size{750, 50}));
  // The mask drops the low four bits of each colour, as JPEG does not keep exact values: a red of
  // 250 still passes, one of 239 does not.
  EXPECT_EQ(decoded.Pixels()[0] & 0xFFF0F0F0, Image::Pixel(0xF0, 0, 0));
}

TEST(Picture, TransparencyIsBlendedIntoTheBackground) {
  Image image({2, 1});
  image.Row(0)[0] = Image::Pixel(0, 0, 0, 128);
  image.Row(0)[1] = Image::Pixel(9, 9, 9, 0);
  const Image decoded = DecodePicture(BuildPng(image), Colour::FromRgb(255, 100, 0)).value();
  // Alpha 128 leaves 127/255 of the background: 255 becomes 127, and 100 becomes 49.8, rounded to
  // 50. With alpha 0 the pixel's own 9, 9, 9 vanishes.
  EXPECT_EQ(decoded.Row(0)[0], Image::Pixel(127, 50, 0));
  EXPECT_EQ(decoded.Row(0)[1], Image::Pixel(255, 100, 0));
}

TEST(Picture, BmpWithAPaletteAndTheTopRowFirst) {
  ByteWriter file;
  // The pixels start at 62, after 54 bytes of headers and two palette entries of four. The height
  // of -2 means that the top row is stored first.
  file.Chars("BM").Zeros(8).U32Le(62).U32Le(40).U32Le(2).U32Le(-2).U16Le(1).U16Le(1).PadTo(54);
  // Palette entries are stored blue first, so entry 0 is blue and entry 1 red. The top bits of
  // 0x80 are 1, 0, giving red and blue; those of 0x40 are 0, 1, giving blue and red.
  file.U32Le(0x0000FF).U32Le(0xFF0000).U32Le(0x80).U32Le(0x40);
  const Image decoded = DecodePicture(file.View()).value();
  const uint32_t red = Image::Pixel(255, 0, 0);
  const uint32_t blue = Image::Pixel(0, 0, 255);
  EXPECT_TRUE(std::ranges::equal(decoded.Pixels(), std::array{red, blue, blue, red}));
}

// Where the first scan's data begins, after its header.
size_t ScanDataOffset(ByteView jpeg) {
  const size_t marker = AsChars(jpeg).find("\xFF\xDA");
  // The segment's length is stored high byte first and counts its own two bytes but not the
  // marker. The marker must be present in the data.
  return marker + 2 + (jpeg[marker + 2] << 8 | jpeg[marker + 3]);
}

TEST(Picture, AJpegCutShortShowsWhatWasDecoded) {
  const Bytes file = BuildJpeg(GradientImage({64, 64}));
  const Image whole = DecodePicture(file).value();
  const auto cut = DecodePicture(ByteView(file).first(file.size() - 100));
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->GetSize(), whole.GetSize());
  // The top row was complete before the cut, while the bottom row lost its data; the image keeps
  // its full size all the same.
  EXPECT_TRUE(std::ranges::equal(cut->Row(0), whole.Row(0)));
  EXPECT_FALSE(std::ranges::equal(cut->Row(63), whole.Row(63)));

  const size_t scanData = ScanDataOffset(file);
  for (size_t size = 0; size < scanData; size += 7) {
    EXPECT_FALSE(DecodePicture(ByteView(file).first(size))) << size;
  }
  EXPECT_FALSE(DecodePicture(ByteView(file).first(scanData))) << "nothing of the pixels";
  Bytes noRows = file;
  const size_t frame = AsChars(file).find("\xFF\xC0");
  // The height follows the two-byte marker, the two-byte length and the one-byte precision, hence
  // offsets 5 and 6.
  noRows[frame + 5] = noRows[frame + 6] = 0;  // the height
  EXPECT_FALSE(DecodePicture(noRows));
  EXPECT_FALSE(DecodePicture(AsBytes("\xFF\xFE not a picture, only its first bytes look like one")));
}

TEST(Picture, WhatIsCutShortHugeOrInterlacedIsNotDecoded) {
  for (const Bytes& file : {BuildPng(kPicture), BuildBmp(kPicture), BuildGif(kPicture)}) {
    // Cuts within the last 40 bytes are not tried, so nothing is promised about files that lack
    // only their tail. Each file must be longer than 40 bytes, or the bound wraps.
    for (size_t size = 0; size < file.size() - 40; size += 7) {
      EXPECT_FALSE(DecodePicture(ByteView(file).first(size))) << AsChars(file).substr(0, 4) << size;
    }
  }
  EXPECT_FALSE(DecodePicture(BuildPng(kPicture, Interlace::On)));

  ByteWriter huge;
  // The screen and the frame both claim 65,535 by 65,535 pixels, over four thousand million, in a
  // file of a few bytes.
  huge.Chars("GIF87a")
      .U16Le(0xFFFF)
      .U16Le(0xFFFF)
      .Zeros(3)
      .Chars(",")
      .U32Le(0)
      .U16Le(0xFFFF)
      .U16Le(0xFFFF)
      .U8(0)
      .U8(8);
  EXPECT_FALSE(DecodePicture(huge.View()));
}

}  // namespace
}  // namespace folivo
