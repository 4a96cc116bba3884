/*
 * Lets the user edit the source of the selection in escaped form, saves the book with the change
 * and opens the result. CmdEditSource checks that editing is possible and reports a failure;
 * EditSelection does the work in between: find the range, extract it, run the dialog, ask about
 * replacing a file, save and reopen. The dialog hands back unescaped text in edited, which stays
 * empty if nothing changed. Dialogs and messages run in the middle of this, so whether the book is
 * still open is tested after them.
 */
#include "ui/dialogs/text_edit_dialog.h"

#include "base/format.h"
#include "document/book.h"
#include "document/selection_text.h"
#include "document/writing/escaped_text.h"
#include "document/writing/source_edit.h"
#include "state/code_page_choices.h"
#include "state/edit_patterns.h"
#include "ui/dialog.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

// A larger selection is refused as an error, not cut, since a part of it could not stand for the
// whole when saved.
constexpr int kMaxEditedSourceBytes = 2048;
constexpr int kMaxEditedLength = 4097;

class TextEditDialog final : public Dialog {
 public:
  // The initial length is counted without the escapes, as ShowCount counts the new one.
  TextEditDialog(Shell& shell, TextView escaped, int capacity)
      : Dialog(shell, UiText::EditText, {.okText = UiText::Save, .monospace = true}),
        initial_(escaped),
        initialLength_(Unescaped(escaped).value_or(Text()).size()),
        text_(TextArea(escaped, {.maxLength = capacity})) {}

  // False for text that the control would alter by merely holding it.
  [[nodiscard]] bool HoldsTextExactly() const { return text_.GetText() == initial_; }

  // The new text, unescaped, once a changed one has been saved.
  std::optional<Text> edited;

 private:
  void Layout() override {
    const int codePage = shell.currentBook.parser->codePage;
    Row(Label(ShortCodePageName(codePage, u"%d"), TextAlignment::Centre), counter_);
    Row(text_);
    counter_.SetText(Format(u"%d/%d", initialLength_, initialLength_));
    text_.onChange = [this] { ShowCount(); };
  }

  void ShowCount() {
    const Text escaped = text_.GetText();
    const auto text = Unescaped(escaped);
    // The old length comes first: 120 units cut to 118 show "* 120/118". The star marks a change,
    // and an escape that cannot be read shows "error char".
    counter_.SetText(
        text ? Format(u"%c %d/%d", escaped == initial_ ? u' ' : u'*', initialLength_, text->size())
             : u"error char");
  }

  DialogActions Actions() override {
    DialogAction patterns{Text(UiText::Patterns)};
    for (const Text& pattern : LoadEditPatterns(shell.currentBook.dataFolder)) {
      // The pattern is captured by value, because the loaded list is gone by the time the action
      // runs.
      patterns.children.push_back({pattern, [this, pattern] { text_.ReplaceSelection(pattern); }});
    }
    return {patterns,
            {Text(UiText::Copy), [this] { text_.Copy(); }},
            {Text(UiText::Paste), [this] { text_.Paste(); }},
            {Text(UiText::Cut), [this] { text_.Cut(); }},
            {Text(UiText::Undo), [this] { text_.Undo(); }}};
  }

  void OnOk() override {
    const Text escaped = text_.GetText();
    const auto text = Unescaped(escaped);
    // Text with a bad escape is not accepted, so the user can correct it.
    if (!text) return;
    // Unchanged text is accepted too, but leaves edited empty, and then no file is written.
    if (escaped != initial_) edited = text;
    Accept();
  }

  Text initial_;
  size_t initialLength_;
  LabelControl& counter_ = InfoLine();
  TextAreaControl& text_;
};

void OpenEditedBook(Shell& shell, const Text& path) {
  const Book& book = shell.currentBook;
  if (path == book.path) {
    shell.OpenBookFile(path);
    return;
  }
  // Taken before the opening, which replaces the current book. The new file gets the old code page
  // and format, and the position is held to its length, as the edit may have shortened the text.
  const Position pageStart = shell.readerView.PageStart();
  if (shell.OpenBookFile(path, {}, OpenAs{book.parser->codePage, book.parser->format})) {
    shell.readerView.SetPageStart(std::min(pageStart, book.parser->length));
  }
}

// False after a failure; the user's giving up is none.
bool EditSelection(Shell& shell) {
  Book& book = shell.currentBook;
  const PositionRange selection = shell.readerView.GetSelectionRange();
  const auto range = SourceRangeOf(*book.parser, selection.start, selection.end);
  const auto path = EditedBookPath(book);
  if (!range || range->Size() > kMaxEditedSourceBytes || !path) return false;
  const auto escaped = ExtractEscapedSource(*book.parser, *range);
  // Nothing to edit is no failure, but a source that cannot be extracted is.
  if (!escaped || escaped->empty()) return escaped.has_value();

  const int length = static_cast<int>(CopySourceText(*book.parser, range->start, range->end).size());
  // Leaves room to double the text: 300 units allow 601, and 2048 give 4097, the cap.
  TextEditDialog dialog(shell, *escaped, std::min(2 * length + 1, kMaxEditedLength));
  if (!dialog.HoldsTextExactly()) return false;
  if (!dialog.Run() || !dialog.edited) return true;
  if (!book.isOpen) return false;

  // The user is asked only when the target is another file that exists; writing to the book's own
  // path needs no question.
  const bool replacesOther = *path != book.path && !IsNameFree(*path);
  if (replacesOther && !shell.ShowMessage(Format(UiText::ReplaceFileQuestion, *path), MessageKind::Question))
    return true;
  // The range belongs to the parser of the book as it was, so saving must come before reopening.
  if (!book.isOpen || !SaveEditedSource(*book.parser, *range, *dialog.edited)) return false;
  OpenEditedBook(shell, *path);
  return true;
}

}  // namespace

void CmdEditSource(Shell& shell) {
  shell.readerView.StopAutoscroll();
  if (!CanEditSource(shell.currentBook)) return;
  if (!EditSelection(shell)) shell.ShowMessage(UiText::EditError);
  shell.readerView.RequestRepaint();
  shell.readerView.Refresh();
}

}  // namespace folivo
