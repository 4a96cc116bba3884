/*
 * RecentList keeps the books last read, newest first, and stores them in one file and the folders
 * they are relative to in another. The fixture starts lists on the same temporary folder, so a
 * second start shows what the first one saved. Times come from a fake clock, which decides both
 * the stored dates and whether an unforced save is due. Other tests look at the raw bytes, at
 * failing reads and at damaged files.
 */
#include "state/recent_list.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "state/settings_defaults.h"
#include "support/fake_clock.h"
#include "support/file_bytes.h"
#include "support/file_faults.h"
#include "support/printers.h"
#include "support/temp_folder.h"

namespace folivo {
namespace {

using testing::ElementsAre;

constexpr TextView kListFile = u"reclf25_reader.ini";
// An 8-byte signature comes first, then 32 entries of 1,572 bytes, which makes the 50,312 bytes
// checked below.
constexpr size_t EntryAt(size_t index) { return 8 + index * 1572; }

class Recent : public testing::Test {
 protected:
  // Loads a new list from the folder. Another program folder can be given, to act as if the
  // program had been moved.
  RecentList Started(TextView programFolder = u"\\prog\\") {
    RecentList started(settings, clock, folder.Path(), u"reader", programFolder);
    started.Load();
    return started;
  }
  // Empty entries are left out, so an index here can differ from the index in the list.
  static std::vector<Text> Names(const RecentList& list) {
    std::vector<Text> names;
    for (const RecentEntry& entry : list.entries) {
      if (!entry.IsEmpty()) names.push_back(Text(entry.path.View()) + Text(entry.innerName.View()));
    }
    return names;
  }

  TempFolder folder;
  FakeClock clock;
  SettingsRecord settings = DefaultSettings();
  // Declared last, since Started uses the folder, the clock and the settings.
  RecentList list = Started();
};

TEST_F(Recent, AFirstStartHasTheHelpBook) {
  EXPECT_THAT(Names(list), ElementsAre(u"\\prog\\Folivo2Help.fbz"));
  EXPECT_EQ(list.entries[0].codePage, 65001);
  EXPECT_EQ(list.entries[0].format.bits, 0x300u);
  EXPECT_EQ(list.GetProgress(u"\\prog\\Folivo2Help.fbz")->percent, 0);
}

TEST_F(Recent, AnAddedBookComesFirstAndTheOldestGivesWay) {
  // 33 additions to a list of 32 push out the help book and then "0"; "32" stands first and "1"
  // last.
  for (int i = 0; i < 33; ++i) list.Add({Format(u"%d", i)});
  EXPECT_EQ(list.Find(u"1"), 31u);
  EXPECT_EQ(list.Find(u"0"), std::nullopt);

  // "30" is already in the list and moves to the front instead of being added twice. Removing
  // index 1 then drops "32".
  list.Add({.path = u"30", .position = 50, .textLength = 200});
  list.Remove(1);
  const auto names = Names(list);
  EXPECT_THAT(std::span(names).first(3), ElementsAre(u"30", u"31", u"29"));
  EXPECT_EQ(names.size(), 31u);
  // 50 of 200 characters are 25 percent.
  EXPECT_EQ(list.GetProgress(u"30")->percent, 25);
  // The list now has an empty entry, and an empty path must not find it.
  EXPECT_EQ(list.Find(u""), std::nullopt);
}

TEST_F(Recent, ArchiveMembersHaveTheirOwnEntriesAndChmPagesShareOne) {
  list.Remove(0);
  const FormatCode page = With(FormatCode::Of(BookFormat::Html), FormatCode::insideChm, true);
  list.Add({.path = u"c.chm", .innerName = u"\\1", .format = page, .keepInner = true});
  list.Add({u"a.zip", u"\\x", 1251, FormatCode::Of(BookFormat::Fb2)});
  list.Add({u"a.zip", u"\\y", 1251, FormatCode::Of(BookFormat::Fb2)});
  // Replaces the entry for page 1 and moves to the front, where an archive member with another
  // inner name would get an entry of its own.
  list.Add({.path = u"c.chm", .innerName = u"\\2", .format = page, .keepInner = true});

  EXPECT_THAT(Names(list), ElementsAre(u"c.chm\\2", u"a.zip\\y", u"a.zip\\x"));
  EXPECT_EQ(list.Find(u"a.zip", u"\\x"), 2u);
  // Without an inner name, an archive is found by its newest member, but the entry for a CHM page
  // is not found.
  EXPECT_EQ(list.Find(u"a.zip"), 1u);
  EXPECT_EQ(list.Find(u"c.chm"), std::nullopt);
}

TEST_F(Recent, TheFileHoldsPathsRelativeToFoldersThatMayMove) {
  clock.localTime = {2008, 12, 31, 23, 59};
  list.Add({u"\\STORAGE Card\\Books\\a.zip", u"\\b", 866, FormatCode::Of(BookFormat::Rtf), 7, 90});
  list.Save(true);

  const std::string file = folder.Read(kListFile);
  ASSERT_EQ(file.size(), 50312u);
  EXPECT_TRUE(file.starts_with("fovrecl1"));
  // The asterisk stands for the books folder and the ellipsis for the program's, so the stored
  // path follows when either folder changes.
  EXPECT_EQ(TextAt(file, EntryAt(0)), u"*a.zip");
  EXPECT_EQ(TextAt(file, EntryAt(1)), u"…Folivo2Help.fbz");
  // The text length comes before the position. In the date, the year counts from 2000 and the
  // month starts at bit 7, the day at 11, the hour at 19 and the minute at 24.
  const uint32_t words[] = {866, 0x400, 90, 7, 8 | 12 << 7 | 31 << 11 | 23 << 19 | 59 << 24};
  EXPECT_EQ(file.substr(EntryAt(0) + 1548, sizeof words), AsChars(RecordBytes(words)));

  list.folders.booksFolder.Assign(u"\\shelf\\");
  // The new folder is stored even though the save is not forced and no time has passed.
  list.Save(false);
  EXPECT_EQ(folder.Read(u"reclf25_reader.wm").size(), 4700u);
  EXPECT_THAT(Names(Started(u"\\moved\\")), ElementsAre(u"\\shelf\\a.zip\\b", u"\\moved\\Folivo2Help.fbz"));
  // 250 characters and the 15 of the help book's name exceed the 259 a path can hold, so the entry
  // is dropped instead of being cut.
  EXPECT_THAT(Names(Started(Text(250, u'p'))), ElementsAre(u"\\shelf\\a.zip\\b"));
}

// Other versions of the program may keep something there.
TEST_F(Recent, ReservedBytesStayWhereTheyAreAsBooksMove) {
  for (RecentEntry& entry : list.entries)
    entry.reserved.fill(static_cast<uint8_t>(&entry - list.entries.data()));
  list.entries[3].reservedWord = 7;
  list.Add({u"a"});
  list.Add({u"b"});
  // The list goes from b, a to a, b; then c comes in front and is removed again. Books shift in
  // both directions while their reserved bytes must not.
  list.Add({u"a", {}, 866});
  list.Add({u"c"});
  list.Remove(0);
  list.Save(true);

  const RecentList loaded = Started();
  EXPECT_THAT(Names(loaded), ElementsAre(u"a", u"b", u"\\prog\\Folivo2Help.fbz"));
  EXPECT_EQ(loaded.entries[0].codePage, 866);
  for (size_t i = 0; i < loaded.entries.size(); ++i) {
    EXPECT_TRUE(std::ranges::all_of(loaded.entries[i].reserved, [&](uint8_t byte) { return byte == i; }))
        << i;
  }
  EXPECT_EQ(loaded.entries[3].reservedWord, 7u);
}

TEST_F(Recent, RemovingMovesTheBooksUpAsFarAsTheFirstEmptyEntry) {
  list.entries = {};
  for (const size_t i : {0, 1, 2, 4, 31}) list.entries[i].path.Assign(Format(u"%d", static_cast<int>(i)));
  list.entries[2].codePage = 866;
  list.entries[31].codePage = 1251;
  // "2" moves up to index 1 with its code page. Entry 3 is empty and ends the shift, so "4" stays,
  // but the last entry loses its book in any case.
  list.Remove(1);
  EXPECT_THAT(Names(list), ElementsAre(u"0", u"2", u"4"));
  EXPECT_EQ(list.entries[1].codePage, 866);
  EXPECT_EQ(list.entries[4].path.View(), u"4");
  // The last entry keeps all but its book.
  EXPECT_EQ(list.entries[31].codePage, 1251);
}

TEST_F(Recent, AnEmptyBooksFolderSpoilsNoPath) {
  // Each path begins with an empty prefix, so without a special case this one would be stored as
  // lying in the books folder.
  list.folders.booksFolder = {};
  list.Add({u"\\home\\a.txt"});
  list.Save(true);
  EXPECT_EQ(Started().Find(u"\\home\\a.txt"), 0u);
}

// The first save of a run writes at once, however little time the clock has counted.
TEST_F(Recent, UnforcedSavesWaitForTheInterval) {
  // The last start is a minute below 2 to the power of 32, so the five minutes that follow cross
  // that limit.
  constexpr Tick kStarts[] = {1000, 60'000, FakeClock::kLongAfterZero, 0xFFFF'FFFF - 60'000};
  for (const Tick start : kStarts) {
    SCOPED_TRACE(start);
    FakeClock sinceStart(start);
    // A round of its own folder, which finds no list that the round before it wrote.
    const TempFolder roundFolder;
    RecentList run(settings, sinceStart, roundFolder.Path(), u"reader", u"\\prog\\");
    run.Load();
    const auto savedPosition = [&](int position, bool force) {
      run.Add({.path = u"a", .position = position});
      run.Save(force);
      // A second list reads the file back, which tells what was really written and not just what
      // the run holds.
      RecentList saved(settings, clock, roundFolder.Path(), u"reader", u"\\prog\\");
      saved.Load();
      return saved.entries[0].position;
    };
    // Set anew in each round, because the round before left it at 0.
    settings.positionSaveMinutes = 5;
    EXPECT_EQ(savedPosition(1, false), 1);
    sinceStart.Advance(5 * 60'000);
    // Exactly five minutes are not enough; one millisecond more is, and position 2 was never
    // stored.
    EXPECT_EQ(savedPosition(2, false), 1);
    sinceStart.Advance(1);
    EXPECT_EQ(savedPosition(3, false), 3);
    EXPECT_EQ(savedPosition(4, true), 4);
    settings.positionSaveMinutes = 0;
    // An interval of 0 makes each save write.
    EXPECT_EQ(savedPosition(5, false), 5);
  }
}

TEST_F(Recent, FilesThatAreThereButCannotBeReadAreKept) {
  list.Add({u"\\a.txt"});
  list.folders.booksFolder.Assign(u"\\Books\\");
  list.Save(true);
  const std::string listFile = folder.Read(kListFile), folderFile = folder.Read(u"reclf25_reader.wm");
  // The folders are read first, in two operations.
  const struct {
    int failingFrom;
    bool foldersKept;
  } cases[] = {{1, true}, {3, false}};
  for (const auto& c : cases) {
    std::optional<RecentList> unread;
    {
      // The faults end with this block, so the save below could write. What holds it back is what
      // the list remembers of its failed load.
      const FileFaults faults(c.failingFrom, FileFaults::Onward);
      unread.emplace(settings, clock, folder.Path(), u"reader", u"\\prog\\");
      unread->Load();
    }
    unread->Add({u"\\b.txt"});
    unread->folders.booksFolder.Assign(u"\\Other\\");
    unread->Save(true);
    SCOPED_TRACE(c.failingFrom);
    EXPECT_TRUE(folder.Read(kListFile) == listFile);
    EXPECT_EQ(folder.Read(u"reclf25_reader.wm") == folderFile, c.foldersKept);
  }
}

TEST_F(Recent, DamagedFilesDoNoHarm) {
  // One byte too many: the file is taken as damaged and the list starts like a new one.
  folder.Write(kListFile, "fovrecl1" + std::string(50305, 'A'));
  EXPECT_EQ(Names(Started()), Names(list));

  // The size and signature are right, so the entries are read. Their paths have no terminator and
  // end at 259 characters, and the impossible position and date become zero.
  folder.Write(kListFile, "fovrecl1" + std::string(50304, '\xAA'));
  const RecentEntry entry = Started().entries.back();
  EXPECT_EQ(entry.path.View().size(), 259u);
  EXPECT_EQ(entry.position, 0);
  EXPECT_EQ(entry.date.Unpack(), DateTime());
}

}  // namespace
}  // namespace folivo
