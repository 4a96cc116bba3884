/*
 * Drives the file format, file properties and about dialogs, mostly through menu commands on a
 * TestApp, and checks what they show and what they leave behind. Each test builds its own app,
 * opens a book made on the spot, and hands Drive a lambda that works the controls. What is
 * expected of the dialog itself stands inside the lambda, while effects on the settings, the view
 * and the parser are checked once Drive has returned. The tests of layout time move a clock and
 * timers that belong to the app, so their waits do not depend on the speed of the machine.
 */
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/format.h"
#include "base/unicode.h"
#include "document/book.h"
#include "support/file_faults.h"
#include "support/gui/dialog_driver.h"
#include "support/gui/test_app.h"
#include "support/printers.h"
#include "ui/dialogs/file_properties_dialog.h"

namespace folivo {
namespace {

using Command = MenuCommand;

constexpr TextView kFormat = u"Формат файла";

// The description carries a title for the properties dialog to show, and the two titled sections
// give the contents something to list. Each section has LongText(40) after its title.
std::string Fb2Book() {
  std::string book = R"(<?xml version="1.0" encoding="utf-8"?>
      <FictionBook xmlns="http://www.gribuser.ru/xml/fictionbook/2.0"><description><title-info>
      <book-title>Повесть</book-title></title-info></description><body>)";
  for (const char* title : {"Глава первая, в которой всё только начинается", "Глава вторая"}) {
    book += std::string("<section><title><p>") + title + "</p></title><p>" + LongText(40) + "</p></section>";
  }
  return book + "</body></FictionBook>";
}

TEST(FileFormatDialog, ReopensTheBookOnlyWhenItIsToBeReadDifferently) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  app.Command(Command::NextPage);
  const int place = app.View().PageStart();
  // Copied before the dialog opens, so that comparing whole records shows the default code page to
  // be the one setting that Ok changed.
  SettingsRecord expected = app.Settings();
  Drive(app, Command::FileFormat, [](DialogDriver& dialog) {
    dialog.Choose(u"Страница по умолчанию", u"Russian OEM (866)");
    dialog.Ok();
  });
  expected.defaultCodePage = 866;
  EXPECT_TRUE(app.Settings() == expected);
  // The reader was on the second page, and staying there tells that the book was not opened again.
  // In the second half the start falls back to 0, because the code page and option of the open
  // book itself have changed.
  EXPECT_EQ(app.View().PageStart(), place);

  Drive(app, Command::FileFormat, [](DialogDriver& dialog) {
    dialog.Toggle(u"Без переносов");
    dialog.Choose(u"Кодовая страница", u"ANSI Greek (1253)");
    dialog.Ok();
  });
  EXPECT_EQ(app.View().PageStart(), 0);
  EXPECT_EQ(app.GetBook().parser->codePage, 1253);
  EXPECT_EQ(app.GetBook().parser->format, FormatCode::Of(BookFormat::PlainText, 2));
  EXPECT_EQ(*app.Settings().RememberedFormat(BookFormat::PlainText), app.GetBook().parser->format);
}

TEST(FileFormatDialog, AnotherFormatShowsItsRememberedOptions) {
  TestApp app;
  app.Open(u"a.txt", LongText());
  *app.Settings().RememberedFormat(BookFormat::Html) = FormatCode::Of(BookFormat::Html, 7);
  Drive(app, Command::FileFormat, [](DialogDriver& dialog) {
    EXPECT_FALSE(dialog.IsChecked(u"Детектирование абзацев"));
    dialog.Choose(kFormat, u"HTML");
    EXPECT_TRUE(dialog.IsChecked(u"Детектирование абзацев"));
    // The index picks among controls with the same caption, counting from zero, so this is the
    // second "n/a" box.
    EXPECT_FALSE(dialog.IsEnabled({u"n/a", 1}));
    dialog.Ok();
  });
  // The remembered options were 7, but Ok leaves 1 for this book, so the other bits do not pass
  // through the dialog.
  EXPECT_EQ(app.GetBook().parser->format, FormatCode::Of(BookFormat::Html, 1));
}

TEST(FilePropertiesDialog, SwitchesBetweenInformationAndDescription) {
  TestApp app({.colourDepth = 16});
  app.Open(u"a.fb2", Fb2Book());
  Drive(app, Command::FileProperties, [](DialogDriver& dialog) {
    const Text information = dialog.FieldText();
    EXPECT_TRUE(Contains(information, u"a.fb2"));
    EXPECT_TRUE(information.ends_with(u"\r\n16/16 bit screen")) << ToUtf8(information);
    // Here Ok turns to the description instead of closing, and Enter turns back to the same
    // information text.
    dialog.Ok();
    EXPECT_TRUE(Contains(dialog.FieldText(), u": Повесть\r\n")) << ToUtf8(dialog.FieldText());
    dialog.Press(Key::Enter);
    EXPECT_EQ(dialog.FieldText(), information);
  });

  app.Open(u"a.txt", "Text.");
  Drive(app, Command::FileProperties, [](DialogDriver& dialog) {
    dialog.Ok();
    // Plain text has no description, and the second page says so instead of staying blank.
    EXPECT_EQ(dialog.FieldText(), u"empty");
  });
  // Opened directly with a text of the caller's, the dialog has no second page, so the same Ok
  // closes it.
  Drive(
      app.GetWindow(), [&] { CmdFileProperties(app.GetShell(), u"given"); },
      [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.FieldText(), u"given\r\n16/16 bit screen");
        dialog.Ok();
        EXPECT_FALSE(dialog.IsOpen());
      });
}

// A book longer than the reader keeps of its file, so that paging on reads the file again; that read
// fails once, and the reader waits before it opens the file anew.
TEST(FilePropertiesDialog, GivesTheTimeThatTheLastPageTookToLayOut) {
  TestApp app;
  app.Open(u"a.txt", LongText(4000));
  Tick waited = 0;
  // Pages on until the planted fault has been met. Every turn overwrites waited, so it ends with
  // the time of the turn whose read failed. The book must be long enough to need such a read, or
  // the loop would have no end.
  for (FileFaults faults(1); !faults.Failed();) {
    const Tick before = app.clock.Now();
    app.Command(Command::NextPage);
    waited = app.clock.Now() - before;
  }
  ASSERT_GT(waited, 0U);
  Drive(app, Command::FileProperties, [&](DialogDriver& dialog) {
    EXPECT_TRUE(Contains(dialog.FieldText(), Format(u"\r\ncalc %d ms/", waited)))
        << ToUtf8(dialog.FieldText());
  });
}

// A page laid out ahead, by the prefetch or by autoscroll, leaves the time alone; a prefetched page
// gives its own once it is shown.
TEST(FilePropertiesDialog, APageLaidOutAheadLeavesTheTimeToThePageShown) {
  TestApp app;
  app.Open(u"a.txt", LongText(4000));
  // A reference, so that each later look at layoutMillis sees the current value.
  const Book& book = app.GetBook();
  // The read that this page needs fails once, and the reader waits.
  const auto turnSlowly = [&] {
    for (FileFaults faults(1); !faults.Failed();) app.Command(Command::NextPage);
    return book.layoutMillis;
  };
  Tick slow = turnSlowly();
  ASSERT_GT(slow, 0U);
  app.Wait(2500);  // the next page is prefetched, in no time on this clock
  EXPECT_EQ(book.layoutMillis, slow);
  app.Command(Command::NextPage);
  // Zero is the prefetched page's own time, taken over only now that the page is shown.
  EXPECT_EQ(book.layoutMillis, 0U);

  slow = turnSlowly();
  app.Settings().autoscrollPeriod = 1;
  app.Command(Command::Autoscroll);
  ASSERT_TRUE(app.View().IsAutoscrolling());
  // The timers are moved by hand, 50 steps of 10, and yielding after each gives other threads a
  // chance to run in between.
  for (int step = 0; step < 50; ++step) {
    app.timers.Advance(10);
    std::this_thread::yield();
  }
  EXPECT_EQ(book.layoutMillis, slow);
}

TEST(AboutDialog, GivesTheVersionAndHasTwoPages) {
  TestApp app;
  Drive(app, Command::About, [](DialogDriver& dialog) {
    EXPECT_THAT(ToUtf8(dialog.Labels().at(0)), testing::ContainsRegex("Folivo2.*[0-9]+\\.[0-9]+"));
    const Text firstPage = dialog.FieldText();
    dialog.Ok();
    EXPECT_NE(dialog.FieldText(), firstPage);
    EXPECT_EQ(dialog.SoftKeyCaption(SoftKey::Left), u"Автор");
    dialog.Ok();
    EXPECT_EQ(dialog.FieldText(), firstPage);
  });
}

TEST(BookDialogs, FitBothScreensInBothEditions) {
  for (const PlatformKind kind : {PlatformKind::PocketPc, PlatformKind::Smartphone}) {
    TestApp app({.kind = kind});
    app.Open(u"a.fb2", Fb2Book());
    // Bookmarks are added first, because with none to list there would be no bookmark dialogs to
    // measure.
    for (const Command command : {Command::AddBookmark, Command::AddGlobalBookmark}) {
      Drive(app, command, [](DialogDriver& dialog) { dialog.Ok(); });
    }
    for (const Command command :
         {Command::FileFormat, Command::FileProperties, Command::About, Command::GoToPage, Command::Find,
          Command::Contents, Command::AddBookmark, Command::OpenBookmarks, Command::OpenGlobalBookmarks}) {
      Drive(app, command, [](DialogDriver& dialog) { dialog.ExpectSoundLayout(); });
    }
  }
}

}  // namespace
}  // namespace folivo
