/*
 * Checks the life of bookmarks and quotes in their dialogs: adding, listing, jumping, deleting,
 * and following a global bookmark into another book. The fixture opens one long text, and its Add
 * turns a page before it saves, so bookmarks made through it lie on different pages. The last two
 * tests look at how a place is written out, first through PlaceText alone and then in five lists,
 * whose page numbers are compared with those that the view reports for the status line.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/format.h"
#include "base/unicode.h"
#include "document/book.h"
#include "support/gui/dialog_driver.h"
#include "support/gui/test_app.h"
#include "support/printers.h"
#include "ui/dialogs/bookmark_text_dialog.h"
#include "ui/dialogs/place_texts.h"

namespace folivo {
namespace {

using Command = MenuCommand;
using testing::ElementsAre;
using testing::IsEmpty;

class BookmarkDialogs : public testing::Test {
 protected:
  // Turns a page first, and yields the place.
  int Add(Command command, TextView text) {
    // Turning before the dialog opens makes the new page the one that is bookmarked, and since the
    // dialog does not move the view, its start can still be read afterwards.
    app.Command(Command::NextPage);
    Drive(app, command, [&](DialogDriver& dialog) {
      dialog.Type(text);
      dialog.Ok();
    });
    return app.View().PageStart();
  }

  BookMarks& Marks() { return app.GetBook().parser->marks; }

  // Must be declared before path, whose initialiser already uses it to open the book.
  TestApp app;
  const Text path = app.Open(u"a.txt", LongText());
};

TEST_F(BookmarkDialogs, ThePageIsOfferedCutShortAndMarkedOnlyWhenSaved) {
  Drive(app, Command::AddBookmark, [](DialogDriver& dialog) {
    // The offered text is limited to 124 characters, counting the ellipsis that ends it.
    EXPECT_EQ(dialog.FieldText().size(), 124U);
    EXPECT_EQ(dialog.FieldText().back(), kEllipsis);
    dialog.Type(u"");
    // An empty text is refused: Ok leaves the dialog open, and Cancel then has to leave neither a
    // bookmark nor a mark behind.
    dialog.Ok();
    EXPECT_TRUE(dialog.IsOpen());
    dialog.Cancel();
  });
  EXPECT_THAT(Marks().Bookmarks(), IsEmpty());
  EXPECT_THAT(Marks().Marks(), IsEmpty());

  const int marked = Add(Command::AddBookmark, u"one");
  Drive(app, Command::AddGlobalBookmark, [](DialogDriver& dialog) { dialog.Ok(); });
  // From here on a bookmark sets no mark. Three are added in all, but the global one is not among
  // the book's own two, and the single mark is that of the first page.
  app.Settings().listFlags.Set(ListFlags::bookmarkSetsMarker, false);
  Add(Command::AddBookmark, u"two");
  EXPECT_EQ(Marks().Bookmarks().size(), 2U);
  EXPECT_THAT(Marks().Marks(), ElementsAre(testing::Field(&Mark::start, marked)));
}

TEST_F(BookmarkDialogs, TheListShowsDetailsJumpsAndDeletes) {
  app.clock.localTime = {2008, 3, 5, 14, 7};
  // The list puts each run of spaces and line breaks as one space and drops those at the front, so
  // this reads "one and more" there.
  const int first = Add(Command::AddBookmark, u"  one\n\nand   more");
  Add(Command::AddBookmark, u"two");
  Drive(app, Command::OpenBookmarks, [](DialogDriver& dialog) {
    EXPECT_THAT(dialog.Rows(), ElementsAre(u"one and more", u"two"));
    dialog.SelectRow(1);
    EXPECT_EQ(dialog.FieldText(), u"two");
    EXPECT_TRUE(dialog.Labels().at(0).ends_with(u"%, 05/03/08 14:07"));
    // Deleting the last row moves the selection up to row 0, so the Ok that follows jumps to the
    // first bookmark.
    dialog.ChooseAction(u"Удалить");
    EXPECT_EQ(dialog.SelectedRow(), 0);
    dialog.Ok();
  });
  EXPECT_EQ(app.View().PageStart(), first);

  EXPECT_TRUE(app.IsEnabled(Command::NextBookmark));
  // Deleting the only bookmark left closes the dialog, as there is nothing more to list, and the
  // three commands that need a bookmark go grey.
  Drive(app, Command::OpenBookmarks, [](DialogDriver& dialog) {
    dialog.ChooseAction(u"Удалить");
    EXPECT_FALSE(dialog.IsOpen());
  });
  for (const Command command : {Command::OpenBookmarks, Command::NextBookmark, Command::PreviousBookmark}) {
    EXPECT_FALSE(app.IsEnabled(command));
  }
  // The command is sent although it is disabled, and answers with a message in place of an empty
  // dialog.
  app.Command(Command::OpenBookmarks);
  EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(u"Нет закладок!"));
}

TEST_F(BookmarkDialogs, AGlobalBookmarkOpensItsBookOrLeavesTheOpenOne) {
  const int place = Add(Command::AddGlobalBookmark, u"in a");
  const auto follow = [&] {
    Drive(app, Command::OpenGlobalBookmarks, [](DialogDriver& dialog) { dialog.ActivateRow(0); });
  };
  const Text other = app.Open(u"b.txt", LongText());
  follow();
  EXPECT_EQ(app.GetBook().path, path);
  EXPECT_EQ(app.View().PageStart(), place);

  app.Open(u"b.txt", LongText());
  // The bookmarked place now lies beyond the end of the file, so the right book opens, but at its
  // beginning.
  app.documents.Write(u"a.txt", "Now it is short.");
  follow();
  EXPECT_EQ(app.GetBook().path, path);
  EXPECT_EQ(app.View().PageStart(), 0);

  app.Open(u"b.txt", LongText());
  // With its file gone the bookmark cannot be followed, and b.txt must stay open.
  std::filesystem::remove(app.documents.Host() / "a.txt");
  follow();
  EXPECT_TRUE(app.GetBook().isOpen);
  EXPECT_EQ(app.GetBook().path, other);

  Drive(app, Command::OpenGlobalBookmarks, [](DialogDriver& dialog) { dialog.ChooseAction(u"Удалить"); });
  EXPECT_FALSE(app.IsEnabled(Command::OpenGlobalBookmarks));
}

TEST_F(BookmarkDialogs, AQuoteIsSavedInOneOfThreeWays) {
  // An empty caption stands for the Ok key, the others for an entry of the action menu. Cancelling
  // yields no choice at all.
  const std::pair<TextView, std::optional<QuoteChoice>> cases[] = {
      {u"", QuoteChoice::Save},
      {u"Сохранить без шапки", QuoteChoice::SaveWithoutHeading},
      {u"Дополнительно", QuoteChoice::ChooseFile},
      {u"Отмена", std::nullopt},
  };
  for (const auto& c : cases) {
    app.GetBook().selectedText = u"old";
    // EditQuoteText returns only when its dialog has closed, so its result is checked inside the
    // function that opens it, while the second lambda works the dialog.
    Drive(
        app.GetWindow(), [&] { EXPECT_EQ(EditQuoteText(app.GetShell()), c.second); },
        [&](DialogDriver& dialog) {
          dialog.Type(u"new");
          c.first.empty() ? dialog.Ok() : dialog.ChooseAction(c.first);
        });
    // The edited text replaces the selection in each of the three ways of saving; cancelling keeps
    // the old one.
    EXPECT_EQ(app.GetBook().selectedText, c.second ? u"new" : u"old");
  }
}

TEST(PlaceText, AnEmptyBookIsAtZeroPerCent) {
  // 600 of 800 is 75 per cent. An empty book has no length to divide by, yet it still counts as
  // page 1 of 1.
  EXPECT_EQ(PlaceText(u"%d/%d, %1.2f%%", 600, 800, 9), u"2/2, 75.00%");
  EXPECT_EQ(PlaceText(u"%d/%d, %1.2f%%", 0, 0, 9), u"1/1, 0.00%");
}

// Each list shows the page of a place that the view has reached; the status line must number that
// page the same. A quote gives the end of its page, where the next page begins.
TEST(PlaceText, EveryListNumbersThePagesAsTheStatusLineDoes) {
  const auto section = [](const std::string& title) {
    return "<section><title><p>" + title + "</p></title><p>" + LongText(40) + "</p></section>";
  };
  const std::string book =
      R"(<?xml version="1.0"?><FictionBook xmlns="http://www.gribuser.ru/xml/fictionbook/2.0"><body>)" +
      section("One") + section("Two") + "</body></FictionBook>";
  TestApp app;
  app.Settings().pageShift = 9;
  ReaderView& view = app.View();

  struct Shown {
    Text text;
    int pageNumber = 0;  // in the status line
    int pageCount = 0;
  };
  // The argument is made before the body reads the view, so the dialog has been and gone when the
  // numbers are taken.
  const auto inStatusLine = [&](Text text) {
    return Shown{std::move(text), view.PageNumber(), view.PageCount()};
  };
  const auto label = [&](Command command, int row, size_t index) {
    Text shown;
    Drive(app, command, [&](DialogDriver& dialog) {
      dialog.SelectRow(row);
      shown = dialog.Labels().at(index);
    });
    return shown;
  };
  const auto addBookmark = [&](Command command) {
    Drive(app, command, [](DialogDriver& dialog) { dialog.Ok(); });
  };

  const struct {
    const char* list;
    // The global list writes no count, so its format uses just the first of the two numbers that
    // are passed to it.
    TextView numbers;  // as the list writes the page number and count
    std::function<Shown()> show;
  } cases[] = {
      {"bookmarks", u"%d/%d, ",
       [&] {
         addBookmark(Command::AddBookmark);
         return inStatusLine(label(Command::OpenBookmarks, 0, 0));
       }},
      {"global bookmarks", u"page %d, ",
       [&] {
         addBookmark(Command::AddGlobalBookmark);
         return inStatusLine(label(Command::OpenGlobalBookmarks, 0, 1));
       }},
      {"contents", u"%d/%d ",
       [&] {
         const std::vector<ContentsEntry>& contents = app.GetBook().parser->contents;
         // The last chapter starts well into the book, which gives it a page number that a list
         // stuck at the first page would not show.
         view.GoToPosition(contents.back().position);
         return inStatusLine(label(Command::Contents, static_cast<int>(contents.size()) - 1, 0));
       }},
      {"quote", u" %d/%d\r\n",
       [&] {
         app.Action(ActionCode::QuickQuote);
         app.Command(Command::NextPage);
         return inStatusLine(FromUtf8(app.documents.Read(u"Folivo2\\$folivo_memo.1251.txt")));
       }},
      {"recent books", u"%%, %d/%d, ",
       [&] {
         // The numbers are taken while the book is still open, since opening another one changes
         // the view. The text is filled in afterwards.
         Shown shown = inStatusLine({});
         app.Open(u"b.txt", "Another book.");
         shown.text = label(Command::RecentFiles, 0, 0);
         return shown;
       }},
  };
  // Each case starts again from the third turn after the beginning, whatever book or place the
  // case before it left.
  for (const auto& c : cases) {
    app.Open(u"a.fb2", book);
    app.Command(Command::GoToBegin);
    for (int page = 0; page < 3; ++page) app.Command(Command::NextPage);
    const Shown shown = c.show();
    // On the first pages a wrong count could agree by chance, so the comparison needs a place
    // further in.
    ASSERT_GT(shown.pageNumber, 2) << c.list;
    EXPECT_TRUE(Contains(shown.text, Format(c.numbers, shown.pageNumber, shown.pageCount)))
        << c.list << ": " << ToUtf8(shown.text) << " at " << shown.pageNumber << "/" << shown.pageCount;
  }
}

}  // namespace
}  // namespace folivo
