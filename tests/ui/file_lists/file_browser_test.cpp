/*
 * Checks the browser that lists folders and archives as rows, and the texts that describe one
 * entry. The fixture gives the browser a real temporary folder, a fake clock and flags that a test
 * may change later; a change shows after ListAgain. Tests start at a book, look at the row names,
 * and then move with Enter and GoUp, checking each time which row is selected. The last two tests
 * need no browser and compare the info and properties texts with exact strings.
 */
#include "ui/file_lists/file_browser.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/path.h"
#include "support/containers/chm_builder.h"
#include "support/containers/rar_builder.h"
#include "support/containers/zip_builder.h"
#include "support/fake_clock.h"
#include "support/printers.h"
#include "support/temp_folder.h"
#include "ui/file_lists/entry_texts.h"

namespace folivo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Browser : public testing::Test {
 protected:
  // Starts at the place of a book as if it had been read last: its folder is listed and the book
  // selected. With an entry name the path is that of an archive and the name that of a member in
  // it.
  void StartAt(TextView name, TextView entryName = {}) {
    browser.Start({folder.Path(name), Text(entryName)}, u"\\");
  }

  std::vector<Text> Names() const {
    std::vector<Text> names;
    for (const BrowserEntry& entry : browser.Rows()) names.push_back(entry.name);
    return names;
  }

  // Selects a row by name and enters it. The result is true when the browser moved into a folder
  // or an archive, and false when the row is a book to be opened.
  bool Enter(TextView name) {
    const auto names = Names();
    // A name that is not listed gives the index one past the last row, so the check that follows
    // ties the row to the name before it is entered.
    browser.Select(static_cast<int>(std::ranges::find(names, name) - names.begin()));
    EXPECT_EQ(browser.Selected().name, name);
    return browser.EnterSelected();
  }

  TempFolder folder;
  FakeClock clock;
  BrowserFlags flags;
  // Declared last because it is built from the flags and the clock, which have to exist before it
  // and outlive it.
  FileBrowser browser{flags, clock};
};

// Names sort without regard to case, sizes from small to large and dates from old to new. The
// default order groups by type, here zip, fb2 and txt, and sorts by name within a type. Folders
// come first in each mode.
TEST_F(Browser, EachSortModeKeepsFoldersFirstAndTheSelection) {
  const std::pair<TextView, size_t> newestFirst[] = {
      {u"a.txt", 3}, {u"c.FB2", 2}, {u"d.zip", 4}, {u"B.txt", 1}};
  auto time = fs::file_time_type::clock::now();
  for (const auto& [name, size] : newestFirst) {
    // Each file is made an hour older than the one before it, and the sizes run in a different
    // order, so that each mode gives a list of its own.
    fs::last_write_time(HostPath(folder.Write(name, std::string(size, 'x'))), time -= std::chrono::hours(1));
  }
  folder.Write(u"z\\a.txt", "x");
  StartAt(u"c.FB2");

  const std::pair<SortMode, std::vector<Text>> cases[] = {
      {SortMode::Default, {u"..", u"z", u"d.zip", u"c.FB2", u"a.txt", u"B.txt"}},
      {SortMode::Name, {u"..", u"z", u"a.txt", u"B.txt", u"c.FB2", u"d.zip"}},
      {SortMode::Size, {u"..", u"z", u"B.txt", u"c.FB2", u"a.txt", u"d.zip"}},
      {SortMode::Date, {u"..", u"z", u"B.txt", u"d.zip", u"c.FB2", u"a.txt"}},
  };
  for (const auto& [mode, names] : cases) {
    flags.Set(BrowserFlags::sortMode, mode);
    // Listing again must find the selection by name: c.FB2 is at row 3 by default and by size, and
    // at row 4 by name and by date.
    browser.ListAgain();
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(browser.Selected().name, u"c.FB2");
  }
}

// An unknown extension, or a name that has no dot, appears once all files are asked for. An empty
// file, one over 4 GB and a link to nothing stay out even then.
TEST_F(Browser, OnlyWhatCanBeReadIsListed) {
  for (const TextView name : {u"a.txt", u"b.exe", u"txt"}) folder.Write(name, "x");
  folder.Write(u"empty.txt", "");
  // The size is 2^32 + 1, which would pass for a file of one byte if it were cut to 32 bits before
  // the check.
  fs::resize_file(HostPath(folder.Write(u"huge.txt", "x")), (uint64_t{1} << 32) + 1);
  fs::create_symlink("gone", folder.Host() / "dangling.txt");
  StartAt(u"a.txt");
  EXPECT_THAT(Names(), ElementsAre(u"..", u"a.txt"));

  flags.Set(BrowserFlags::showAllFiles, true);
  browser.ListAgain();
  EXPECT_THAT(Names(), ElementsAre(u"..", u"a.txt", u"b.exe", u"txt"));
}

// The bytes of these host names are no UTF-8, and the folder's name holds the character that
// separates folders in the program's own paths. The name as listed must still lead back to the
// file.
TEST_F(Browser, NamesThatAreNoUtf8OrHoldABackslashCanBeReached) {
  fs::create_directory(folder.Host() / "\xEA\\\xED");
  std::ofstream(folder.Host() / "\xEA\\\xED" / "\xE0.txt") << "x";
  StartAt({});
  // Row 0 is "..", so the only folder is row 1; GoUp has to select that row again.
  ASSERT_TRUE(Enter(Names().at(1)));
  browser.Select(1);
  EXPECT_TRUE(FileExists(browser.SelectedBook().path));
  browser.GoUp();
  EXPECT_EQ(browser.Folder(), folder.Path());
  EXPECT_EQ(browser.Selection(), 1);
}

TEST_F(Browser, AFolderThatIsGoneGivesWayAndTheRootIsItsOwnParent) {
  StartAt(u"gone\\a.txt");
  EXPECT_EQ(browser.Folder(), u"\\");
  browser.GoUp();
  EXPECT_EQ(browser.Folder(), u"\\");
}

// Members are shown as a tree: "sub" is listed though no member stands for it alone. An archive
// within an archive is hidden by default, and with all files shown it is listed but cannot be
// entered.
TEST_F(Browser, ArchivesAreFolders) {
  const Members members = {
      {"a.htm", "one"}, {"in.zip", "x"}, {"sub/b.txt", "three"}, {"sub/deep/c.txt", "x"}};
  const std::pair<TextView, Bytes> archives[] = {
      {u"s.zip", BuildZip(members)}, {u"s.rar", BuildRar(members)}, {u"s.chm", BuildChm(members)}};
  for (const auto& [name, bytes] : archives) {
    const Text path = folder.Write(name, bytes);
    StartAt(name);
    ASSERT_TRUE(Enter(name));
    EXPECT_THAT(Names(), ElementsAre(u"..", u"sub", u"a.htm"));
    ASSERT_TRUE(Enter(u"sub"));
    EXPECT_FALSE(Enter(u"b.txt"));
    EXPECT_EQ(browser.Selected().size, 5U);
    // A book in an archive is given by the path of the archive and the member's name, with a
    // leading backslash and backslashes between its parts. Nothing in an archive can be deleted.
    EXPECT_EQ(browser.SelectedBook().path, path);
    EXPECT_EQ(browser.SelectedBook().entryName, u"\\sub\\b.txt");
    EXPECT_FALSE(browser.DeleteSelected());

    // Going up selects what was just left: first the folder inside the archive, then the archive
    // itself in its real folder.
    ASSERT_TRUE(Enter(u".."));
    EXPECT_EQ(browser.Selected().name, u"sub");
    browser.GoUp();
    EXPECT_FALSE(browser.InArchive());
    EXPECT_EQ(browser.Selected().name, name);
  }

  flags.Set(BrowserFlags::showAllFiles, true);
  StartAt(u"s.zip", u"\\in.zip");
  EXPECT_EQ(browser.Selected().name, u"in.zip");
  EXPECT_FALSE(browser.EnterSelected());
}

// With a single member there is nothing to choose, so the archive itself is the book, and a start
// at that member stays in the folder outside.
TEST_F(Browser, ADamagedArchiveOrOneWithASingleMemberIsABook) {
  folder.Write(u"one.zip", BuildZip({{"a.txt", "x"}}));
  folder.Write(u"bad.rar", "Rar!");
  StartAt(u"one.zip", u"\\a.txt");
  EXPECT_FALSE(browser.InArchive());
  EXPECT_FALSE(Enter(u"one.zip"));
  EXPECT_FALSE(Enter(u"bad.rar"));
}

TEST(EntryTexts, TheInfoLineOfTheBrowser) {
  constexpr int64_t kTime = 1'204'726'020'000'000'000;  // 5 March 2008, 14:07
  const auto file = [](TextView name, uint32_t size) {
    return BrowserEntry{Text(name), FileType::Txt, size, kTime};
  };
  const BrowserEntry folder{u"f", FileType::Folder, 0, kTime};
  // Sizes show one decimal below ten units and none from there on, where the rest is cut: 5000
  // bytes give 4.9kb and 20000 give 19kb. An extension of four letters is shown, while one of
  // five, or a name that is all extension, leaves the place blank.
  const struct {
    BrowserEntry entry;
    SortMode mode;
    TextView text;
  } cases[] = {
      {file(u"a.html", 1023), SortMode::Name, u" 1023b, html"},
      {file(u"a.txt", 5000), SortMode::Name, u" 4.9kb, txt"},
      {file(u"a.shtml", 20000), SortMode::Name, u" 19kb, "},
      {file(u".txt", 1 << 20), SortMode::Name, u" 1.0Mb, "},
      {file(u"a", UINT32_MAX), SortMode::Name, u" 4095Mb, "},
      {file(u"a.txt", 1), SortMode::Date, u"08:03:05 14:07, txt"},
      {folder, SortMode::Name, u"DIR"},
      {folder, SortMode::Date, u"DIR 08:03:05 14:07"},
      {{u".."}, SortMode::Date, u"DIR"},
  };
  for (const auto& c : cases) EXPECT_EQ(InfoText(c.entry, c.mode, {}), c.text);
  // For a book read before, the share read and a date are added; this date is written day first,
  // unlike the year first of the date mode.
  EXPECT_EQ(InfoText(file(u"a.txt", 1), SortMode::Name, {{12.5, {8, 3, 5}}}), u" 1b, txt, 12.50%, 05/03/08");
}

// The second argument is the page shift: with 10 a page is 1024 long, so position 1024 is on page
// 2, and length 4096 gives 5 pages. An empty entry, whose length is 0, must still give 0.00% and
// 1/1.
TEST(EntryTexts, ThePropertiesOfARecentBook) {
  RecentEntry entry{
      .codePage = 1251, .textLength = 4096, .position = 1024, .date = PackRecentDate({2008, 3, 5, 14, 7})};
  entry.path.Assign(u"\\s.zip");
  entry.innerName.Assign(u"\\a.txt");
  EXPECT_EQ(PropertiesText(entry, 10),
            u"\\s.zip/\\a.txt\r\n25.00%, 2/5, 4096 byte\r\ncp 1251\r\n08/03/05 14:07");
  entry.codePage = kCodePageUtf8 + 1;
  EXPECT_TRUE(Contains(PropertiesText(entry, 10), u"\nUnicode\r"));
  EXPECT_EQ(InfoText(RecentEntry(), 10), u"0.00%, 1/1, 00/00/00 00:00");
}

}  // namespace
}  // namespace folivo
