/*
 * Checks how the toolbar gets its buttons and pictures from the settings, the button table and an
 * optional skin folder. The icon size picks one of five strips, and a skin bitmap may take the
 * place of the strip of its size. Bits in the settings choose which rows of the table appear.
 * Bitmaps that are damaged, compressed or described wrongly by their header must leave the
 * built-in pictures in use.
 */
#include "ui/toolbar.h"

#include <gtest/gtest.h>

#include "state/settings_defaults.h"
#include "support/picture_builder.h"
#include "support/temp_folder.h"

namespace folivo {
namespace {

// A size gets the largest strip that does not exceed it, except that 22 and 23 already get 24;
// beyond 64 there is no larger strip. Large icons double the size first, so 24 gives 48.
TEST(Toolbar, TheSmallIconSizeChoosesTheStrip) {
  const struct {
    int smallIcon;
    bool large;
    int strip;
  } cases[] = {{16, false, 16}, {21, false, 16}, {22, false, 24}, {31, false, 24},
               {32, false, 32}, {47, false, 32}, {48, false, 48}, {63, false, 48},
               {80, false, 64}, {16, true, 32},  {24, true, 48},  {32, true, 64}};
  for (const auto& c : cases) EXPECT_EQ(ToolbarIconSize(c.smallIcon, c.large), c.strip) << c.smallIcon;
}

// The settings cannot see the table, so the default rows are written there once more.
TEST(Toolbar, TheDefaultSettingsShowTheRowsThatTheTableShowsByDefault) {
  const SettingsRecord settings = DefaultSettings();
  // Each row has a bit of its own, so a change of the table's order or defaults has to be made in
  // the default settings too.
  for (unsigned row = 0; row < kToolbarButtons.size(); ++row) {
    EXPECT_EQ(settings.menuBarFlags.Get<bool>(MenuBarFlags::ButtonShown(row)),
              kToolbarButtons[row].shownByDefault)
        << row;
  }
  EXPECT_FALSE(settings.menuBarFlags.Get<bool>(MenuBarFlags::graphicMenu));
}

TEST(Toolbar, ShowsTheChosenButtonsWithTheirPicturesAndTheSoftKeys) {
  const TempFolder program;
  SettingsRecord settings = DefaultSettings();
  MenuBarContent bar = ToolbarMenuBar(settings, program.Path(), 16);
  ASSERT_EQ(bar.toolbar.size(), 8U);
  EXPECT_EQ(bar.toolbar[1].command, static_cast<int>(MenuCommand::Back));
  EXPECT_EQ(bar.toolbar[1].caption, u"Назад");
  EXPECT_EQ(bar.left.caption, u"Меню");
  for (const BarButton& button : bar.toolbar) EXPECT_EQ(button.picture.GetSize(), (Size{16, 16}));
  EXPECT_EQ(bar.right.picture.GetSize(), (Size{16, 16}));

  // Every picture is a picture of its own.
  const std::vector<Image> icons = LoadIcons(program.Path(), kToolbarIcons, 24);
  for (const ToolbarButton& button : kToolbarButtons) {
    // A blank image here would mean that the button points at an empty cell of the strip.
    EXPECT_NE(icons[button.image], Image({24, 24})) << button.image;
    for (const ToolbarButton& other : kToolbarButtons) {
      if (&other != &button) {
        EXPECT_NE(icons[button.image], icons[other.image]);
      }
    }
  }

  // With every bit clear no button is shown, yet the left soft key keeps its picture.
  settings.menuBarFlags = {};
  bar = ToolbarMenuBar(settings, program.Path(), 16);
  EXPECT_TRUE(bar.toolbar.empty());
  EXPECT_FALSE(bar.left.picture.IsEmpty());
}

TEST(Toolbar, ASkinOfOneSizeReplacesThatStripOnly) {
  const TempFolder program;
  SettingsRecord settings;
  // Only row 0 is switched on, so the first button of the bar is that row. Its picture is cell 2
  // of the strip, which is why the marks below are set at column 2 * 16 and 2 * 32.
  settings.menuBarFlags.Set(MenuBarFlags::ButtonShown(0), true);
  // Taken before any skin is written, to have the built-in picture for the comparison with the
  // damaged file.
  const BarButton builtIn = ToolbarMenuBar(settings, program.Path(), 24).toolbar.at(0);

  Image skin({23 * 16, 16});
  skin.Row(0)[2 * 16] = Image::Pixel(1, 2, 3);
  program.Write(u"SkinWM\\toolbar16.bmp", BuildBmp(skin));
  program.Write(u"SkinWM\\toolbar24.bmp", "BM damaged");
  Image large({23 * 32, 32});
  large.Row(0)[2 * 32] = Image::Pixel(1, 2, 3);
  Bytes compressed = BuildBmp(large);
  // Byte 30 is the start of the compression field of a BMP header. The layout is right for size
  // 32, but a bitmap that says it is compressed must not be used.
  compressed.at(30) = 1;
  program.Write(u"SkinWM\\toolbar32.bmp", compressed);
  EXPECT_EQ(ToolbarMenuBar(settings, program.Path(), 16).toolbar.at(0).picture.Row(0)[0],
            Image::Pixel(1, 2, 3));
  EXPECT_EQ(ToolbarMenuBar(settings, program.Path(), 24).toolbar.at(0).picture, builtIn.picture);
  EXPECT_NE(ToolbarMenuBar(settings, program.Path(), 32).toolbar.at(0).picture.Row(0)[0],
            Image::Pixel(1, 2, 3));
}

TEST(Toolbar, ASkinWithAHeaderThatSaysMoreThanTheBitmapIsIgnored) {
  Image skin({23 * 16, 16});
  skin.Row(0)[0] = Image::Pixel(1, 2, 3);
  const Bytes plain = BuildBmp(skin);
  // The file header of 14 bytes and the info header of 40 come before the pixels, so what is left
  // after 54 bytes is the true size of the image.
  const uint32_t imageSize = static_cast<uint32_t>(plain.size()) - 54;
  // Writes the lowest byte first, as BMP fields are stored.
  const auto put = [](Bytes& bmp, size_t at, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bmp.at(at + i) = static_cast<uint8_t>(value >> 8 * i);
  };
  // With a header of 40 bytes an image size of 0 is accepted. With one of 52 the size has to be
  // the true one: 0 is refused, and so is 4 more than the file holds. Other header sizes, two
  // planes or a count of used colours also rule the skin out.
  const struct {
    uint32_t headerSize, imageSize;
    uint16_t planes;
    uint32_t usedColours;
    bool used;
  } cases[] = {
      {40, 0, 1, 0, true},          {16, 0, 1, 0, false},         {39, 0, 1, 0, false},
      {64, imageSize, 1, 0, false}, {52, imageSize, 1, 0, true},  {52, 0, 1, 0, false},
      {52, imageSize, 2, 0, false}, {52, imageSize, 1, 1, false}, {52, imageSize + 4, 1, 0, false},
  };
  for (const auto& c : cases) {
    // Each case starts from the intact bitmap and a folder of its own, so no change carries over
    // to the next.
    Bytes bmp = plain;
    put(bmp, 14, c.headerSize, 4);
    put(bmp, 26, c.planes, 2);
    put(bmp, 34, c.imageSize, 4);
    put(bmp, 46, c.usedColours, 4);
    const TempFolder program;
    program.Write(u"SkinWM\\toolbar16.bmp", bmp);
    const Image first = LoadIcons(program.Path(), kToolbarIcons, 16).at(0);
    EXPECT_EQ(first.Row(0)[0] == Image::Pixel(1, 2, 3), c.used) << c.headerSize << " " << c.imageSize;
  }
}

}  // namespace
}  // namespace folivo
