/*
 * Checks what becomes of an open book when its file is removed, cut short or replaced, or when its
 * storage fails, while text has to be read again. The fixture opens a long book and goes to its
 * end; a jump back to the middle then forces the read. When the user declines to try again, the
 * book stays open until the next refresh, which closes it.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "document/book.h"
#include "resources/ui_text.h"
#include "support/file_faults.h"
#include "support/gui/test_app.h"

namespace folivo {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::IsEmpty;

// Longer than the cache holds, so that its start must be read again.
const std::string kBook = LongText(6000);

struct Change {
  const char* name;
  void (*make)(const fs::path& book);
};

const Change kChanges[] = {
    {"removed", [](const fs::path& book) { fs::remove(book); }},
    {"truncated", [](const fs::path& book) { fs::resize_file(book, 1000); }},
    {"replaced",
     [](const fs::path& book) {
       // The new file holds the same text, so only the file itself differs from the one that was
       // opened.
       std::ofstream(book.string() + ".new") << kBook;
       fs::rename(book.string() + ".new", book);
     }},
};

class BookChanges : public testing::Test {
 protected:
  BookChanges() {
    app.Open(u"book.txt", kBook);
    app.Command(MenuCommand::GoToEnd);
  }

  fs::path Host() const { return app.documents.Host() / "book.txt"; }

  // To the middle of the book, which has to be read again.
  void JumpBack() {
    app.View().SetPageStart(app.GetBook().parser->length / 2);
    app.View().Refresh();
  }

  TestApp app;
};

TEST_F(BookChanges, AChangedBookAsksAndClosesWhenTheUserGivesUp) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.name);
    app.Open(u"book.txt", kBook);
    app.Command(MenuCommand::GoToEnd);
    change.make(Host());
    // The first answer tries the read again, which fails too, and the second gives up, hence the
    // two messages below.
    app.GetWindow().answers = {true, false};
    JumpBack();
    EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(u"Error Read File!", u"Error Read File!"));
    app.View().Refresh();  // the update after the failed one closes the book
    EXPECT_FALSE(app.GetShell().IsBookOpen());
    EXPECT_EQ(app.GetWindow().Title(), kProgramName);
    EXPECT_FALSE(app.IsEnabled(MenuCommand::AddBookmark));
  }
}

TEST_F(BookChanges, ABookOnAStorageThatFailsIsClosedTheSameWay) {
  {
    // The faults last only for the jump, as the object goes at the end of the block.
    const FileFaults faults(1, FileFaults::Onward);
    app.GetWindow().lastAnswer = false;
    JumpBack();
  }
  EXPECT_THAT(app.GetWindow().TakeMessages(), ElementsAre(u"Error Read File!"));
  app.View().Refresh();
  EXPECT_FALSE(app.GetShell().IsBookOpen());
}

TEST_F(BookChanges, AnUntouchedBookIsReadAgainWithoutAQuestion) {
  JumpBack();
  EXPECT_EQ(app.View().PageStart(), app.GetBook().parser->length / 2);
  EXPECT_THAT(app.GetWindow().TakeMessages(), IsEmpty());
  EXPECT_TRUE(app.GetShell().IsBookOpen());
}

}  // namespace
}  // namespace folivo
