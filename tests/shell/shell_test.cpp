/*
 * Checks where the program keeps its data, how it names books, and how a book's place and code
 * page outlast reopening, restarts and failed opens. The folder and name tests call functions
 * directly, while the others drive a test app through its menu commands. Those judge by the page
 * start in the view, the entries of the recent list and the files that were stored.
 */
#include "shell/shell.h"

#include <gtest/gtest.h>

#include "base/unicode.h"
#include "shell/book_names.h"
#include "support/gui/test_app.h"

namespace folivo {
namespace {

// The name stops at the first dot and is cut to 31 characters. The base name also stops at a hash,
// but not at a leading one, which would leave it empty: #x stays #x.
TEST(Folders, TheProgramsNameEndsAtADotAndItsBaseNameAtAHash) {
  const struct {
    Text file, name, baseName;
  } cases[] = {
      {u"reader#pda.old.exe", u"reader#pda", u"reader"},
      {u"#x.exe", u"#x", u"#x"},
      {Text(40, u'a'), Text(31, u'a'), Text(31, u'a')},
  };
  for (const auto& c : cases) {
    // The dot in no.such must not end the name, so the search has to begin after the last
    // backslash.
    const Folders folders = LocateFolders(u"\\no.such\\place\\" + c.file, u"\\docs");
    EXPECT_EQ(folders.programFolder, u"\\no.such\\place\\");
    EXPECT_EQ(folders.exeName, c.name);
    EXPECT_EQ(folders.exeBaseName, c.baseName);
    EXPECT_EQ(folders.dataFolder, u"\\docs\\Folivo2\\");
  }
}

TEST(Folders, AMarkerFileMovesTheDataFolder) {
  const TempFolder program;
  // The path follows the word savepath directly and Folivo2 is joined to it as it stands, so
  // without a final backslash \Card becomes \CardFolivo2\. A byte order mark is skipped. With no
  // path, with spaces before the word, or with 8 + 292 = 300 characters, the data folder falls
  // back to the one beside the program.
  const struct {
    Text marker, dataFolder;
  } cases[] = {
      {u"\uFEFFsavepath\\Card\\", u"\\Card\\Folivo2\\"},
      {u"savepath\\Card", u"\\CardFolivo2\\"},
      {u"savepath", program.Path(u"Folivo2\\")},
      {u"  savepath\\Card\\", program.Path(u"Folivo2\\")},
      {u"savepath" + Text(292, u'x'), program.Path(u"Folivo2\\")},
  };
  for (const auto& c : cases) {
    program.Write(u"$savevtut.ini", AsBytes(c.marker));
    EXPECT_EQ(LocateFolders(program.Path(u"reader"), u"\\docs\\").dataFolder, c.dataFolder)
        << ToUtf8(c.marker);
  }
}

// The program itself, folivo2, lies beside the data folder Folivo2 there.
TEST(Folders, TheStateIsKeptInTheProgramFolderWhenAMarkerAsks) {
  TestApp app;
  app.program.Write(u"folivo2", "program");
  app.program.Write(u"$savevtut.ini", "");
  // The app started before the marker was written, so it takes the marker into account only on a
  // new start.
  app.Restart();
  const Text book = app.Open(u"book.txt", LongText());
  app.Command(MenuCommand::NextPage);
  const int position = app.View().PageStart();
  app.Restart();

  EXPECT_EQ(app.program.Read(u"Folivo2\\conff25_folivo2.ini").size(), 7060u);
  EXPECT_EQ(app.GetBook().path, book);
  EXPECT_EQ(app.View().PageStart(), position);
}

// Known extensions are taken off from the end until an unknown one stops it, whatever their letter
// case: novel.FB2.zip loses .zip and then .FB2, while my.notes.txt stops at my.notes.
TEST(BookNames, TheShortNameLosesKnownExtensions) {
  const std::pair<TextView, TextView> cases[] = {
      {u"novel.FB2.zip", u"novel"}, {u"my.notes.txt", u"my.notes"}, {u"a.b", u"a.b"}, {u"a.txt.bak", u"a"}};
  for (const auto& [name, shortName] : cases) EXPECT_EQ(ShortNameOf(name), shortName);
  // For a book inside an archive the title names the entry, not the archive.
  EXPECT_EQ(WindowTitleOf(u"\\Card\\a.zip", u"\\texts\\chapter1.txt"), u"chapter1.txt");
}

TEST(Shell, ABookOpensWhereAndHowItWasLeft) {
  TestApp app;
  Shell& shell = app.GetShell();
  const Text first = app.Open(u"first.txt", LongText());
  ASSERT_TRUE(shell.OpenBookFile(first, {}, OpenAs{kCodePageOem, FormatCode::Of(BookFormat::PlainText)}));
  const int beginning = app.View().PageStart();
  app.Command(MenuCommand::NextPage);
  const int position = app.View().PageStart();
  // Had the page not moved, the comparisons with the kept position below would prove nothing.
  ASSERT_GT(position, beginning);

  app.Open(u"second.txt", LongText());
  EXPECT_EQ(app.View().PageStart(), beginning);
  EXPECT_EQ(app.GetWindow().Title(), u"second.txt");
  EXPECT_EQ(app.GetBook().displayName, u"second");

  // The name is the list's own, and moves while the book opens.
  ASSERT_TRUE(shell.OpenBookFile(shell.recentList.entries[1].path.View()));
  EXPECT_EQ(app.GetBook().path, first);
  EXPECT_EQ(app.View().PageStart(), position);
  // The last call named no code page, so this one comes from what was remembered for the book.
  EXPECT_EQ(app.GetBook().parser->codePage, kCodePageOem);

  // Asking for another code page gives up the kept place, and the book opens at its beginning.
  ASSERT_TRUE(shell.OpenBookFile(first, {}, OpenAs{kCodePageLatin, kDetectFormat}));
  EXPECT_EQ(app.View().PageStart(), beginning);
  EXPECT_EQ(app.GetBook().parser->codePage, kCodePageLatin);
}

TEST(Shell, ABookReopenedUnderADialogKeepsItsPlaceAtTheBeginningToo) {
  TestApp app;
  app.Open(u"book.txt", LongText());
  // Reopens the book while the view is inactive, as it is under a dialog, and gives the page start
  // once the view is active again.
  const auto reopened = [&] {
    app.View().Activate(false);
    app.GetShell().ReopenCurrentBook();
    app.View().Activate(true);
    return app.View().PageStart();
  };
  app.Command(MenuCommand::NextPage);
  const int second = app.View().PageStart();
  EXPECT_EQ(reopened(), second);

  app.Command(MenuCommand::PreviousPage);
  // Zero is a real place here: it has to replace the second page in the recent list and must not
  // be taken for a missing position.
  ASSERT_EQ(app.View().PageStart(), 0);
  EXPECT_EQ(reopened(), 0);
  EXPECT_EQ(app.GetShell().recentList.entries[0].position, 0);
  app.Command(MenuCommand::GoToBegin);
  EXPECT_EQ(app.View().PageStart(), 0);
}

TEST(Shell, AFailedOpenLeavesNoBookButKeepsThePlaceWhichAShorterFileCuts) {
  TestApp app;
  const Text path = app.Open(u"book.txt", LongText());
  app.Command(MenuCommand::GoToEnd);
  const int position = app.View().PageStart();

  // The failed open closes the current book and gives the window its plain title, but book.txt
  // stays first in the list with its position.
  EXPECT_FALSE(app.GetShell().OpenBookFile(app.documents.Path(u"missing.txt")));
  EXPECT_FALSE(app.GetShell().IsBookOpen());
  EXPECT_EQ(app.GetWindow().Title(), u"Folivo2");
  EXPECT_EQ(app.GetShell().recentList.entries[0].position, position);

  // The kept position was the end of the longer text, so it can lie past the end of this one and
  // has to be cut to the new length.
  app.documents.Write(u"book.txt", LongText(2));
  app.GetShell().ReopenCurrentBook();
  ASSERT_EQ(app.GetBook().path, path);
  EXPECT_LE(app.View().PageStart(), app.GetBook().parser->length);
}

// Also when the reader starts a minute after the device, whose clock counts from then.
TEST(Shell, TheStateIsStoredSoonAfterTheFirstPageButNotBeforeIt) {
  for (const Tick clockStart : {Tick{60'000}, FakeClock::kLongAfterZero}) {
    SCOPED_TRACE(clockStart);
    TestApp app({}, clockStart);
    app.Open(u"book.txt", LongText());
    // The name is looked for as the raw bytes of its UTF-16 characters, which is how the stored
    // list holds it.
    const auto isStored = [&] {
      return app.documents.Read(u"Folivo2\\reclf25_folivo2.ini").find(AsChars(AsBytes(u"book.txt"))) !=
             std::string::npos;
    };
    EXPECT_FALSE(isStored());
    app.Wait(1000);
    EXPECT_TRUE(isStored());
  }
}

TEST(Shell, AMessageReturnsToFullScreen) {
  TestApp app;
  app.Command(MenuCommand::FullScreen);
  // The one prepared answer is a no, which ShowMessage hands back as false.
  app.GetWindow().answers = {false};
  EXPECT_FALSE(app.GetShell().ShowMessage(u"?", MessageKind::Question));
  EXPECT_EQ(app.GetWindow().messages.at(0).caption, u"Запрос!");
  EXPECT_TRUE(app.IsChecked(MenuCommand::FullScreen));
}

}  // namespace
}  // namespace folivo
