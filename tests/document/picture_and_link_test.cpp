/*
 * Checks how pictures in FB2, HTML and zipped books are found, decoded, released and saved, and
 * where links lead. Each test opens a small book, takes a position from its parser and passes it
 * to the picture or link actions. The test book also holds the clock, the folder, the answer to
 * questions and a record of what was opened, so the effects are read from there.
 */
#include <gmock/gmock.h>

#include "document/link_actions.h"
#include "document/picture_actions.h"
#include "support/containers/zip_builder.h"
#include "support/picture_builder.h"
#include "support/test_book.h"

namespace folivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr FormatCode kFb2 = FormatCode::Of(BookFormat::Fb2);
constexpr FormatCode kHtml = FormatCode::Of(BookFormat::Html);

// One name serves as both the reference and the id, and the data follows the body that uses it.
std::string Fb2WithPicture(const std::string& name, ByteView bytes) {
  return "<body><image l:href='#" + name + "'/></body><binary id='" + name + "'>" + Base64(bytes) +
         "\n</binary> ";
}

// Throws if the book has no picture, so a test stops there instead of using a position that does
// not exist.
Position FirstPicture(const TestBook& test) { return test.Parser().PicturePositions().at(0); }

TEST(Pictures, AreDecodedOnDemandAndFreedWhenUnused) {
  TestBook test(u"a.fb2", Fb2WithPicture("a.png", BuildPng()), kFb2);
  const PictureEntry& picture = FindPictureAt(test.Parser(), FirstPicture(test));
  EXPECT_TRUE(picture.bitmap == GradientImage({3, 2}));
  // The first pass leaves the bitmap alone, and the second frees it because nothing has asked for
  // the picture in between. The entry itself stays, which is why the reference remains usable, and
  // asking again decodes the picture anew.
  for (const bool expired : {false, true}) {
    test.clock.Advance(100'000);
    test.Parser().ExpirePictureBitmaps();
    EXPECT_EQ(picture.bitmap.IsEmpty(), expired);
  }
  EXPECT_FALSE(FindPictureAt(test.Parser(), FirstPicture(test)).bitmap.IsEmpty());
}

TEST(Pictures, AJpegCutShortShowsWhatArrived) {
  const Bytes jpeg = BuildJpeg(GradientImage({64, 48}));
  const TestBook test(u"a.fb2", Fb2WithPicture("a.jpg", ByteView(jpeg).first(jpeg.size() - 100)), kFb2);
  // The size is that of the whole picture although the last 100 bytes are missing.
  EXPECT_EQ(test.PictureSizes(), (std::vector<Size>{{64, 48}}));
}

TEST(Pictures, ComeFromBesideThePageOrElseThePlaceholderDoes) {
  const TestBook test(u"a.html", "<img src='IMG/a.gif'><img src='gone.gif'> ", kHtml);
  // The file appears only after the book was opened, so it is looked up when the picture is asked
  // for. Neither the case of its name nor the direction of the slash has to match.
  test.folder.Write(u"img\\A.gif", BuildGif());
  const auto positions = test.Parser().PicturePositions();
  EXPECT_EQ(FindPictureAt(test.Parser(), positions.at(0)).bitmap.Width(), 3);
  EXPECT_EQ(FindPictureAt(test.Parser(), positions.at(1)).bitmap.Width(), 16);
}

// The folder part of the name is dropped, and the extension comes from the type of the bytes. As
// "start.desktop.png" is taken by other contents, the picture becomes "(2)", and the second
// opening uses that file again instead of writing a "(3)".
TEST(Pictures, AreSavedUnderTheirTypeAndOverNoOtherFile) {
  TestBook test(u"a.fb2", Fb2WithPicture("../Start.desktop", BuildPng()), kFb2);
  test.folder.Write(u"start.desktop.png", "the user's own");
  for (int i = 0; i < 2; ++i) OpenPictureAt(test.Parser(), FirstPicture(test));

  const Text saved = test.folder.Path(u"start.desktop (2).png");
  EXPECT_THAT(test.desktop.opened, ElementsAre(saved, saved));
  EXPECT_EQ(test.questions.at(0), u"Save image to file and open (\"" + saved + u"\")?");
  EXPECT_EQ(test.folder.Read(u"start.desktop (2).png"), AsChars(BuildPng()));
  EXPECT_EQ(test.folder.Read(u"start.desktop.png"), "the user's own");
}

TEST(Pictures, WhatIsNoPictureIsNeitherSavedNorOpened) {
  const std::string script = "#!/bin/sh\necho not a picture at all";
  const TestBook inSource(u"a.fb2", Fb2WithPicture("a.sh", AsBytes(script)), kFb2);
  const TestBook inArchive(u"a.zip",
                           BuildZip({{"a.html", "<html><img src='a.sh'> </html>"}, {"a.sh", script}}), kHtml);
  for (const TestBook* test : {&inSource, &inArchive}) {
    OpenPictureAt(test->Parser(), FirstPicture(*test));
    EXPECT_THAT(test->questions, IsEmpty());
    EXPECT_EQ(ListFolder(test->folder.Path()).value().size(), 1);
  }
}

// Anchors and archive members are found whatever the case of their names. The target has the
// archive's own spelling and the fragment is in lower case.
TEST(Links, LeadToAnchorsMembersAndTheDesktop) {
  const std::string page =
      "<html><a href='#End'>anchor</a> <a href='Sub/B.html#Top'>member</a> <a href='gone.html'>nowhere</a> "
      "<a href='HTTPS://example.org/Path?Q=A'>outside</a> <a name='END'></a>the end</html>";
  TestBook test(u"a.zip", BuildZip({{"a.html", page}, {"sub/b.HTML", page}}));
  const auto follow = [&](TextView text) { return FollowLinkAt(test.Parser(), test.Find(text)); };

  EXPECT_EQ(follow(u"anchor").anchor, &test.Parser().anchors.at(0));
  const LinkTarget member = follow(u"member");
  EXPECT_EQ(member.kind, LinkTarget::Kind::ArchiveMember);
  EXPECT_EQ(member.target, u"\\sub\\b.HTML");
  EXPECT_EQ(member.fragment, u"top");
  EXPECT_EQ(follow(u"nowhere").kind, LinkTarget::Kind::Settled);

  // Refusing opens nothing and agreeing opens the address once, with its case unchanged, so the
  // record holds a single entry.
  for (const bool answer : {false, true}) {
    test.answer = answer;
    EXPECT_EQ(follow(u"outside").anchor, nullptr);
  }
  EXPECT_THAT(test.desktop.opened, ElementsAre(u"HTTPS://example.org/Path?Q=A"));
}

}  // namespace
}  // namespace folivo
