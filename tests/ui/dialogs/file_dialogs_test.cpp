/*
 * Takes the file browser, the list of recent books and the deletion of a book through real files
 * below the app's documents folder. The fixture writes those files and opens them through the
 * shell, and the tests then walk the rows of a dialog and compare rows, labels and enabled actions
 * with the state of the shell. Order matters throughout: which book was opened last decides the
 * selected row, the place where the browser starts and the order of the recent list. Questions are
 * answered from a queue in the window, and its messages are collected there too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/book.h"
#include "support/containers/zip_builder.h"
#include "support/gui/dialog_driver.h"
#include "support/gui/test_app.h"
#include "support/printers.h"
#include "ui/file_lists/file_types.h"

namespace folivo {
namespace {

using Command = MenuCommand;
using testing::ElementsAre;

class FileDialogs : public testing::Test {
 protected:
  // Everything goes below books\, which keeps the rows of the browser down to what the test itself
  // has written.
  Text Write(TextView name, std::string_view bytes = "Some text.") {
    return app.documents.Write(u"books\\" + Text(name), bytes);
  }
  // Both members lie in a folder inside the archive, so reaching one takes a step into the archive
  // and another into x.
  Text WriteShelf() {
    return app.documents.Write(u"books\\shelf.zip", BuildZip({{"x/one.txt", "One."}, {"x/two.txt", "Two."}}));
  }
  void Open(const Text& path, TextView entryName = {}) {
    // A fatal failure leaves only this helper, and the test that called it goes on.
    ASSERT_TRUE(app.GetShell().OpenBookFile(path, entryName));
  }

  static std::vector<Text> EnabledActions(DialogDriver& dialog) {
    std::vector<Text> captions;
    for (const MenuItem& item : dialog.Actions()) {
      if (item.enabled) captions.push_back(item.caption);
    }
    return captions;
  }

  TestApp app;
};

TEST_F(FileDialogs, TheBrowserOpensAMemberAndStartsThereNextTime) {
  const Text shelf = WriteShelf();
  Open(Write(u"a.txt"));
  Drive(app, Command::Open, [&](DialogDriver& dialog) {
    // Archives come before other files until the list is sorted by name, further down.
    EXPECT_THAT(dialog.Rows(), ElementsAre(u"..", u"shelf.zip", u"a.txt"));
    EXPECT_EQ(dialog.IconOfRow(1), static_cast<int>(FileIcon::Archive));
    EXPECT_EQ(dialog.SelectedRow(), 2);
    // "Some text." is 10 bytes long.
    EXPECT_TRUE(dialog.Labels().at(1).starts_with(u" 10b, txt, 0.00%, "));
    dialog.ExpectSoundLayout();
    // Row 0 is the way up on each level, so the steps are shelf.zip, then x, then the second
    // member, two.txt.
    for (const int row : {1, 1, 2}) dialog.ActivateRow(row);
    EXPECT_FALSE(dialog.IsOpen());
  });
  EXPECT_EQ(app.GetWindow().Title(), u"two.txt");

  Drive(app, Command::Open, [&](DialogDriver& dialog) {
    EXPECT_EQ(dialog.Labels().at(0), u":\\\\x\\");
    EXPECT_EQ(dialog.SelectedRow(), 2);
    EXPECT_THAT(EnabledActions(dialog), ElementsAre(u"Сортировка", u"Все файлы", u"Свойства", u"Отмена"));
    // The properties open over the browser, so a second Drive works them while the first is still
    // inside its lambda.
    Drive(
        app.GetWindow(), [&] { dialog.ChooseAction(u"Свойства"); },
        [&](DialogDriver& text) {
          EXPECT_TRUE(text.FieldText().starts_with(shelf + u"\\x\\two.txt\r\n4 byte"));
        });
    // The first Escape leaves x, the second leaves the archive, and the browser itself stays open.
    dialog.Press(Key::Escape);
    dialog.Press(Key::Escape);
    EXPECT_EQ(dialog.Labels().at(0), app.documents.Path(u"books\\"));
    dialog.ChooseAction(u"По имени");
    EXPECT_THAT(dialog.Rows(), ElementsAre(u"..", u"a.txt", u"shelf.zip"));
    // Sorting moves shelf.zip from row 1 to row 2, and the selection goes with it.
    EXPECT_EQ(dialog.SelectedRow(), 2);
  });
}

TEST_F(FileDialogs, LookingAroundLeavesTheOpenBookAsItWas) {
  app.documents.Write(u"books\\other.zip", BuildZip({{"1.txt", "1"}, {"2.txt", "2"}, {"3.txt", "3"}}));
  Open(WriteShelf(), u"\\x\\one.txt");
  Drive(app, Command::Open, [&](DialogDriver& dialog) {
    // Up out of x, up out of shelf.zip, then into other.zip, which has three members and the way
    // up. The open book must still have the two entries of its own archive.
    for (const int row : {0, 0, 1}) dialog.ActivateRow(row);
    EXPECT_EQ(dialog.Rows().size(), 4U);
  });
  EXPECT_EQ(app.GetBook().entries.size(), 2U);
}

TEST_F(FileDialogs, ABookThatDoesNotOpenCostsNeitherTheDialogNorTheBookBefore) {
  const Text gone = Write(u"b.txt");
  // Opened before a.txt, so it is the newest book in the recent list, which leaves out the one now
  // open.
  Open(gone);
  Open(Write(u"a.txt", LongText()));
  app.Command(Command::NextPage);
  const int place = app.View().PageStart();
  ASSERT_TRUE(RemoveFile(gone));
  Drive(app, Command::RecentFiles, [&](DialogDriver& dialog) {
    dialog.Ok();
    EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(u"Ошибка открытия файла!"));
    EXPECT_EQ(dialog.Rows().at(0), u"b.txt");
  });
  EXPECT_EQ(app.GetWindow().Title(), u"a.txt");
  EXPECT_EQ(app.View().PageStart(), place);
}

TEST_F(FileDialogs, DeletingAsksFirstAndSparesFullFolders) {
  Write(u"full\\a.txt");
  Open(Write(u"b.txt"));
  const Text path = Write(u"a.txt");
  Open(path);
  // Refuses the next question once. With the queue empty, as at the second command, the deletion
  // goes ahead.
  app.GetWindow().answers = {false};
  app.Command(Command::DeleteBook);
  EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(u"Удалить файл \n\r\"" + path + u"\"?"));
  EXPECT_TRUE(FileExists(path));

  Drive(app, Command::DeleteBook, [&](DialogDriver& dialog) {
    EXPECT_THAT(dialog.Rows(), ElementsAre(u"..", u"full", u"b.txt"));
    EXPECT_THAT(EnabledActions(dialog), ElementsAre(u"Сортировка", u"Все файлы", u"Отмена"));
    dialog.SelectRow(2);
    // Without an open book a row has no properties to show.
    EXPECT_THAT(EnabledActions(dialog), ElementsAre(u"Сортировка", u"Все файлы", u"Удалить", u"Отмена"));
    app.GetWindow().answers = {false};
    dialog.ChooseAction(u"Удалить");
    EXPECT_EQ(dialog.Rows().size(), 3U);
    dialog.ChooseAction(u"Удалить");
    EXPECT_EQ(dialog.SelectedRow(), 1);
    // The selection has moved up to the folder "full", which still holds a file and therefore
    // cannot be removed.
    dialog.ChooseAction(u"Удалить");
    EXPECT_EQ(app.GetWindow().TakeMessages().back(), u"Ошибка удаления!");
    EXPECT_THAT(dialog.Rows(), ElementsAre(u"..", u"full"));
  });
  EXPECT_FALSE(app.GetShell().IsBookOpen());
  Drive(app, Command::RecentFiles, [](DialogDriver& dialog) {
    // Deleting a file does not take its book off the recent list.
    EXPECT_EQ(dialog.Rows().at(0), u"b.txt");
    EXPECT_THAT(EnabledActions(dialog), ElementsAre(u"Удалить", u"Отмена"));
  });
}

TEST_F(FileDialogs, RecentBooksOpenWhereTheyWereLeftAndCanBeForgotten) {
  // Empties the list, so that it holds only the books opened below.
  app.GetShell().recentList.entries = {};
  Open(Write(u"a.txt", LongText()));
  app.Command(Command::NextPage);
  const int place = app.View().PageStart();
  Open(WriteShelf(), u"\\x\\one.txt");
  Open(Write(u"b.txt"));
  Drive(app, Command::RecentFiles, [](DialogDriver& dialog) {
    EXPECT_THAT(dialog.Rows(), ElementsAre(u"one.txt", u"a.txt"));
    EXPECT_EQ(dialog.IconOfRow(0), static_cast<int>(FileIcon::Archive));
    dialog.ExpectSoundLayout();
    dialog.ActivateRow(1);
  });
  EXPECT_EQ(app.View().PageStart(), place);

  Drive(app, Command::RecentFiles, [](DialogDriver& dialog) {
    // Opening a.txt has put b.txt at the top, which leaves one.txt in row 1.
    dialog.SelectRow(1);
    dialog.ChooseAction(u"Удалить");
    EXPECT_THAT(dialog.Rows(), ElementsAre(u"b.txt"));
    dialog.ChooseAction(u"Удалить");
    EXPECT_FALSE(dialog.IsOpen());
  });
  Drive(app, Command::RecentFiles, [](DialogDriver& dialog) {
    // The row is only a placeholder: Ok on it closes the dialog and opens nothing, so a.txt stays
    // the open book.
    EXPECT_THAT(dialog.Rows(), ElementsAre(u"empty"));
    dialog.Ok();
    EXPECT_FALSE(dialog.IsOpen());
  });
  EXPECT_EQ(app.GetWindow().Title(), u"a.txt");
}

}  // namespace
}  // namespace folivo
