#include <gtest/gtest.h>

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

TEST(PictureBook, TheNameMustAgreeWithTheBytes) {
  for (const FormatCode format : {kDetectFormat, FormatCode::Of(BookFormat::Picture)}) {
    EXPECT_EQ(TestBook(u"photo.png", BuildJpeg(), format).Parser().format.Kind(), BookFormat::PlainText);
  }
}

}  // namespace
}  // namespace folivo
