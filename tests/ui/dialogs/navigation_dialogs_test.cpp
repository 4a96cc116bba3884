/*
 * Tests the dialogs that move the reader through a book: go to page or percentage, find, and
 * contents. A test opens a book built in memory, drives a dialog, and asks the view whether the
 * expected position is on the page. Enter covers input that must be accepted, and Shows answers
 * whether a position is visible. Refused input is driven by hand, because the dialog must then
 * stay open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/format.h"
#include "document/book.h"
#include "support/containers/chm_builder.h"
#include "support/gui/dialog_driver.h"
#include "support/gui/test_app.h"
#include "support/printers.h"

namespace folivo {
namespace {

using Command = MenuCommand;
using testing::ElementsAre;
using testing::IsEmpty;

// Expects the dialog to close on the Enter key, so it suits accepted input alone. It also proves
// that the command opened a dialog at all, which the last step of the one-letter test relies on.
void Enter(TestApp& app, Command command, TextView text) {
  Drive(app, command, [&](DialogDriver& dialog) {
    dialog.Type(text);
    dialog.Press(Key::Enter);
    EXPECT_FALSE(dialog.IsOpen());
  });
}

// The page is a half-open range: the position at PageEnd already belongs to the next page.
bool Shows(TestApp& app, Position position) {
  return app.View().PageStart() <= position && position < app.View().PageEnd();
}

TEST(GoToDialog, PageNShowsPageN) {
  TestApp app;
  app.Open(u"a.txt", LongText(100));
  const Position length = app.GetBook().parser->length;
  // A page is 1 << pageShift positions long, 512 or 4096. A length of 10000 with shift 9 gives
  // (10000 >> 9) + 1 = 20 pages.
  for (const int pageShift : {9, 12}) {
    app.Settings().pageShift = pageShift;
    for (int page = (length >> pageShift) + 1; page >= 1; --page) {
      Enter(app, Command::GoToPage, Format(u"%d", page));
      EXPECT_EQ(app.View().PageNumber(), page);
      // The last page must also show the end of the text, not merely report its number.
      EXPECT_TRUE(page < app.View().PageCount() || Shows(app, length - 4));
    }
  }
}

TEST(GoToDialog, ANumberOutOfRangeKeepsItOpen) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  // The first element spells out std::pair so that the type can be deduced; the braced one
  // converts to it.
  for (const auto& [command, last] :
       {std::pair(Command::GoToPage, app.View().PageCount()), {Command::GoToPercent, 100}}) {
    const Text tooLarge = Format(u"%d", last + 1);
    Drive(app, command, [&](DialogDriver& dialog) {
      dialog.Type(tooLarge);
      dialog.Ok();
      EXPECT_TRUE(dialog.IsOpen());
      EXPECT_EQ(dialog.SelectedText(), tooLarge);
    });
    EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(u"Недопустимое значение!"));
    EXPECT_EQ(app.View().PageNumber(), 1);
  }
}

TEST(GoToDialog, PercentagesReachEveryPartOfAHugeBook) {
  // Doubling the text takes it past 24 million bytes, so that length * 99 no longer fits in 32
  // bits. That needs a length above about 21.7 million positions, which the assertion below
  // confirms. The arithmetic here is 64-bit for the same reason.
  std::string text = LongText();
  while (text.size() < 24'000'000) text += text;
  TestApp app;
  app.Open(u"a.txt", text);
  const int64_t length = app.GetBook().parser->length;
  ASSERT_GT(length * 99, INT32_MAX);
  for (const auto& [typed, position] :
       {std::pair(u"99", length * 99 / 100), {u"100", length - 4}, {u"", 5}}) {
    Enter(app, Command::GoToPercent, typed);
    EXPECT_TRUE(Shows(app, static_cast<Position>(position))) << position;
  }
}

TEST(FindDialog, GoesFromHitToHit) {
  TestApp app;
  app.Open(u"a.txt", LongText(50) + "Ёжик и ёжик.\n" + LongText(50) + "ЁЖИК\n");
  Book& book = app.GetBook();
  Enter(app, Command::FindNext, u"ёжик");
  std::vector<Position> hits;
  // The search command runs after each hit is recorded, so the third pass already searches past
  // the last hit. Its message is left for the check after the loop.
  for (int hit = 0; hit < 3; ++hit) {
    EXPECT_TRUE(Shows(app, book.lastMatchStart));
    EXPECT_THAT(app.GetWindow().TakeMessages(), IsEmpty());
    hits.push_back(book.lastMatchStart);
    app.Command(Command::FindNext);
  }
  // "Ёжик и " is seven characters, and positions here count characters.
  EXPECT_EQ(hits[1], hits[0] + 7);
  EXPECT_GT(hits[2], hits[1]);
  EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(u"Не найдено!"));
  EXPECT_TRUE(Shows(app, hits[2]));

  // Cleared first, so that the toggle below is sure to turn the option on and the search wraps
  // back to the first hit.
  app.Settings().findFromStart = 0;
  Drive(app, Command::Find, [](DialogDriver& dialog) {
    EXPECT_EQ(dialog.SelectedText(), u"ЁЖИК");
    dialog.Toggle(u"С начала файла");
    dialog.Ok();
  });
  EXPECT_EQ(book.lastMatchStart, hits[0]);
}

TEST(FindDialog, RefusesOneLetterSilentlyAndAsksAgainAfterCancel) {
  TestApp app;
  app.Open(u"a.txt", "one two one");
  Enter(app, Command::Find, u"two");
  Drive(app, Command::Find, [](DialogDriver& dialog) {
    dialog.Type(u" a ");
    dialog.Ok();
    EXPECT_TRUE(dialog.IsOpen());
    dialog.Cancel();
  });
  EXPECT_THAT(app.GetWindow().TakeMessages(), IsEmpty());
  // An earlier search for "two" succeeded, yet after the cancelled dialog the next search asks for
  // a text again.
  Enter(app, Command::FindNext, u"one");
}

TEST(ContentsDialog, ListsIndentedTitlesAndJumpsToOne) {
  const auto section = [](const std::string& title, const std::string& inner = {}) {
    return "<section><title>" + title + "</title><p>" + LongText(40) + "</p>" + inner + "</section>";
  };
  TestApp app;
  app.Open(u"a.fb2",
           R"(<?xml version="1.0"?><FictionBook xmlns="http://www.gribuser.ru/xml/fictionbook/2.0"><body>)" +
               section("<p>One</p>", section("<p>Two</p><p>lines</p>")) + section("<p>Three</p>") +
               "</body></FictionBook>");
  const std::vector<ContentsEntry>& contents = app.GetBook().parser->contents;
  ASSERT_GE(contents.size(), 3U);
  Drive(app, Command::Contents, [&](DialogDriver& dialog) {
    std::vector<Text> rows = dialog.Rows();
    ASSERT_EQ(rows.size(), contents.size());
    // The list may begin with entries other than the three sections, so rows are counted from the
    // end: Three is last and Two is before it.
    const size_t two = rows.size() - 2;
    EXPECT_EQ(Trim(rows[two]), u"Two lines");
    // Both titles start with T, so the column of that letter is the indent; the nested section
    // stands two further in.
    EXPECT_EQ(rows[two].find(u'T'), rows.back().find(u'T') + 2);
    EXPECT_EQ(dialog.SelectedRow(), two) << "the first that begins after the page";

    const Text before = dialog.Labels().front();
    dialog.Press(Key::Down);
    EXPECT_NE(dialog.Labels().front(), before);
    dialog.Press(Key::Enter);
  });
  EXPECT_TRUE(Shows(app, contents.back().position));
}

TEST(ContentsDialog, AChmPageWithoutTitlesGoesToTheContentsPage) {
  const std::string toc = R"(<ul><li><object type="text/sitemap"><param name="Name" value="One">
      <param name="Local" value="one.html"></object></ul>)";
  TestApp app;
  const Text path = app.Open(
      u"a.chm", BuildChm({{"toc.hhc", toc}, {"one.html", "<html><body>The first page.</body></html>"}}));
  ASSERT_TRUE(app.GetShell().OpenBookFile(path, u"\\one.html"));
  // No Drive here: for a page without titles the command opens the book's own contents page
  // instead of a dialog.
  app.Command(Command::Contents);
  EXPECT_EQ(app.GetBook().entryName, u"\\toc.hhc");
}

}  // namespace
}  // namespace folivo
