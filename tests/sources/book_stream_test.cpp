/*
 * Checks how a book's stream resolves references, reads across its blocks and behaves when the
 * file fails under it. The failures are made by overwriting an open file with a shorter one, after
 * which the answer to the question decides between another try and giving up.
 */
#include <gtest/gtest.h>

#include "support/test_book.h"

namespace folivo {
namespace {

const std::string kLongerThanTheCache(600'000, 'a');

TEST(BookStream, ReferencesAreResolvedAgainstTheEntry) {
  TestBook test(u"a.txt", "text");
  test.book.entryName = u"\\OEBPS\\text\\ch1.html";
  // Each step up removes a folder while there is one: of four steps from \OEBPS\text two are left
  // over and stay in the path. A leading slash does not lead to the root, and a name of 250
  // characters is replaced by x.
  const struct {
    Text reference;
    TextView path;
  } cases[] = {
      {u"../images/a.jpg", u"\\OEBPS\\images\\a.jpg"},
      {u"/images/a.jpg", u"\\OEBPS\\text\\images\\a.jpg"},
      {u"./my%20file.htm", u"\\OEBPS\\text\\my file.htm"},
      {u"../../../../a", u"\\..\\..\\a"},
      {Text(250, u'n'), u"\\OEBPS\\text\\x"},
  };
  for (const auto& c : cases) EXPECT_EQ(test.book.stream->ResolvePath(c.reference), c.path);
}

TEST(BookStream, ReadsAcrossBlocksUpToTheEnd) {
  const TestBook test(u"a.txt", kLongerThanTheCache);
  EXPECT_EQ(test.book.stream->Read(10, SIZE_MAX).size(), kLongerThanTheCache.size() - 10);
  EXPECT_TRUE(test.book.stream->Read(std::ssize(kLongerThanTheCache), 1).empty());
}

TEST(BookStream, AFailedReadAsksAndRecoversWhenTheFileIsBack) {
  TestBook test(u"a.txt", kLongerThanTheCache);
  ASSERT_TRUE(test.book.Open(test.folder.Path(u"a.txt")));
  // Only three bytes are left, so reading the character at 100 fails.
  test.folder.Write(u"a.txt", "cut");
  int questions = 0;
  test.book.onAsk = [&](TextView, MessageKind) {
    // The first retry meets the cut file again. The second question puts the file back before it
    // answers, so the next try succeeds.
    if (++questions == 2) test.folder.Write(u"a.txt", kLongerThanTheCache);
    return true;
  };
  EXPECT_EQ(test.Parser().CharAt(100), u'a');
  EXPECT_EQ(questions, 2);
  EXPECT_FALSE(test.book.readError);
}

TEST(BookStream, GivingUpEndsAllReading) {
  for (const bool unattended : {false, true}) {
    TestBook test(u"a.txt", kLongerThanTheCache);
    ASSERT_TRUE(test.book.Open(test.folder.Path(u"a.txt")));
    test.folder.Write(u"a.txt", "cut");
    test.answer = false;
    test.book.unattended = unattended;
    EXPECT_NE(test.Parser().CharAt(100), u'a');
    // After giving up, a read elsewhere must fail without asking again, hence one question at
    // most.
    EXPECT_NE(test.Parser().CharAt(100'000), u'a');
    EXPECT_TRUE(test.book.readError);
    EXPECT_EQ(test.questions, std::vector<Text>(unattended ? 0 : 1, u"Error Read File!"));
  }
}

}  // namespace
}  // namespace folivo
