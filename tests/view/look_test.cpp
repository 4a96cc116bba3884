/*
 * Checks what surrounds and colours the text: the room that margins, header, status line and
 * progress line leave for it, the colour modes, and background pictures. The Geometry fixture
 * hands its display and profile settings to ComputeGeometry, and its tests compare rectangles
 * given as left, top, right and bottom, the last two exclusive. The Look tests run a whole view
 * instead: they change settings, call Refresh or a command, and read pixels of the shown frame or
 * the settings themselves.
 */
#include <gtest/gtest.h>

#include "support/picture_builder.h"
#include "view/layout/font_cache.h"
#include "view/look/background_picture.h"
#include "view/look/colour_mode.h"
#include "view/look/page_geometry.h"
#include "view_fixture.h"

namespace folivo {
namespace {

// The status line takes one row more than this, 14 in all, so in a window 300 high it begins at
// 286.
constexpr int kStatusFontHeight = 13;

struct Geometry : testing::Test {
  Geometry() {
    display.displayFlags.Set(DisplayFlags::progressThickness, 4);
    display.progressLineShown = {1, 1};
  }
  void SetMargins(int value, bool percent) {
    for (const auto& side : {Margins::left, Margins::top, Margins::right, Margins::bottom}) {
      profile.margins.Set(side.value, value);
      profile.margins.Set(side.percent, percent);
    }
  }
  [[nodiscard]] PageGeometry Of(Size window) const {
    return ComputeGeometry({window, display, profile, kStatusFontHeight});
  }

  DisplayBlock display;
  ProfileRecord profile;
};

TEST_F(Geometry, ProgressLineTakesItsRoomFromTheText) {
  // The text stops one margin of 2 before whatever comes first: progress line, status line or
  // window edge. In the first case 300 - 14 puts the status line at 286, 5 more put the progress
  // line at 281, and the text ends at 279. In the third there is no status line to hold the
  // progress line, so it gets its own place at the bottom.
  const struct {
    ProgressPlace place;
    bool statusLine, toEdge;
    Rect progress, text;
  } cases[] = {
      {ProgressPlace::Bottom, true, false, {0, 281, 240, 286}, {2, 2, 238, 279}},
      {ProgressPlace::Bottom, false, false, {0, 294, 240, 299}, {2, 2, 238, 292}},
      {ProgressPlace::InStatusLine, false, true, {0, 295, 240, 300}, {2, 2, 238, 293}},
      {ProgressPlace::InStatusLine, true, false, {0, 291, 0, 296}, {2, 2, 238, 284}},
      {ProgressPlace::Right, true, false, {234, 0, 239, 286}, {2, 2, 232, 284}},
      {ProgressPlace::Right, false, true, {235, 0, 240, 300}, {2, 2, 233, 298}},
  };
  SetMargins(2, false);
  for (const auto& c : cases) {
    display.displayFlags.Set(DisplayFlags::progressPlace, c.place);
    // Going to the edge removes the one pixel otherwise left outside the line: 295 to 300 in place
    // of 294 to 299.
    display.displayFlags.Set(DisplayFlags::progressToEdge, c.toEdge);
    display.statusLineShown[0] = c.statusLine;
    EXPECT_EQ(Of({240, 300}).progress, c.progress) << &c - cases;
    EXPECT_EQ(Of({240, 300}).text, c.text) << &c - cases;
  }
}

TEST_F(Geometry, PercentMarginsAreOfTheTurnedPageAndTheHeaderPushesTheTextDown) {
  SetMargins(10, true);
  display.progressLineShown = {};
  display.headerShown = {1, 0};
  // The quarter turn makes the window a page of 300 by 240, so 10 percent is 30 at the sides and
  // 24 above and below. The header fills rows 24 to 41, and the text starts right under it.
  display.rotation = Rotation::By90;
  EXPECT_EQ(Of({240, 300}).header, (Rect{30, 24, 270, 41}));
  EXPECT_EQ(Of({240, 300}).text, (Rect{30, 41, 270, 216}));
}

TEST_F(Geometry, TextAreaNeverVanishes) {
  display.statusLineShown = display.headerShown = {1, 1};
  for (const bool percent : {false, true}) {
    // Two opposite margins of 50 percent, or of 50 pixels in a window 30 wide, would leave no room
    // at all. The text must still be non-empty and lie within the page.
    SetMargins(50, percent);
    for (const Size window : {Size{1, 1}, Size{30, 20}, Size{100, 700}}) {
      const PageGeometry geometry = Of(window);
      EXPECT_FALSE(geometry.text.IsEmpty());
      EXPECT_EQ(geometry.text.Intersected(geometry.page), geometry.text);
    }
  }
}

TEST_F(Geometry, PointsAndRectanglesTurnAsFramesDo) {
  for (const Rotation rotation : kRotations) {
    display.rotation = rotation;
    const PageGeometry geometry = Of({37, 23});
    Frame page({geometry.page.Width(), geometry.page.Height()}, PixelFormat::Rgb888);
    Frame screen({37, 23}, PixelFormat::Rgb888);
    // The dot is off centre and the sides are unequal, so a wrong turn puts it elsewhere. Being 1
    // by 1, it turns into a rectangle that names a single pixel to look up.
    const Rect dot = Rect::At({3, 5}, {1, 1});
    Canvas(page).Fill(dot, kWhite);
    Canvas(screen).CopyTurned(page, TurnOf(rotation));

    const Rect turned = geometry.PageToScreen(dot);
    EXPECT_EQ(screen.ColourAt({turned.left, turned.top}), kWhite);
    EXPECT_EQ(geometry.ScreenToPage({turned.left, turned.top}), (Point{3, 5}));
  }
}

TEST(ColourModes, GreyAndInvert) {
  // Grey of 0x0000FF is 0x1F, so the other two channels together give 0xE0, and inverting that
  // gives 0x1F again.
  const struct {
    ColourMode mode;
    uint32_t from, to;
  } cases[] = {
      {ColourMode::Normal, 0x123456, 0x123456},   {ColourMode::Grey, 0x0000FF, 0x1F1F1F},
      {ColourMode::Grey, 0x00FF00, 0xA0A0A0},     {ColourMode::Grey, 0xFFFFFF, 0xFFFFFF},
      {ColourMode::Inverted, 0x123456, 0xEDCBA9}, {ColourMode::InvertedGrey, 0xFFFF00, 0x1F1F1F},
      {ColourMode::InvertedGrey, 0, 0xFFFFFF},
  };
  for (const auto& c : cases) EXPECT_EQ(TransformColour({c.from}, c.mode).bgr, c.to) << std::hex << c.from;
}

TEST(Background, NameAndProportionsMakeAFrame) {
  // The name asks for a frame and the size has to suit it: 500 by 300 serves m2, 96 by 96 serves
  // m1, and a mismatch falls back to tiling. Letter case does not matter, and a square of 30 is
  // too small for a frame.
  const struct {
    TextView name;
    Size size;
    FrameKind kind;
  } cases[] = {
      {u"A.M2.BMP", {500, 300}, FrameKind::TwoPages},  {u"a.m1.bmp", {500, 300}, FrameKind::Tiled},
      {u"a.m1.bmp", {96, 96}, FrameKind::Stretchable}, {u"a.m2.bmp", {96, 96}, FrameKind::Tiled},
      {u"a.bmp", {96, 96}, FrameKind::Tiled},          {u"a.m1.bmp", {30, 30}, FrameKind::Tiled},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BackgroundPicture(c.name, Image(c.size)).Kind(), c.kind) << &c - cases;
}

TEST_F(Geometry, FrameKeepsItsCornersAndSpineAndStretchesTheRest) {
  constexpr int kCell = 20;
  Image image({5 * kCell, 3 * kCell});  // red tells the column of cells, green the row
  for (int y = 0; y < image.Height(); ++y) {
    // The rows form four bands: 20 for the upper corners, 4 that are stretched, 20 for the lower
    // corners and 16 for the status line.
    const int row = y < 20 ? 0 : y < 24 ? 1 : y < 44 ? 2 : 3;
    for (int x = 0; x < image.Width(); ++x) image.Row(y)[x] = Image::Pixel(x / kCell * 50, row * 50, 0);
  }
  display.statusLineShown = {1, 1};
  const PageGeometry geometry = ComputeGeometry({{300, 214}, display, profile, kStatusFontHeight, true});
  Frame frame({300, 214}, PixelFormat::Rgb888);
  Canvas canvas(frame);
  BackgroundPicture(u"a.m2.bmp", image).PaintBackground(canvas, geometry, ImageMode::Normal);

  // With 14 of the 214 rows in the status line, the page ends at 200, so its lower corners begin
  // at 180, as the right ones begin at 280. Thus 19, 180 and 280 probe the very edge of an
  // unstretched corner, 150 the spine, and 80, 100 and 220 the stretched parts.
  const int xs[] = {19, 80, 150, 220, 280}, ys[] = {19, 100, 180};
  for (int column = 0; column < 5; ++column) {
    for (int row = 0; row < 3; ++row)
      EXPECT_EQ(frame.ColourAt({xs[column], ys[row]}), Colour::FromRgb(column * 50, row * 50, 0));
  }
  EXPECT_EQ(frame.ColourAt({150, 207}), Colour::FromRgb(100, 150, 0));
}

using Look = ViewTest;

TEST_F(Look, BackgroundIsTiledAndInvertsWithTheColourMode) {
  app.program.Write(u"tile.bmp", BuildBmp(GradientImage({7, 9})));
  settings.Profile().backgroundName.Assign(u"tile.bmp");
  app.Open(u"a.txt", "Word");
  // This is 40 tiles across and 50 down, on pixel (2, 3) of a tile, where red is 8 * 2 and green 8
  // * 3. Blue is compared with itself and so stays unchecked.
  const Point point{7 * 40 + 2, 9 * 50 + 3};
  EXPECT_EQ(Shown().ColourAt(point), Colour::FromRgb(16, 24, Shown().ColourAt(point).Blue()));

  const Colour plain = Shown().ColourAt(point);
  settings.displayFlags.Set(DisplayFlags::colourMode, ColourMode::Inverted);
  view.Refresh();
  EXPECT_EQ(Shown().ColourAt(point), TransformColour(plain, ColourMode::Inverted));
}

TEST_F(Look, UpsideDownPageIsTheSamePageAtAnOddSize) {
  // ClearType colours the edges of letters by the order of subpixels, which a turned copy would
  // reverse.
  settings.Profile().flags.Set(ProfileFlags::clearType, false);
  app.Resize({243, 325});
  OpenLongText();
  Frame expected(Shown().GetSize(), Shown().Format());
  Canvas(expected).CopyTurned(Shown(), Turn::Half);
  view.CmdToggleRotate180();
  EXPECT_TRUE(Shown() == expected);
}

TEST_F(Look, NewColoursKeepTheSelectionButANewFontEndsIt) {
  OpenLongText();
  view.CmdSelectText();
  settings.Colours()[ColourRole::Background] = Colour{0x123456};
  view.Refresh();
  EXPECT_FALSE(BoxOf(Colour{0x123456}).IsEmpty());
  EXPECT_EQ(view.Mode(), ViewMode::Selection);
  view.CmdFontBigger();
  EXPECT_EQ(view.Mode(), ViewMode::Normal);
}

TEST_F(Look, CommandsKeepSettingsWithinTheirLimits) {
  OpenLongText(3);
  const auto metrics = [&](FontRole role) { return settings.Profile().Font(role).metrics; };
  const FontMetricsWord statusBefore = metrics(FontRole::Status);
  // Thirty steps run past both lower limits, so the values stop at 7 and -12. The status font
  // keeps its metrics throughout.
  for (int i = 0; i < 30; ++i) {
    view.CmdFontSmaller();
    view.CmdLineSpacingDown();
  }
  EXPECT_EQ(metrics(FontRole::User4).Get(FontMetricsWord::size), 7);
  EXPECT_EQ(metrics(FontRole::Main).Get(FontMetricsWord::lineSpacing), -12);
  EXPECT_EQ(metrics(FontRole::Status), statusBefore);

  view.CmdPreviousProfile();
  EXPECT_EQ(settings.ProfileNumber(), 1);
  view.CmdNextProfile();
  EXPECT_EQ(settings.ProfileNumber(), 0);
  for (int i = 0; i < 4; ++i) view.CmdRotate();
  EXPECT_EQ(settings.rotation, Rotation::None);
}

}  // namespace
}  // namespace folivo
