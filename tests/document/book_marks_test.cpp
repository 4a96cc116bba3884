/*
 * Checks that bookmarks, search marks and global bookmarks survive reopening or carry the right
 * positions, and that the book reports which commands they make available. TestBook supplies the
 * book, clock and folder, and expected positions are looked up in the text instead of being
 * written out.
 */
#include <gmock/gmock.h>

#include "document/search.h"
#include "support/printers.h"
#include "support/test_book.h"

namespace folivo {
namespace {

using testing::ElementsAre;

TEST(BookMarks, ComeBackWithTheBookAndEnableTheirCommands) {
  TestBook test(u"a.txt", "one two three");
  test.Parser().AddBookmark(u"two", test.Find(u"two"));
  std::vector<BookFeature> features;
  // Set only after the bookmark was added, so the list holds nothing but what opening reports. The
  // failed open below must add nothing to it and must not cost the bookmark.
  test.book.onNotify = [&](BookFeature feature) { features.push_back(feature); };

  EXPECT_FALSE(test.Open(u"missing.txt"));
  ASSERT_TRUE(test.Open(u"a.txt"));
  EXPECT_THAT(test.Parser().marks.Bookmarks(),
              ElementsAre(Bookmark{u"two", test.Find(u"two"), StoredTime::Of(test.clock.localTime)}));
  EXPECT_THAT(features,
              ElementsAre(BookFeature::Bookmarks, BookFeature::NextBookmark, BookFeature::PreviousBookmark));
}

TEST(BookMarks, ASearchHitIsMarkedFromTheStartOfItsWord) {
  TestBook test(u"a.txt", "one three two");
  // The hit begins inside "three", yet the mark is expected from the start of that word to word +
  // 5, where both the word and the hit end.
  test.settings.findText.Assign(u"ree");
  ASSERT_TRUE(FindText(test.Parser(), 0));
  const Position word = test.Find(u"three");
  EXPECT_THAT(test.Parser().marks.Marks(), ElementsAre(Mark{MarkKind::SearchHit, word, word + 5}));
}

TEST(GlobalBookmarks, RememberTheOpenBookAndARemovalIsWrittenAtTheEnd) {
  TestBook test(u"a.txt", "one two three");
  test.book.dataFolder = test.folder.Path();
  test.book.InitGlobalBookmarks();
  test.book.AddGlobalBookmark(u"two", 6);
  {
    // A second book on the same data folder reads what the first one stored. It lives in its own
    // block because its end is what writes the removal.
    Book next(test.settings, test.clock, test.desktop);
    std::optional<BookFeature> feature;
    next.onNotify = [&](BookFeature found) { feature = found; };
    next.dataFolder = test.folder.Path();
    next.InitGlobalBookmarks();
    EXPECT_EQ(feature, BookFeature::GlobalBookmarks);
    EXPECT_THAT(
        next.globalBookmarks.All(),
        ElementsAre(GlobalBookmark{u"two", 6, StoredTime::Of(test.clock.localTime), test.Parser().codePage,
                                   test.Parser().format, test.folder.Path(u"a.txt")}));
    next.globalBookmarks.Remove(0);
  }
  // With the last global bookmark removed, the file itself is gone and no empty one remains.
  EXPECT_TRUE(IsMissing(test.folder.Path(u"$folivo_global.$ab")));
}

}  // namespace
}  // namespace folivo
