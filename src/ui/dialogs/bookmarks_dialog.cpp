/*
 * Shows the bookmarks of the open book, or the global ones, in a list and goes to the one chosen.
 * BookmarkListDialog holds the list, the full text and deletion, and reaches the entries by row
 * number through virtual methods that the two derived dialogs implement. Deletion changes the book
 * at once, so cancelling the dialog does not bring an entry back. Choose returns a row of the list
 * as it stands after such deletions, and the commands look it up there.
 */
#include "ui/dialogs/bookmarks_dialog.h"

#include "base/format.h"
#include "document/book.h"
#include "state/reading_place.h"
#include "ui/dialog.h"
#include "ui/dialogs/place_texts.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

Text RowText(TextView title) {
  constexpr size_t kMaxLength = 128;
  Text text(title.substr(0, kMaxLength));
  // Line breaks survive this step and are left to OneLine. The cut to 128 units comes first, so a
  // row may end up shorter than that.
  std::erase_if(text, [](char16_t c) { return c < u' ' && c != u'\n'; });
  return OneLine(text);
}

Text TimeText(const StoredTime& time) {
  // Years above 100 are folded into 1 to 100: 2024 gives 1923 % 100 + 1 = 24.
  const int year = time.year <= 100 ? time.year : (time.year - 101) % 100 + 1;
  return Format(u"%02d/%02d/%02d %02d:%02d", time.day, time.month, year, time.hour, time.minute);
}

// A list of bookmarks over the whole text and the details of the selected one.
class BookmarkListDialog : public Dialog {
 public:
  // Nothing when the user chooses none.
  [[nodiscard]] std::optional<int> Choose() {
    return Run() ? std::optional(list_.Selection()) : std::nullopt;
  }

 protected:
  BookmarkListDialog(Shell& shell, TextView title) : Dialog(shell, title, {.okText = UiText::Ok}) {}

  [[nodiscard]] virtual int Count() const = 0;
  [[nodiscard]] virtual TextView TextOf(int row) const = 0;
  virtual void ShowDetails(int row) = 0;
  virtual void Remove(int row) = 0;

  void Layout() override {
    Row(list_);
    Row(text_);
    Row(info);
    // Set before the first Refresh, so that a selection reported while the rows are being filled
    // already finds its handler.
    list_.onSelect = [this](int row) {
      text_.SetText(TextOf(row));
      ShowDetails(row);
    };
    // Refresh calls Count and TextOf, which are pure virtual here. That works because Layout is
    // called from Run, when the derived dialog is complete, and not from a constructor.
    Refresh(0);
  }

  Book& book = shell.currentBook;
  LabelControl& info = InfoLine();

 private:
  DialogActions Actions() override {
    return {{Text(UiText::Delete), [this] { DeleteSelected(); }}};
  }

  void Refresh(int selection) {
    list_.SetRows(
        Count(), [this](int row) { return ListRow{RowText(TextOf(row))}; }, selection);
  }

  void DeleteSelected() {
    const int row = list_.Selection();
    Remove(row);
    // The same row number now stands for the entry that followed the deleted one.
    Refresh(row);
    // With no entry left to choose, the dialog ends as cancelled and Choose returns nothing.
    if (Count() == 0) Cancel();
  }

  ListControl& list_ = List();
  TextAreaControl& text_ = TextArea({}, {.readOnly = true});
};

class BookmarksDialog : public BookmarkListDialog {
 public:
  explicit BookmarksDialog(Shell& shell) : BookmarkListDialog(shell, UiText::Bookmarks) {}

 private:
  // Fetched anew at each use, since a span kept across Remove could point at entries that have
  // moved.
  [[nodiscard]] std::span<const Bookmark> All() const { return book.parser->marks.Bookmarks(); }

  int Count() const override { return static_cast<int>(All().size()); }
  TextView TextOf(int row) const override { return All()[row].title; }
  void Remove(int row) override { book.parser->RemoveBookmark(row); }

  void ShowDetails(int row) override {
    const Bookmark& bookmark = All()[row];
    info.SetText(PlaceText(u"%d/%d, %1.2f%%, ", bookmark.position, book.parser->length, settings.pageShift) +
                 TimeText(bookmark.created));
  }
};

class GlobalBookmarksDialog : public BookmarkListDialog {
 public:
  explicit GlobalBookmarksDialog(Shell& shell) : BookmarkListDialog(shell, UiText::GlobalBookmarks) {}

 private:
  [[nodiscard]] std::span<const GlobalBookmark> All() const { return book.globalBookmarks.All(); }

  void Layout() override {
    Row(path_);
    // The base layout has to follow, as it sets the selection handler and fills the list.
    BookmarkListDialog::Layout();
  }

  int Count() const override { return static_cast<int>(All().size()); }
  TextView TextOf(int row) const override { return All()[row].text; }
  void Remove(int row) override { book.RemoveGlobalBookmark(row); }

  void ShowDetails(int row) override {
    const GlobalBookmark& bookmark = All()[row];
    path_.SetText(Format(u"%s/%s", bookmark.path, bookmark.innerName));
    info.SetText(Format(u"page %d, %s ", NumberedPage(bookmark.position, settings.pageShift),
                        TimeText(bookmark.created)));
  }

  LabelControl& path_ = PathLine();
};

void OpenAt(Shell& shell, const GlobalBookmark& bookmark) {
  // Read before the attempt to open the other file, which may change the answer.
  const bool wasOpen = shell.IsBookOpen();
  if (shell.OpenBookFile(bookmark.path, bookmark.innerName, OpenAs{bookmark.codePage, bookmark.format})) {
    // The file may be shorter than when the bookmark was made; a position at or past its end goes
    // to the start.
    shell.readerView.GoToPosition(bookmark.position < shell.currentBook.parser->length ? bookmark.position
                                                                                       : 0);
  } else if (wasOpen) {
    // The attempt failed, so the book that was open before is brought back. Without one there is
    // nothing to restore.
    shell.ReopenCurrentBook();
  }
}

}  // namespace

void CmdBookmarks(Shell& shell) {
  shell.readerView.StopAutoscroll();
  // These bookmarks belong to the parser of the open book, so there must be one. The global list
  // needs no open book.
  if (!shell.IsBookOpen()) return;
  const BookMarks& marks = shell.currentBook.parser->marks;
  if (marks.Bookmarks().empty()) {
    shell.ShowMessage(UiText::NoBookmarks);
  } else if (const auto row = BookmarksDialog(shell).Choose()) {
    // `marks` refers to the live list, so the row fits it even after deletions in the dialog.
    shell.readerView.GoToPosition(marks.Bookmarks()[*row].position);
  } else {
    shell.readerView.RequestRepaint();  // the progress line has ticks for bookmarks that may be gone
  }
}

void CmdGlobalBookmarks(Shell& shell) {
  shell.readerView.StopAutoscroll();
  const GlobalBookmarks& bookmarks = shell.currentBook.globalBookmarks;
  if (bookmarks.All().empty()) return;
  if (const auto row = GlobalBookmarksDialog(shell).Choose()) OpenAt(shell, bookmarks.All()[*row]);
}

}  // namespace folivo
