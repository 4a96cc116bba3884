/*
 * Checks that a picture asked for by name and height comes in a fitting size, with its colours and
 * transparency kept.
 */
#include "resources/artwork.h"

#include <gtest/gtest.h>

namespace folivo {
namespace {

// A height between two sizes takes the larger, so 25 gives 32, and one beyond them takes the
// largest, so 5000 gives 256.
TEST(Artwork, ComesInTheLeastHeightThatIsEnough) {
  const struct {
    std::string_view name;
    int height;
    Size size;
  } cases[] = {
      {Artwork::StartLogo, 32, {150, 32}},         {Artwork::StartLogo, 64, {300, 64}},
      {Artwork::PicturePlaceholder, 16, {16, 16}}, {Artwork::ProgramIcon, 25, {32, 32}},
      {Artwork::ProgramIcon, 5000, {256, 256}},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadArtwork(c.name, c.height).GetSize(), c.size) << c.name;
}

TEST(Artwork, KeepsItsColoursAndTransparency) {
  EXPECT_EQ(LoadArtwork(Artwork::PicturePlaceholder, 16).Row(0)[0], Image::Pixel(0x66, 0x75, 0x7F));
  EXPECT_EQ(LoadArtwork(Artwork::StartLogo, 64).Row(0)[0] >> 24, 0u);
}

}  // namespace
}  // namespace folivo
