/*
 * Lets the user edit the book's selected text in a dialog that serves both bookmarks and quotes,
 * set apart by a Purpose. Saving puts the edited text back into the book and records how to save
 * it; the callers read both after Run. The bookmark commands also add the bookmark and, if the
 * settings ask for it, a marker.
 */
#include "ui/dialogs/bookmark_text_dialog.h"

#include "document/book.h"
#include "ui/dialog.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

struct Purpose {
  TextView title;
  TextView label;
  int maxLength;
  bool offersQuoteActions;
};
constexpr Purpose kBookmark{UiText::Bookmarks, UiText::BookmarkTextLabel, 125, false};
constexpr Purpose kQuote{UiText::Quote, UiText::QuoteTextLabel, 8192, true};

// With a limit of 125, a text of 200 units keeps its first 123 before the ellipsis, while one of
// exactly 125 stays whole. The limit must be at least 2, as the unsigned subtraction would wrap
// below that.
Text CutToFit(const Text& text, size_t maxLength) {
  return text.size() > maxLength ? text.substr(0, maxLength - 2) + kEllipsis : text;
}

// Edits Book::selectedText.
class BookmarkTextDialog : public Dialog {
 public:
  BookmarkTextDialog(Shell& shell, const Purpose& purpose)
      : Dialog(shell, purpose.title, {.okText = UiText::Save}), purpose_(purpose) {}

  QuoteChoice choice = QuoteChoice::Save;

 private:
  void Layout() override {
    Row(Label(purpose_.label));
    Row(field_);
  }

  DialogActions Actions() override {
    if (!purpose_.offersQuoteActions) return {};
    return {{Text(UiText::SaveWithoutHeading), [this] { Save(QuoteChoice::SaveWithoutHeading); }},
            {Text(UiText::Extras), [this] { Save(QuoteChoice::ChooseFile); }}};
  }

  void OnOk() override { Save(QuoteChoice::Save); }

  void Save(QuoteChoice how) {
    // An empty text saves nothing and leaves the dialog open.
    if (field_.GetText().empty()) return;
    shell.currentBook.selectedText = field_.GetText().substr(0, purpose_.maxLength);
    choice = how;
    Accept();
  }

  // Must be declared before field_, whose initialiser reads it.
  const Purpose& purpose_;
  TextAreaControl& field_ = TextArea(CutToFit(shell.currentBook.selectedText, purpose_.maxLength),
                                     {.maxLength = purpose_.maxLength});
};

enum class Scope { ThisBook, Global };

void AddBookmark(Shell& shell, Scope scope) {
  ReaderView& view = shell.readerView;
  Book& book = shell.currentBook;
  view.StopAutoscroll();
  if (!book.isOpen) return;

  // Kept from before the copying and the dialog, for the marker added at the end.
  const PositionRange range = view.GetMarkerRange();
  view.CopySelectedText(false, scope == Scope::Global);
  if (BookmarkTextDialog(shell, kBookmark).Run()) {
    if (scope == Scope::Global) {
      book.AddGlobalBookmark(book.selectedText, view.PageStart());
    } else {
      book.parser->AddBookmark(book.selectedText, view.PageStart());
    }
    // The marker adds to what is highlighted already, as a marker over markers would take that away.
    BookMarks& marks = book.parser->marks;
    // A negative start or end means there is no range to mark; the bookmark is added all the same.
    if (range.start >= 0 && range.end >= 0 && shell.settings.listFlags.Get(ListFlags::bookmarkSetsMarker) &&
        !marks.TouchesMarker(range.start, range.end)) {
      marks.AddMark(range.start, range.end, MarkKind::Marker);
    }
  }
  view.RequestRelayout();
  view.Refresh();
}

}  // namespace

std::optional<QuoteChoice> EditQuoteText(Shell& shell) {
  // Named, not temporary, because the choice is read after Run has returned.
  BookmarkTextDialog dialog(shell, kQuote);
  return dialog.Run() ? std::optional(dialog.choice) : std::nullopt;
}

void CmdAddBookmark(Shell& shell) { AddBookmark(shell, Scope::ThisBook); }

void CmdAddGlobalBookmark(Shell& shell) { AddBookmark(shell, Scope::Global); }

}  // namespace folivo
