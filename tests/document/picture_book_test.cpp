/*
 * Opens a single picture as a book, either as a bare file or alone in a ZIP archive. The name and
 * the bytes both have to say that it is a picture, or the book is read as plain text. Data that is
 * cut short, damaged or smaller than claimed still gives a picture of full size.
 */
#include <gtest/gtest.h>

#include "document/picture_actions.h"
#include "document/picture_data.h"
#include "support/containers/zip_builder.h"
#include "support/picture_builder.h"
#include "support/test_book.h"

namespace folivo {
namespace {

TEST(PictureBook, IsOnePictureInSixPositions) {
  const TestBook test(u"PHOTO.JPG", BuildJpeg(GradientImage({30, 20})));
  EXPECT_EQ(test.Parser().format.bits, 0xC01);
  EXPECT_EQ(test.Parser().length, 6);
  EXPECT_FALSE(test.Parser().sourceViewable);
  EXPECT_EQ(test.PictureSizes(), (std::vector<Size>{{30, 20}}));
}

TEST(PictureBook, APhotoCutShortShowsWhatArrived) {
  const Bytes photo = BuildJpeg(GradientImage({64, 48}));
  const TestBook test(u"photo.jpg", ByteView(photo).first(photo.size() - 100));
  EXPECT_EQ(test.PictureSizes(), (std::vector<Size>{{64, 48}}));
}

// The picture ends where the member's data does, however much more the archive's directory claims.
TEST(PictureBook, AZippedPictureEndsWithItsData) {
  const Bytes picture = BuildBmp(GradientImage({200, 150}));
  // Both claims are larger than the picture, the second by far. The stream must end up with the
  // real size, and the loaded data must equal the picture with nothing added.
  for (const uint32_t claim : {200'000u, 300'000'000u}) {
    const TestBook test(u"photo.zip",
                        BuildZip({{"photo.bmp", std::string(AsChars(picture))}}, {.claimedSize = claim}));
    EXPECT_EQ(test.PictureSizes(), (std::vector<Size>{{200, 150}})) << claim;
    EXPECT_EQ(test.book.stream->size, std::ssize(picture)) << claim;
    const Position position = test.Parser().PicturePositions().front();
    EXPECT_EQ(LoadPictureData(*test.book.decoder, FindPictureAt(test.Parser(), position)), picture) << claim;
  }
}

// As a picture cut short shows what arrived, so does one whose packed data turns damaged.
TEST(PictureBook, AZippedPictureDamagedPartWayShowsWhatCameBefore) {
  const std::string picture(AsChars(BuildBmp(GradientImage({490, 490}))));
  // Each amount of good data reaches well past the header, which holds the width and height.
  for (const size_t good : {30'000, 60'000, 100'000}) {
    const TestBook test(u"photo.zip", BuildZip({{"photo.bmp", picture}}, {.damagedAfter = good}));
    EXPECT_EQ(test.PictureSizes(), (std::vector<Size>{{490, 490}})) << good;
  }
}

TEST(PictureBook, TheNameMustAgreeWithTheBytes) {
  // JPEG data under a .png name is refused even when the picture format is asked for outright.
  for (const FormatCode format : {kDetectFormat, FormatCode::Of(BookFormat::Picture)}) {
    EXPECT_EQ(TestBook(u"photo.png", BuildJpeg(), format).Parser().format.Kind(), BookFormat::PlainText);
  }
}

}  // namespace
}  // namespace folivo
