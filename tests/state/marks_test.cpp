/*
 * Marks and bookmarks are changed through BookMarks and GlobalBookmarks, then checked both in
 * memory and in the files they leave in a temporary folder. A book's changes reach its file
 * without a call to Save, so a second object loaded from the same folder shows what was stored.
 * Global additions are also written at once, but a removal waits for Save. Several tests damage,
 * block or shorten what is loaded, to show which data is skipped and when the file must stay
 * untouched.
 */
#include "state/marks.h"

#include <gmock/gmock.h>

#include "platform/file.h"
#include "state/global_bookmarks.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace folivo {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr DateTime kSaturday{2024, 3, 9, 14, 5, 7};
constexpr TextView kMarksFile = u"a.fb2.fvm";
constexpr TextView kGlobalFile = u"$folivo_global.$ab";

Mark Marker(int start, int end) { return {MarkKind::Marker, start, end}; }
auto Titled(TextView title) { return Field(&Bookmark::title, title); }

class Marks : public testing::Test {
 protected:
  // Gives a fresh object that knows only what the file holds, so comparing with it tests the
  // saving as well as the loading.
  BookMarks Opened(int textLength = 1000) {
    BookMarks opened;
    opened.Load(folder.Path(u"a.fb2"), textLength);
    return opened;
  }
  void AddMarker(int start, int end) { marks.AddMark(start, end, MarkKind::Marker); }

  // The folder must be declared before the marks, since members are initialized in this order and
  // Opened needs the folder's path.
  TempFolder folder;
  BookMarks marks = Opened();
};

TEST(CompanionPath, LiesBesideTheBookOrItsArchive) {
  // 250 characters with both backslashes, so the name below is cut to "chapt" and the whole path
  // ends at 255. A book outside an archive is cut at 250 instead.
  const Text deep = u"\\" + Text(248, u'd') + u"\\";
  EXPECT_EQ(CompanionPath(u"\\Books\\a.fb2", u""), u"\\Books\\a.fb2");
  EXPECT_EQ(CompanionPath(u"\\Books\\c.zip", u"\\texts\\b.txt"), u"\\Books\\b.txt");
  // Just the last part of the inner name is used, so the dots cannot lead out of the archive's
  // folder.
  EXPECT_EQ(CompanionPath(u"\\Books\\c.zip", u"\\../../b.txt"), u"\\Books\\b.txt");
  EXPECT_EQ(CompanionPath(deep + u"c.zip", u"\\chapter.txt"), deep + u"chapt");
  EXPECT_EQ(CompanionPath(u"\\" + Text(258, u'n'), u"").size(), 250u);
}

TEST_F(Marks, AMarkerThatTouchesOthersRemovesThemInstead) {
  AddMarker(10, 20);
  AddMarker(30, 40);
  AddMarker(100, 110);
  // This one meets the first marker at 20 and the second at 30. Both are removed, it is not added
  // itself, and empty marks stay in their places.
  AddMarker(20, 30);
  // A marker of no length adds nothing.
  AddMarker(50, 50);
  AddMarker(300, 310);
  EXPECT_THAT(marks.Marks(), ElementsAre(Mark(), Mark(), Marker(100, 110), Marker(300, 310)));
  EXPECT_EQ(marks.NextMarkStart(0), 100);
  // The search is strictly after the given position, so the mark at 100 does not find itself.
  // Empty marks are passed over.
  EXPECT_EQ(marks.NextMarkStart(100), 300);
  EXPECT_EQ(marks.NextMarkStart(300), std::nullopt);
  EXPECT_EQ(marks.PreviousMarkStart(999), 300);
  EXPECT_EQ(marks.PreviousMarkStart(100), std::nullopt);
}

TEST_F(Marks, ASearchHitLastsUntilTheNextOperationAndMakesNoFile) {
  marks.AddMark(1, 5, MarkKind::SearchHit);
  // A new hit takes the place of the one before.
  marks.AddMark(3, 9, MarkKind::SearchHit);
  EXPECT_THAT(marks.Marks(), ElementsAre(Mark{MarkKind::SearchHit, 3, 9}));
  marks.Save();
  EXPECT_TRUE(IsMissing(folder.Path(kMarksFile)));
  // The hit starts at 3 and would be found from 0, but asking for the next mark already counts as
  // an operation and drops it first.
  EXPECT_EQ(marks.NextMarkStart(0), std::nullopt);
  EXPECT_THAT(marks.Marks(), IsEmpty());
}

TEST_F(Marks, BookmarksAreSortedAndTitled) {
  // The title is cut to 126 characters and an ellipsis, 127 in all, which leaves room for a
  // terminator in the 256 bytes the file has for it.
  marks.AddBookmark(Text(130, u'x'), 500, kSaturday);
  marks.AddBookmark(u"", 100, kSaturday);
  marks.AddBookmark(u"gone", 300, kSaturday);
  // Bookmarks are ordered by position, not by time of adding, so index 1 is the one at 300.
  marks.RemoveBookmark(1);
  const Text cut = Text(126, u'x') + u"…";
  EXPECT_THAT(Opened().Bookmarks(), ElementsAre(Titled(u"*"), Titled(cut)));
  EXPECT_EQ(marks.NextBookmark(100), 500);
  EXPECT_EQ(marks.NextBookmark(500), std::nullopt);
  EXPECT_EQ(marks.PreviousBookmark(500), 100);
  EXPECT_EQ(marks.PreviousBookmark(100), std::nullopt);
}

TEST_F(Marks, EveryChangeIsInTheFileAtOnce) {
  AddMarker(1, 2);
  AddMarker(10, 20);
  AddMarker(990, 1000);
  // Lies inside the marker from 10 to 20 and removes it; the file then holds -1, -1 in that place.
  AddMarker(15, 16);
  marks.AddBookmark(u"Здесь", 77, kSaturday);

  const std::string file = folder.Read(kMarksFile);
  // A header of 284 bytes, the marker count, three markers of 8 bytes, the bookmark count and one
  // bookmark of 276: 592 in all.
  ASSERT_EQ(file.size(), 284u + 4 + 3 * 8 + 4 + 276);
  EXPECT_TRUE(file.starts_with("fovbmkm1"));
  EXPECT_EQ(WordAt(file, 20), 64u);
  // These words start at 280: the last word of the header, the count of markers, their three pairs
  // and the count of bookmarks.
  const int32_t words[] = {63, 3, 1, 2, -1, -1, 990, 1000, 1};
  EXPECT_EQ(file.substr(280, sizeof words), AsChars(RecordBytes(words)));
  EXPECT_EQ(TextAt(file, 316), u"Здесь");
  // The position is a 32-bit value, low half first. The date follows with the weekday, 6 for
  // Saturday, between month and day.
  const uint16_t positionAndTime[] = {77, 0, 2024, 3, 6, 9, 14, 5, 7, 0};
  EXPECT_EQ(file.substr(316 + 256), AsChars(RecordBytes(positionAndTime)));
  EXPECT_THAT(Opened().Marks(), ElementsAre(Marker(1, 2), Marker(990, 1000)));

  marks.RemoveBookmark(0);
  // Touches both markers that are left and removes them. With no bookmark either, the file itself
  // goes.
  AddMarker(0, 1000);
  EXPECT_TRUE(IsMissing(folder.Path(kMarksFile)));
}

TEST_F(Marks, MarksBeyondAShorterTextAreHiddenButKept) {
  AddMarker(490, 510);
  marks.AddBookmark(u"far", 500, kSaturday);

  // The marker ends at 510 and the bookmark stands at 500, which is already outside a text of 500
  // characters.
  BookMarks shorter = Opened(500);
  EXPECT_THAT(shorter.Marks(), IsEmpty());
  EXPECT_THAT(shorter.Bookmarks(), IsEmpty());
  shorter.Save();
  // This rewrites the file from the shorter text, and must carry the hidden entries along.
  shorter.AddBookmark(u"near", 5, kSaturday);

  EXPECT_THAT(Opened().Marks(), ElementsAre(Marker(490, 510)));
  EXPECT_THAT(Opened().Bookmarks(), ElementsAre(Titled(u"near"), Titled(u"far")));
}

TEST_F(Marks, ClosingLeavesADamagedFileAlone) {
  AddMarker(10, 20);
  marks.AddBookmark(u"one", 5, kSaturday);
  const std::string sound = folder.Read(kMarksFile);
  // One marker fills bytes 288 to 296. A cut at 290 splits it, while a cut at 400 falls in the
  // bookmark and leaves the marker whole. The last file claims 0x7FFFFFFF markers but holds one,
  // which is still read.
  const std::pair<std::string, size_t> filesAndMarkers[] = {
      {"X" + sound.substr(1), 0},
      {sound.substr(0, 290), 0},
      {sound.substr(0, 400), 1},
      {Patched(sound, 20, 0xFFFFFFFF), 0},
      {Patched(sound.substr(0, 296), 284, 0x7FFFFFFF), 1},
  };
  for (const auto& [file, markers] : filesAndMarkers) {
    folder.Write(kMarksFile, file);
    BookMarks opened = Opened();
    EXPECT_EQ(opened.Marks().size(), markers);
    opened.Save();
    EXPECT_EQ(folder.Read(kMarksFile), file);
  }
}

TEST_F(Marks, AFileThatCouldNotBeReadIsNeverReplaced) {
  // A folder under the file's name makes reading fail although something is there, which must not
  // be taken for a missing file.
  ASSERT_TRUE(CreateFolder(folder.Path(kMarksFile)));
  BookMarks opened = Opened();
  ASSERT_TRUE(RemoveEmptyFolder(folder.Path(kMarksFile)));
  folder.Write(kMarksFile, "readable again");
  // The failed load is remembered by this object, so it does not write even now that the path is
  // free for it.
  opened.AddBookmark(u"new", 5, kSaturday);
  EXPECT_EQ(folder.Read(kMarksFile), "readable again");
}

class Global : public testing::Test {
 protected:
  GlobalBookmarks Loaded() {
    GlobalBookmarks loaded;
    loaded.Load(folder.Path());
    return loaded;
  }
  void Add(const Text& text, const Text& path, const Text& innerName, int position) {
    bookmarks.Add({text, position, StoredTime::Of(kSaturday), 866, {{0x302}}, path, innerName});
  }
  static auto Reading(TextView text) { return Field(&GlobalBookmark::text, text); }

  TempFolder folder;
  GlobalBookmarks bookmarks = Loaded();
};

TEST_F(Global, AdditionsAreWrittenAtOnceInTheOrderOfBookAndPosition) {
  // Added in reverse: the expected order is \a.fb2 at 10, \a.fb2 at 90, then \b.zip.
  Add(Text(200, u'x'), u"\\b.zip", u"\\in", 1);
  Add(u"late", u"\\a.fb2", u"", 90);
  Add(u"", u"\\a.fb2", u"", 10);

  const std::string file = folder.Read(kGlobalFile);
  ASSERT_EQ(file.size(), 3 * 1324u);
  EXPECT_EQ(TextAt(file, 0), u"*");
  // A record has 1,324 bytes: the text at 0, the position at 256, the code page at 276, the format
  // at 280, and two names of 520 bytes each at 284 and 804.
  const std::string last = file.substr(2 * 1324);
  EXPECT_EQ(TextAt(last, 0), Text(124, u'x') + u"…");
  EXPECT_EQ(WordAt(last, 256), 1u);
  EXPECT_EQ(WordAt(last, 276), 866u);
  EXPECT_EQ(WordAt(last, 280), 0x302u);
  EXPECT_EQ(TextAt(last, 284), u"\\b.zip");
  EXPECT_EQ(TextAt(last, 804), u"\\in");
  EXPECT_THAT(Loaded().All(), testing::ElementsAreArray(bookmarks.All().data(), 3));
}

TEST_F(Global, ARemovalWaitsForTheNextSave) {
  Add(u"only", u"\\a.fb2", u"", 0);
  bookmarks.Remove(0);
  EXPECT_THAT(Loaded().All(), ElementsAre(Reading(u"only")));
  bookmarks.Save();
  EXPECT_TRUE(IsMissing(folder.Path(kGlobalFile)));
}

TEST_F(Global, UnsoundRecordsAreSkipped) {
  Add(u"sound", u"\\a.fb2", u"", 0);
  const std::string record = folder.Read(kGlobalFile);
  folder.Write(kGlobalFile,
               Patched(record, 256, ~0u) + record + Patched(record, 284, 0) + record.substr(0, 999));
  EXPECT_THAT(Loaded().All(), ElementsAre(Reading(u"sound")));
}

}  // namespace
}  // namespace folivo
