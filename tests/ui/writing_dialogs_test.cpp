/*
 * Runs the dialogs that write files: saving as text, viewing and editing the source, and keeping
 * quotes. Each test opens a book from a temporary documents folder, drives a dialog by script, and
 * then compares the bytes on disk and the messages the window has shown. For the editor the book
 * must afterwards be open again at the same page, in the same encoding. The dialog shows only a
 * part of the source, with some characters escaped, so the tests work out the expected file from
 * the whole text.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "document/book.h"
#include "document/writing/escaped_text.h"
#include "platform/code_page.h"
#include "support/containers/zip_builder.h"
#include "support/gui/dialog_driver.h"
#include "support/gui/test_app.h"

namespace folivo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

TEST(WritingDialogs, SaveAsTxtPassesItsChoicesOn) {
  TestApp app;
  app.Open(u"a.txt", "Жук");
  Drive(app, MenuCommand::SaveTxt, [](DialogDriver& dialog) {
    dialog.ExpectSoundLayout();
    dialog.Toggle(u"Добавить к \"collect.txt\"");
    dialog.Choose(u"Кодовая страница", u"1251");
    dialog.Ok();
  });
  // The chosen code page goes into the file's name as well as its bytes: the three letters of the
  // word are C6 F3 EA in 1251.
  EXPECT_EQ(app.documents.Read(u"Folivo2\\collect_1251.txt"), "\r\n \xC6\xF3\xEA");
  EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(u"File converted!"));
}

TEST(WritingDialogs, SourceViewStaysOpenOnOkAndShowsALongSourceCut) {
  TestApp app;
  app.Open(u"a.html", "<html><p>one <b>two</b>\nthree</p> </html>");
  Drive(app, MenuCommand::ViewSource, [](DialogDriver& dialog) {
    dialog.ExpectSoundLayout();
    // Ok does not close this dialog, so the script can still read the field after it.
    dialog.Ok();
    // The name is qualified because the plain one means the gmock matcher here. The bare line feed
    // of the file appears as a carriage return and a line feed.
    EXPECT_TRUE(folivo::Contains(dialog.FieldText(), u"<b>two</b>\r\nthree"));
  });

  app.Open(u"b.html", "<html><p>one</p><!--" + std::string(5000, 'x') + "--><p>two</p></html>");
  Drive(app, MenuCommand::ViewSource, [](DialogDriver& dialog) {
    // The field takes 4095 characters. The markup before the run of x is 20 characters long, which
    // leaves room for 4075 of them.
    EXPECT_EQ(dialog.FieldText(), u"<html><p>one</p><!--" + Text(4095 - 20, u'x'));
  });
}

TEST(WritingDialogs, TheEditorCountsRefusesBadEscapesAndKeepsEveryOtherByte) {
  TestApp app;
  app.Open(u"a.txt", "one\u00A0two\r\n\tthree 😀");
  Drive(app, MenuCommand::EditSource, [](DialogDriver& dialog) {
    dialog.ExpectSoundLayout();
    const Text shown = dialog.FieldText();
    // The counts are in UTF-16 units: the emoji takes two, and the line end and the tab count as 2
    // and 1 although they are shown as escapes.
    EXPECT_THAT(dialog.Labels(), ElementsAre(u"UTF-8", u"18/18"));
    // A backslash at the end starts an escape that never finishes. Ok must refuse it and leave the
    // dialog open, as the next steps type into it again.
    dialog.Type(u"a\\");
    dialog.Ok();
    EXPECT_THAT(dialog.Labels(), Contains(u"error char"));
    dialog.Type(shown);
    // The action adds an escaped line end, which counts as two characters, so 18 becomes 20 and
    // the star marks the change.
    dialog.ChooseAction(u"\\r\\n");
    EXPECT_THAT(dialog.Labels(), Contains(u"* 18/20"));
    dialog.Ok();
  });
  EXPECT_EQ(app.documents.Read(u"a.txt"), "one\u00A0two\r\n\tthree 😀\r\n");
  EXPECT_EQ(app.GetBook().parser->length, 22);
}

// A word corrected on the page shown changes only its bytes, and the program's name in an FB2
// book's description; the book opens again at the same page.
TEST(WritingDialogs, AnEditChangesOnlyItsBytesAndTheBookReopensAtThePlace) {
  // The line numbers make every line different, so the piece of source that the dialog shows can
  // be found at one place only.
  const auto lines = [](TextView before, TextView after) {
    Text text;
    for (int line = 1; line <= 80; ++line)
      text.append(before).append(Format(u"%d ашипка", line)).append(after);
    return text;
  };
  const struct {
    TextView name;
    BookFormat format;
    Text head, body, tail;
  } formats[] = {
      {u"a.txt", BookFormat::PlainText, u"", lines(u"", u"\r\n"), u""},
      {u"a.htm", BookFormat::Html, u"<html><head><meta charset=\"%s\"></head><body>\n",
       lines(u"<p>", u"</p>\n"), u"</body></html>"},
      {u"a.fb2", BookFormat::Fb2,
       u"<?xml version=\"1.0\" encoding=\"%s\"?><FictionBook "
       u"xmlns=\"http://www.gribuser.ru/xml/fictionbook/2.0\"><description><document-info>"
       u"<program-used>vi</program-used></document-info></description><body>\n",
       lines(u"<p>", u"</p>\n"), u"</body></FictionBook>"},
  };
  const struct {
    int codePage;
    TextView charset;
    TextView label;
  } encodings[] = {{1251, u"windows-1251", u"1251"},
                   {kCodePageUtf8, u"utf-8", u"UTF-8"},
                   {kCodePageUtf16Le, u"utf-16", u"UCS-2 LE"},
                   {kCodePageUtf16Be, u"utf-16", u"UCS-2 BE"}};
  for (const auto& format : formats) {
    for (const auto& encoding : encodings) {
      const std::string trace = ToUtf8(format.name) + " in " + ToUtf8(encoding.label);
      const bool utf16 = encoding.codePage == kCodePageUtf16Le || encoding.codePage == kCodePageUtf16Be;
      // Only the UTF-16 files begin with a byte order mark. Just the head goes through Format, as
      // it alone holds the %s for the charset.
      const Text before =
          Text(utf16 ? u"\uFEFF" : u"") + Format(format.head, encoding.charset) + format.body + format.tail;
      TestApp app;
      app.Resize({240, 320});
      app.Open(format.name, EncodeText(before, encoding.codePage));
      ASSERT_EQ(app.GetBook().parser->format.Kind(), format.format) << trace;
      // Three pages on, the piece being edited lies in the middle of the file, with text both
      // before and after it that must stay as it was.
      for (int page = 0; page < 3; ++page) app.Command(MenuCommand::NextPage);
      const int place = app.View().PageStart();
      ASSERT_GT(place, 0) << trace;

      Text source, corrected;
      Drive(app, MenuCommand::EditSource, [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Labels().front(), encoding.label) << trace;
        // The field holds escaped text, so it is turned back before the word is looked for and
        // escaped again before it is typed.
        source = Unescaped(dialog.FieldText()).value();
        const size_t typo = source.find(u"ашипка");
        // Six letters give way to eight, so the text behind the correction moves and cannot be
        // right by being left alone.
        corrected = Text(source).replace(typo, 6, u"ошибочка");
        dialog.Type(Escaped(corrected));
        dialog.Ok();
      });
      const size_t at = before.find(source);
      ASSERT_NE(at, Text::npos) << trace;
      Text after = Text(before).replace(at, source.size(), corrected);
      // Saving an FB2 book also adds the program to the list of programs used. That is ahead of
      // the body, so the whole body moves in the file while the page must stay.
      if (format.format == BookFormat::Fb2)
        after = ReplaceAll(after, u"vi</program-used>", u"vi, Folivo2</program-used>");

      EXPECT_TRUE(app.documents.Read(format.name) == AsChars(EncodeText(after, encoding.codePage))) << trace;
      EXPECT_THAT(app.GetWindow().TakeMessages(), IsEmpty()) << trace;
      ASSERT_TRUE(app.GetBook().isOpen) << trace;
      EXPECT_EQ(app.GetBook().parser->codePage, encoding.codePage) << trace;
      EXPECT_EQ(app.View().PageStart(), place) << trace;
    }
  }
}

// A member is not written back into its archive but to a file of its name beside it. From then on
// that file is the open book, at the same place.
TEST(WritingDialogs, AnEditedMemberReplacesAFileOnlyWhenAllowedAndOpensAtThePlace) {
  TestApp app;
  app.Resize({240, 320});
  app.documents.Write(u"a.txt", "the user's own");
  app.Open(u"a.zip", BuildZip({{"a.txt", LongText()}}));
  app.Command(MenuCommand::NextPage);
  const int place = app.View().PageStart();

  // The answers to the questions about replacing the file, in order: the first edit is refused and
  // the second allowed.
  app.GetWindow().answers = {false, true};
  const auto append = [](DialogDriver& dialog) {
    dialog.Type(dialog.FieldText() + u"!");
    dialog.Ok();
  };
  // After the refusal the user's file is untouched and the archive is still open, so the same edit
  // can be tried again.
  Drive(app, MenuCommand::EditSource, append);
  EXPECT_EQ(app.documents.Read(u"a.txt"), "the user's own");
  Drive(app, MenuCommand::EditSource, append);
  EXPECT_EQ(app.documents.Read(u"a.txt").size(), LongText().size() + 1);
  EXPECT_EQ(app.GetBook().path, app.documents.Path(u"a.txt"));
  EXPECT_EQ(app.View().PageStart(), place);
}

TEST(WritingDialogs, AFailedEditIsReported) {
  TestApp app;
  app.Open(u"a.txt", "one two");
  Drive(app, MenuCommand::EditSource, [](DialogDriver& dialog) {
    // The code page of this file has no such character. The edit must fail as a whole, without
    // writing the part that could be encoded.
    dialog.Type(u"one 中");
    dialog.Ok();
  });
  EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(u"Ошибка редактирования!"));
  EXPECT_EQ(app.documents.Read(u"a.txt"), "one two");
}

TEST(WritingDialogs, QuotesGoToTheChosenFileWithOrWithoutTheirHeading) {
  TestApp app;
  app.Open(u"a.txt", "one two");
  // This action opens the second dialog while the first is still running, which is why the two
  // scripts are handed over together and run in turn.
  const auto editText = [](DialogDriver& quote) {
    quote.Type(u"edited");
    quote.ChooseAction(u"Дополнительно");
  };
  const auto chooseFile = [](DialogDriver& file) {
    file.ExpectSoundLayout();
    file.Type(u"mine");
    file.Toggle(u"Без шапки");
    file.Ok();
  };
  DriveInTurn(app.GetWindow(), [&] { app.Command(MenuCommand::Quote); }, {editText, chooseFile});
  // The typed name gets the code page and the extension added, and without the heading the file
  // holds the quote alone.
  EXPECT_EQ(app.documents.Read(u"Folivo2\\mine.1251.txt"), "edited");

  app.Action(ActionCode::QuickQuote);
  // The quick quote asks nothing and goes to the default file with its heading, which ends with
  // the name of the book; a blank gap and the text follow.
  EXPECT_THAT(app.documents.Read(u"Folivo2\\$folivo_memo.1251.txt"), EndsWith("a.txt/\r\n\r\n\r\n one two"));
  EXPECT_THAT(app.GetWindow().TakeMessages(), IsEmpty());
}

}  // namespace
}  // namespace folivo
