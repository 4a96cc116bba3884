/*
 * Draws text with the host's fonts into small frames and judges the result by the amount and place
 * of the ink, since exact pixels depend on the installed fonts. Drawn makes a frame that fits a
 * text plus margins, and Ink sums the brightness of a range of its columns. The tests compare such
 * sums, or whole frames where more ink can't be promised. The last test goes below Fonts to
 * ScaledFace, to fix the subpixel order itself.
 */
#include "platform/fonts.h"

#include <climits>
#include <future>

#include <gmock/gmock.h>

#include "platform/fonts/scaled_face.h"

namespace folivo {
namespace {

// The margin on both sides of the text. Ink that strays past the measured width lands in it and
// can be counted, but only up to this many columns.
constexpr int kLeft = 10;

Frame Drawn(const Font& font, TextView text) {
  Frame frame({font.Width(text) + 2 * kLeft, font.Metrics().height}, PixelFormat::Grey8);
  Canvas canvas(frame);
  font.Draw(canvas, {kLeft, 0}, text, kWhite);
  return frame;
}

// Counts columns from left up to but not including right, which is cut to the frame's width, so
// the defaults cover the whole frame. Black adds nothing.
int Ink(const Frame& frame, int left = 0, int right = INT_MAX) {
  int ink = 0;
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = left; x < std::min(right, frame.Width()); ++x) ink += frame.ColourAt({x, y}).Red();
  }
  return ink;
}

class HostFontsTest : public ::testing::Test {
 protected:
  std::unique_ptr<Fonts> fonts = MakeHostFonts();
  FontDescription serif{.face = u"Liberation Serif", .size = 18};
};

TEST_F(HostFontsTest, SystemFontIsListedAndScaled) {
  EXPECT_THAT(fonts->Families(), ::testing::Contains(fonts->SystemFont().face));
  EXPECT_EQ(MakeHostFonts(2)->SystemFont().size, 2 * fonts->SystemFont().size);
  // An unknown face name must still give a font that draws something.
  EXPECT_GT(Ink(Drawn(*fonts->Create({.face = u"No Such Face", .size = 18}), u"я")), 0);
}

TEST_F(HostFontsTest, FontsAreTheSameWhenTheConfigurationIsLoadedAhead) {
  // Called twice because a repeated call must do no harm.
  BeginLoadingHostFonts();
  BeginLoadingHostFonts();
  const auto ahead = MakeHostFonts();
  EXPECT_EQ(ahead->SystemFont(), fonts->SystemFont());
  EXPECT_EQ(ahead->Create(serif)->Width(u"шум"), fonts->Create(serif)->Width(u"шум"));
}

TEST_F(HostFontsTest, TextEndsWhereItWasMeasuredTo) {
  const Text text = u"Широкая электрификация южных губерний, AVATAR — даст мощный толчок всем";
  for (const Smoothing smoothing : {Smoothing::Standard, Smoothing::ClearType}) {
    for (const int extraWidth : {0, -3, 3}) {
      serif.smoothing = smoothing;
      const auto font = fonts->CreateWidened(serif, extraWidth);
      const Frame frame = Drawn(*font, text);
      const int end = kLeft + font->Width(text);
      // Ink must reach the last two measured columns, and none may lie at end + 2 or beyond.
      // Columns end and end + 1 are left unchecked, as room for a soft edge.
      EXPECT_GT(Ink(frame, end - 2, end), 0);
      EXPECT_EQ(Ink(frame, end + 2), 0);
    }
  }
}

TEST_F(HostFontsTest, EveryStyleShows) {
  const auto drawn = [&](auto change) {
    FontDescription description = serif;
    change(description);
    return Drawn(*fonts->Create(description), u"шум");
  };
  const Frame plain = drawn([](auto&) {});
  EXPECT_GT(Ink(drawn([](auto& d) { d.weight = 500; })), Ink(plain));
  EXPECT_LT(Ink(drawn([](auto& d) { d.weight = 200; })), Ink(plain));
  EXPECT_GT(Ink(drawn([](auto& d) { d.underline = true; })), Ink(plain));
  EXPECT_GT(Ink(drawn([](auto& d) { d.strikeOut = true; })), Ink(plain));
  // Slanting or colour smoothing needn't add ink, so here the frames only have to differ.
  EXPECT_NE(drawn([](auto& d) { d.italic = true; }), plain);
  EXPECT_NE(drawn([](auto& d) { d.smoothing = Smoothing::ClearType; }), plain);
  EXPECT_GT(drawn([](auto& d) { d.averageWidth = 16; }).Width(), plain.Width() + 20);
  // With sizeIsHeight the size is the height of the whole line, which Drawn uses as the frame's
  // height; one pixel is left for rounding.
  EXPECT_NEAR(drawn([](auto& d) { d.size = 200, d.sizeIsHeight = true; }).Height(), 200, 1);
}

TEST_F(HostFontsTest, OverhangCoversTheInkOfTheLastLetter) {
  serif.italic = true;
  const auto font = fonts->Create(serif);
  // Only the last letter counts: a slanted f leans out past its width further than an o does.
  EXPECT_GT(font->Overhang(u"of"), font->Overhang(u"fo"));
  EXPECT_EQ(Ink(Drawn(*font, u"of"), kLeft + font->Width(u"of") + font->Overhang(u"of") + 1), 0);
}

TEST_F(HostFontsTest, OtherFacesSupplyMissingCharacters) {
  const auto font = fonts->Create(serif);
  // An unassigned code point stands for a character that no font has, so its picture shows what a
  // failed search for another face would draw.
  const Frame missing = Drawn(*font, u"\U000EFFF0");
  for (const TextView text : {u"☃", u"😀"}) {
    EXPECT_GT(Ink(Drawn(*font, text)), 0);
    EXPECT_NE(Drawn(*font, text), missing);
  }
  EXPECT_EQ(font->Width(u"\u200B\uFE0F"), 0);
}

TEST_F(HostFontsTest, OneFontServesTwoThreads) {
  Text text;
  // About 250 different characters, so both threads ask the one font for many new glyphs at the
  // same time.
  for (char16_t c = u'!'; c < u'ӿ'; c += 5) text += c;
  const auto font = fonts->Create(serif);
  auto other = std::async(std::launch::async, [&] { return Drawn(*font, text); });
  const Frame own = Drawn(*font, text);
  EXPECT_EQ(own, other.get());
}

TEST_F(HostFontsTest, SubpixelsAreArrangedForTheTurn) {
  FaceFile file = FontMatcher(serif).Best().value();
  // Set here so that the outcome doesn't depend on the subpixel order configured on the machine.
  file.subpixels = Subpixels::Rightward;
  serif.smoothing = Smoothing::ClearType;
  for (const Turn turn : {Turn::None, Turn::Quarter, Turn::Half, Turn::ThreeQuarters}) {
    serif.turn = turn;
    const auto face = ScaledFace::Open(file, serif);
    // An O has ink in its middle row however it is turned, and the scan for the edge below relies
    // on that to stop.
    const Mask mask = face->Render(face->GlyphIndex(U'O')).images.at(0).mask;
    const bool sideways = turn == Turn::Quarter || turn == Turn::ThreeQuarters;
    Frame page(mask.size, PixelFormat::Rgb888);
    Frame screen(sideways ? Size{mask.size.height, mask.size.width} : mask.size, PixelFormat::Rgb888);
    Canvas(page).Blend({}, mask, kWhite);
    Canvas(screen).CopyTurned(page, turn);

    // On the screen the letter's left edge reaches a pixel's blue before its red.
    Point edge{0, screen.Height() / 2};
    while (screen.ColourAt(edge) == kBlack) ++edge.x;
    EXPECT_GT(screen.ColourAt(edge).Blue(), screen.ColourAt(edge).Red()) << static_cast<int>(turn);
  }
}

}  // namespace
}  // namespace folivo
