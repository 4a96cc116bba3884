#include <gmock/gmock.h>

#include "document/book.h"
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
  EXPECT_EQ(app.documents.Read(u"Folivo2\\collect_1251.txt"), "\r\n \xC6\xF3\xEA");
  EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(u"File converted!"));
}

TEST(WritingDialogs, SourceViewStaysOpenOnOk) {
  TestApp app;
  app.Open(u"a.html", "<html><p>one <b>two</b>\nthree</p> </html>");
  Drive(app, MenuCommand::ViewSource, [](DialogDriver& dialog) {
    dialog.ExpectSoundLayout();
    dialog.Ok();
    EXPECT_TRUE(folivo::Contains(dialog.FieldText(), u"<b>two</b>\r\nthree"));
  });
}

TEST(WritingDialogs, TheEditorCountsRefusesBadEscapesAndKeepsEveryOtherByte) {
  TestApp app;
  app.Open(u"a.txt", "one\u00A0two\r\n\tthree 😀");
  Drive(app, MenuCommand::EditSource, [](DialogDriver& dialog) {
    dialog.ExpectSoundLayout();
    const Text shown = dialog.FieldText();
    EXPECT_THAT(dialog.Labels(), ElementsAre(u"UTF-8", u"18/18"));
    dialog.Type(u"a\\");
    dialog.Ok();
    EXPECT_THAT(dialog.Labels(), Contains(u"error char"));
    dialog.Type(shown);
    dialog.ChooseAction(u"\\r\\n");
    EXPECT_THAT(dialog.Labels(), Contains(u"* 18/20"));
    dialog.Ok();
  });
  EXPECT_EQ(app.documents.Read(u"a.txt"), "one\u00A0two\r\n\tthree 😀\r\n");
  EXPECT_EQ(app.GetBook().parser->length, 22);
}

TEST(WritingDialogs, AnEditedMemberReplacesAFileOnlyWhenAllowedAndOpensAtThePlace) {
  TestApp app;
  app.Resize({240, 320});
  app.documents.Write(u"a.txt", "the user's own");
  app.Open(u"a.zip", BuildZip({{"a.txt", LongText()}}));
  app.Command(MenuCommand::NextPage);
  const int place = app.View().PageStart();

  app.GetWindow().answers = {false, true};
  const auto append = [](DialogDriver& dialog) {
    dialog.Type(dialog.FieldText() + u"!");
    dialog.Ok();
  };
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
    dialog.Type(u"one 中");
    dialog.Ok();
  });
  EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(u"Ошибка редактирования!"));
  EXPECT_EQ(app.documents.Read(u"a.txt"), "one two");
}

TEST(WritingDialogs, QuotesGoToTheChosenFileWithOrWithoutTheirHeading) {
  TestApp app;
  app.Open(u"a.txt", "one two");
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
  EXPECT_EQ(app.documents.Read(u"Folivo2\\mine.1251.txt"), "edited");

  app.Action(ActionCode::QuickQuote);
  EXPECT_THAT(app.documents.Read(u"Folivo2\\$folivo_memo.1251.txt"), EndsWith("a.txt/\r\n\r\n\r\n one two"));
  EXPECT_THAT(app.GetWindow().TakeMessages(), IsEmpty());
}

}  // namespace
}  // namespace folivo
