/*
 * Checks that a bitmap in the program's skin folder replaces the built-in file icons of its size
 * only if it can be read and has the right layout.
 */
#include <gtest/gtest.h>

#include "support/picture_builder.h"
#include "support/temp_folder.h"
#include "ui/file_lists/file_types.h"

namespace folivo {
namespace {

TEST(FileIcons, ASkinReplacesTheStripOfItsSizeIfItHasTheLayout) {
  const TempFolder program;
  const auto load = [&](int size) { return LoadIcons(program.Path(), kFileIcons, size); };
  const auto medium = load(24), large = load(32);
  ASSERT_EQ(medium.size(), 4U);
  EXPECT_EQ(large.at(3).GetSize(), (Size{32, 32}));

  // Four cells of 16 by 16. Column 16 is the first pixel of cell 1: its magenta must become
  // transparent, while the pixel next to it keeps its colour.
  Image skin({64, 16});
  skin.Row(0)[16] = Image::Pixel(255, 0, 255);
  skin.Row(0)[17] = Image::Pixel(1, 2, 3);
  program.Write(u"SkinWM\\file16.bmp", BuildBmp(skin));
  // The same bitmap is only 16 high, so it does not fit size 24 and the built-in strip stays.
  program.Write(u"SkinWM\\file24.bmp", BuildBmp(skin));
  program.Write(u"SkinWM\\file32.bmp", "BM damaged");
  const Image cell = load(16).at(1);
  EXPECT_EQ(cell.Row(0)[0], 0U);
  EXPECT_EQ(cell.Row(0)[1], Image::Pixel(1, 2, 3));
  EXPECT_EQ(load(24), medium);
  EXPECT_EQ(load(32), large);
}

}  // namespace
}  // namespace folivo
