/*
 * Draws on small frames and compares the result with pictures written as strings. FrameOf turns
 * such a string into pixels and PictureOf turns a frame back, so a test reads as a picture before
 * and after. The EveryFormat tests run once for each of the four pixel formats, and the last two
 * tests look at stored bytes and exact grey levels.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

namespace folivo {
namespace {

constexpr Colour Grey(int level) { return Colour::FromRgb(level, level, level); }

// Black and white pixels as "#" and ".", with "/" after each row.
Frame FrameOf(std::string_view picture, PixelFormat format) {
  // Rows must be equally long and each must end with "/", since the height comes from dividing by
  // width + 1.
  const int width = static_cast<int>(picture.find('/'));
  Frame frame({width, static_cast<int>(picture.size()) / (width + 1)}, format);
  for (int i = 0; i < std::ssize(picture); ++i) {
    // The loop does not skip the separators: they fall at x = width, outside the frame, where Fill
    // has to paint nothing.
    Canvas(frame).Fill(Rect::At({i % (width + 1), i / (width + 1)}, {1, 1}),
                       picture[i] == '#' ? kBlack : kWhite);
  }
  return frame;
}

std::string PictureOf(const Frame& frame) {
  std::string picture;
  for (int y = 0; y < frame.Height(); ++y, picture += '/') {
    for (int x = 0; x < frame.Width(); ++x) {
      const Colour colour = frame.ColourAt({x, y});
      // A question mark stands for any colour between black and white, such as a half-covered
      // pixel.
      picture += colour == kBlack ? '#' : colour == kWhite ? '.' : '?';
    }
  }
  return picture;
}

Image RowImage(std::initializer_list<uint32_t> pixels) {
  Image image({static_cast<int>(pixels.size()), 1});
  std::ranges::copy(pixels, image.Pixels().begin());
  return image;
}

class EveryFormat : public ::testing::TestWithParam<PixelFormat> {};
INSTANTIATE_TEST_SUITE_P(Canvas, EveryFormat,
                         ::testing::Values(PixelFormat::Grey8, PixelFormat::Rgb555, PixelFormat::Rgb565,
                                           PixelFormat::Rgb888));

TEST_P(EveryFormat, DrawingStaysInsideTheFrameAndTheClip) {
  Frame frame = FrameOf("...../...../...../", GetParam());
  Canvas canvas(frame);
  canvas.Clipped({4, 0, 9, 9}).Fill({-5, 1, 50, 50}, kBlack);
  // Only the values 255 and 128 land inside, at the first two pixels of the top row; the nines
  // fall above or to the left of the frame.
  canvas.Blend({-1, -1}, {{3, 2}, false, {9, 9, 9, 9, 255, 128}}, kBlack);
  canvas.DrawImage({-3, 2, 2, 7}, RowImage({Image::Pixel(kWhite)}), ImageMode::Inverted);
  EXPECT_EQ(PictureOf(frame), "#?.../....#/##..#/");
}

TEST_P(EveryFormat, CopiesWithinOneFrame) {
  Frame frame = FrameOf("#../.#./.../", GetParam());
  // Source and target overlap, and the source rectangle reaches past the frame.
  Canvas(frame).Copy({1, 1}, frame, {0, 0, 9, 9});
  EXPECT_EQ(PictureOf(frame), "#../.#./..#/");
  // Nothing moves into the bottom row, so it keeps what it had.
  Canvas(frame).Copy({0, -1}, frame, frame.Bounds());
  EXPECT_EQ(PictureOf(frame), ".#./..#/..#/");
}

TEST_P(EveryFormat, TurnsAnticlockwise) {
  const Frame page = FrameOf("##./#../", GetParam());
  const std::pair<Turn, std::string> cases[] = {
      {Turn::Quarter, "../#./##/"}, {Turn::Half, "..#/.##/"}, {Turn::ThreeQuarters, "##/.#/../"}};
  for (const auto& [turn, expected] : cases) {
    // Only the size comes from the expected picture; the screen does not start with the answer.
    Frame screen(FrameOf(expected, GetParam()).GetSize(), GetParam());
    Canvas(screen).CopyTurned(page, turn);
    EXPECT_EQ(PictureOf(screen), expected);
  }
}

TEST(Canvas, PixelsHaveRedInTheirHighestChannel) {
  // Pixels are stored low byte first, and a row of one 16-bit pixel is padded to four bytes.
  const std::pair<PixelFormat, Bytes> cases[] = {{PixelFormat::Rgb555, {0x00, 0x7C, 0, 0}},
                                                 {PixelFormat::Rgb565, {0x00, 0xF8, 0, 0}},
                                                 {PixelFormat::Rgb888, {0, 0, 0xFF, 0xFF}}};
  for (const auto& [format, bytes] : cases) {
    Frame frame({1, 1}, format);
    Canvas(frame).Blend({}, {{1, 1}, true, {255, 0, 0}}, kWhite);
    EXPECT_EQ(ToBytes(frame.Pixels()), bytes);
  }
}

TEST(Canvas, ImagesAreAveragedInterpolatedAndBlended) {
  const uint32_t black = Image::Pixel(kBlack), white = Image::Pixel(kWhite),
                 clearRed = Image::Pixel(255, 0, 0, 0);
  Frame frame({4, 1}, PixelFormat::Rgb888);
  Canvas canvas(frame);

  canvas.DrawImage({0, 0, 1, 1}, RowImage({black, black, black, white}));
  // One white pixel in four gives 255 / 4, rounded to 64.
  EXPECT_EQ(frame.ColourAt({0, 0}), Grey(64));

  // Only the middle black and white are stretched, so the outer pixels must not bleed in: the
  // levels are 0, a quarter of 255, three quarters and 255.
  canvas.DrawImage(frame.Bounds(), RowImage({white, black, white, black}), {1, 0, 3, 1});
  for (const auto& [x, level] : {std::pair{0, 0}, {1, 64}, {2, 191}, {3, 255}})
    EXPECT_EQ(frame.ColourAt({x, 0}), Grey(level));

  // Draws over the white left at pixel 3. The red is fully transparent and must not tint the grey.
  canvas.DrawImage({3, 0, 4, 1}, RowImage({black, clearRed}));
  EXPECT_EQ(frame.ColourAt({3, 0}), Grey(126));
}

}  // namespace
}  // namespace folivo
