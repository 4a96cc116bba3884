/*
 * Starts, ends and restarts a whole reader and checks what it comes back with: book, page,
 * settings, window title and messages. The central question is which book appears when the one
 * named at the start, the last one read or both do not open. A named book that fails is reported
 * and makes the start return false, while a last book that fails on a plain start is passed over
 * in silence. StartAfresh sets up the third source, the help book, which a reader without a data
 * folder shows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/screen_class.h"
#include "platform/file.h"
#include "platform/path.h"
#include "resources/ui_text.h"
#include "support/containers/test_source.h"
#include "support/containers/zip_builder.h"
#include "support/gui/test_app.h"
#include "support/printers.h"
#include "support/word/word_builder.h"

namespace folivo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr TextView kHelpBook = u"Folivo2Help.fbz";

// Starts the reader as a new user does, with no data folder, and returns the help book's path.
Text StartAfresh(TestApp& app, const std::optional<Text>& book = {}) {
  // The reader has to end before its data folder is removed, and the help book has to be in place
  // before the next start, which looks for it.
  app.ShutDown();
  std::filesystem::remove_all(app.documents.Host() / "Folivo2");
  Text help = app.program.Write(
      kHelpBook, BuildZip({{"Folivo2Help.fb2",
                            "<FictionBook><body><section><p>Help.</p></section></body></FictionBook>"}}));
  app.Start(book);
  return help;
}

// The recent entries of a file, by their inner names.
std::vector<Text> EntriesOf(const RecentList& list, TextView path) {
  // Keeps duplicates on purpose: a book listed twice yields two names, and a match against a
  // single name then fails.
  std::vector<Text> innerNames;
  for (const RecentEntry& entry : list.entries) {
    if (entry.path.View() == path) innerNames.emplace_back(entry.innerName.View());
  }
  return innerNames;
}

// Several arguments are joined with a blank, so an unquoted path with a space in it still names
// one book: "/no/my" and "book.fb2" give "\no\my book.fb2". Surrounding quotes go, even when the
// closing one is missing. An empty argument counts as no book, and "--help" is a path like any
// other.
TEST(CommandLine, IsOnePathInEitherForm) {
  const TempFolder folder;
  const std::string odd = folder.Host() / "a\\b\"";
  // The file really exists under this name, so the last case can expect the host path to be kept
  // whole, with the backslash and the quote as part of the name.
  folder.Write(NameFromHost("a\\b\""), "");
  const struct {
    std::vector<const char*> arguments;
    std::optional<Text> book;
  } cases[] = {
      {{}, std::nullopt},
      {{""}, std::nullopt},
      {{"/no/my", "book.fb2"}, u"\\no\\my book.fb2"},
      {{"\"\\no\\a.fb2\""}, u"\\no\\a.fb2"},
      {{"\"/no/a.fb2"}, u"\\no\\a.fb2"},
      {{"--help"}, PathFromHost("./--help")},
      {{odd.c_str()}, PathFromHost(odd)},
  };
  for (const auto& c : cases) EXPECT_EQ(BookOnCommandLine(c.arguments), c.book);
}

TEST(StartUp, TheScreenClassFollowsTheSize) {
  const std::pair<Size, int> cases[] = {{{200, 320}, 1}, {{320, 240}, 2}, {{320, 320}, 3},
                                        {{320, 480}, 4}, {{640, 480}, 4}, {{640, 640}, 5}};
  for (const auto& [size, screenClass] : cases) EXPECT_EQ(ScreenClassOf(size), screenClass) << size;
}

TEST(StartUp, TheNextStartShowsTheSamePageWithTheSameSettings) {
  TestApp app;
  app.Open(u"book.txt", LongText());
  app.Command(MenuCommand::FontBigger);
  app.Command(MenuCommand::NextPage);
  // A copy, not a reference, so that the comparison below is with the values from before the
  // restart.
  const SettingsRecord settings = app.Settings();
  const PositionRange page{app.View().PageStart(), app.View().PageEnd()};

  EXPECT_TRUE(app.Restart());
  // The end is compared as well as the start, since the same start laid out in another font size
  // would normally end elsewhere.
  EXPECT_EQ((PositionRange{app.View().PageStart(), app.View().PageEnd()}), page);
  EXPECT_TRUE(app.Settings() == settings);
  EXPECT_TRUE(app.View().IsActive());
}

TEST(StartUp, FullScreenComesFromItsOptionAlone) {
  TestApp app;
  // Full screen switched on by command is not carried over to the next start; only the option set
  // below has that effect.
  app.Command(MenuCommand::FullScreen);
  app.Restart();
  EXPECT_FALSE(app.GetWindow().isFullScreen());

  app.Settings().startFullScreen = 1;
  app.Restart();
  EXPECT_TRUE(app.GetWindow().isFullScreen());
  EXPECT_EQ(app.GetWindow().presented->GetSize(), app.GetWindow().ScreenSize());
}

TEST(StartUp, TheFirstStartListsTheHelpBookOnce) {
  TestApp app;
  const Text help = StartAfresh(app);
  // The second round follows a restart, and would find two entries if the help book were added at
  // each start.
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(app.GetWindow().Title(), u"Folivo2Help.fb2") << start;
    EXPECT_THAT(EntriesOf(app.GetShell().recentList, help), ElementsAre(u"\\Folivo2Help.fb2")) << start;
    app.Restart();
  }
}

// The reader that ran has stored its place and closed its book before this one tries the named book.
TEST(StartUp, ANamedBookThatDoesNotOpenIsReportedAndTheLastOneComesBack) {
  TestApp app;
  // The name comes to 200 + 1 + 100 + 4 = 305 characters even without its folder, well over 259.
  // It is split in two because common file systems allow no single name longer than 255 bytes.
  const Text tooLong = app.documents.Write(Text(200, u'a') + u"\\" + Text(100, u'b') + u".txt", "text");
  const std::string damaged = "it is damaged, or holds no book in a known format\n";
  const std::pair<Text, std::string> cases[] = {
      {tooLong, "longer than 259 characters\n"},
      {app.documents.Path(u"no\nfile"), "no?file: there is no such file\n"},
      {app.documents.Path(), "it is a folder\n"},
      {app.documents.Write(u"empty.txt", ""), damaged},
      {app.documents.Write(u"locked.doc", BuildWordFile({.runs = {{u"Secret.\r"}}, .encrypted = true})),
       damaged},
  };
  const Text book = app.Open(u"book.txt", LongText());
  for (const auto& [path, reason] : cases) {
    // Moves on in each round, so the place that comes back must have been stored by this round's
    // shutdown and not by an earlier one.
    app.Command(MenuCommand::NextPage);
    const int place = app.View().PageStart();
    EXPECT_FALSE(app.Restart(path));
    EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(UiText::OpenError));
    EXPECT_EQ(app.GetBook().path, book);
    EXPECT_EQ(app.View().PageStart(), place);
    // The reason is asked for separately, since the message in the window is the same for all
    // these failures.
    EXPECT_THAT(OpenFailureLine(path), EndsWith(reason));
  }
}

// A book that does not open is tried once at the start, whether it is named, the last one read or
// both; when it is both, the reader then shows no book, as a plain start does.
TEST(StartUp, ANamedBookThatDoesNotOpenIsTriedOnceAlsoWhenItIsTheLastOne) {
  TestApp app;
  const Text other = app.Open(u"other.txt", LongText());
  const Text book = app.Open(u"book.txt", LongText());
  // Empties the file while the reader has the book open, so that it is still the last one read but
  // can no longer be opened.
  app.documents.Write(u"book.txt", "");
  const std::string hostPath = app.documents.Host() / "book.txt";
  const auto opensAtStart = [&](const std::optional<Text>& named) {
    app.ShutDown();
    int opens = 0;
    // The hook is set after the shutdown, so that only opens made by the start are counted. It is
    // removed before the lambda returns because it refers to the local counter.
    SetFileHook([&](const FileCall& call) {
      opens += call.operation == FileOperation::Open && call.path == hostPath;
      return true;
    });
    app.Start(named);
    SetFileHook({});
    return opens;
  };

  // One attempt may open the file more than once, so the plain start supplies the yardstick, and
  // the later counts are compared with it instead of with 1.
  const int plain = opensAtStart(std::nullopt);
  ASSERT_GT(plain, 0);
  EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre());
  EXPECT_FALSE(app.GetShell().IsBookOpen());

  EXPECT_EQ(opensAtStart(book), plain);
  EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(UiText::OpenError));
  EXPECT_FALSE(app.GetShell().IsBookOpen());
  EXPECT_EQ(app.GetWindow().Title(), u"Folivo2");

  // Now the last book differs from the named one: the named book is tried and reported, and the
  // other comes back.
  ASSERT_TRUE(app.GetShell().OpenBookFile(other));
  EXPECT_EQ(opensAtStart(book), plain);
  EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(UiText::OpenError));
  EXPECT_EQ(app.GetBook().path, other);
}

TEST(StartUp, APlainStartWhoseLastBookNoLongerOpensShowsNoBookAndNoMessage) {
  TestApp app;
  // Covers a file that is gone and one that is there but empty. Each round writes the book anew
  // through Open, so the first leaves nothing to the second.
  for (const bool removed : {true, false}) {
    app.Open(u"book.txt", LongText());
    app.ShutDown();
    if (removed) {
      std::filesystem::remove(app.documents.Host() / "book.txt");
    } else {
      app.documents.Write(u"book.txt", "");
    }
    // True although no book is shown, because no book was asked for by name.
    EXPECT_TRUE(app.Start());
    EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre()) << removed;
    EXPECT_FALSE(app.GetShell().IsBookOpen()) << removed;
    EXPECT_EQ(app.GetWindow().Title(), u"Folivo2") << removed;
  }
}

// Another member of the named archive is another book, which may well open.
TEST(StartUp, TheLastMemberOfANamedArchiveThatDoesNotOpenIsTriedAfterIt) {
  TestApp app;
  // The name a.txt is five bytes long, so the patch at its offset + 5 falls on the first byte
  // after it, where the packed data begins. The low three bits of 0xFF are all set, which deflate
  // reads as a last block of type 3.
  const Bytes zip = BuildZip({{"a.txt", LongText()}, {"b.txt", LongText()}});
  // The first block of a.txt gets the one block type that deflate leaves unused.
  const Text path = app.documents.Write(u"x.zip", Patched(zip, OffsetOf("a.txt", zip) + 5, AsBytes("\xFF")));
  ASSERT_TRUE(app.GetShell().OpenBookFile(path, u"\\b.txt"));
  app.ShutDown();
  // Names the archive without a member, which leads to the damaged a.txt. The archive's path is
  // the same as that of the last book, so only the entry name below tells that b.txt came back.
  EXPECT_FALSE(app.Start(path));
  EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(UiText::OpenError));
  EXPECT_EQ(app.GetBook().path, path);
  EXPECT_EQ(app.GetBook().entryName, u"\\b.txt");
}

TEST(StartUp, AFirstStartWithABookThatDoesNotOpenShowsTheHelpBook) {
  TestApp app;
  const Text help = StartAfresh(app, app.documents.Write(u"empty.txt", ""));
  EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(UiText::OpenError));
  EXPECT_EQ(app.GetWindow().Title(), u"Folivo2Help.fb2");
  EXPECT_THAT(EntriesOf(app.GetShell().recentList, help), ElementsAre(u"\\Folivo2Help.fb2"));
}

TEST(StartUp, ADataFolderThatCannotBeMadeStopsNothing) {
  TestApp app;
  app.ShutDown();
  std::filesystem::remove_all(app.documents.Host() / "Folivo2");
  // A plain file takes the folder's name, so the folder cannot be created. The reader must start
  // and end without it and leave this file's bytes alone.
  app.documents.Write(u"Folivo2", "a file in the way");
  EXPECT_TRUE(app.Start(app.documents.Write(u"book.txt", LongText())));
  app.ShutDown();
  EXPECT_EQ(app.documents.Read(u"Folivo2"), "a file in the way");
}

// For the thread sanitizer too: the worker may be laying a page out when the reader ends.
TEST(ShutDown, EndsCleanlyWhileAutoscrollRuns) {
  TestApp app;
  const Text book = app.Open(u"a.txt", LongText());
  // Twenty rounds use each of the five kinds four times. The waits run 0, 37, 74 up to 296 ms and
  // then go on from 33, so that the end comes at many different moments of the scrolling.
  for (int round = 0; round < 20; ++round) {
    app.Settings().autoscrollKind = static_cast<AutoscrollKind>(round % 5);
    app.Command(MenuCommand::Autoscroll);
    ASSERT_TRUE(app.View().IsAutoscrolling()) << round;
    app.Wait(round * 37 % 300);
    // Read just before the restart, since autoscroll may have moved the page during the wait.
    const int place = app.View().PageStart();
    app.Restart(book);
    EXPECT_EQ(app.View().PageStart(), place) << round;
  }
}

}  // namespace
}  // namespace folivo
