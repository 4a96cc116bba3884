/*
 * Opens files from the program folder itself, to make sure that the help book has its chapters and
 * the paper background can be decoded.
 */
#include <gmock/gmock.h>

#include "platform/path.h"
#include "sources/pictures/decode_picture.h"
#include "support/printers.h"
#include "support/test_book.h"

namespace folivo {
namespace {

// A file that can't be read gives empty bytes.
Bytes Shipped(TextView name) {
  return ReadWholeFile(PathFromHost(FOLIVO_PROGRAM_FOLDER) + Text(name), SIZE_MAX).value_or(Bytes());
}

TEST(ProgramFolder, TheHelpBookOpensWithItsChapters) {
  const TestBook help(u"help.fbz", Shipped(u"Folivo2Help.fbz"), FormatCode::Of(BookFormat::Fb2));
  EXPECT_THAT(help.ContentsTitles(), testing::Contains(u"Клавиши"));
}

TEST(ProgramFolder, ThePaperBackgroundIsABitmap) { EXPECT_TRUE(DecodeBmp(Shipped(u"paper.bmp"))); }

}  // namespace
}  // namespace folivo
