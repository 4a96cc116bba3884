/*
 * Asks for a text and looks for it in the open book, from the beginning or from the page in view.
 * Whether the dialog was accepted is kept with the book, and the repeat command uses that to
 * search again at once or to ask first. Both commands clear the old hit before they go on.
 */
#include "ui/dialogs/find_dialog.h"

#include "document/book.h"
#include "document/search.h"
#include "ui/dialog.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

// Refuses control characters and wants at least two characters above the space: "a b" passes, "a "
// does not.
bool IsSearchable(TextView text) {
  return std::ranges::none_of(text, [](char16_t c) { return c < u' '; }) &&
         std::ranges::count_if(text, [](char16_t c) { return c > u' '; }) >= 2;
}

class FindDialog : public Dialog {
 public:
  explicit FindDialog(Shell& shell) : Dialog(shell, UiText::Search, {.okText = UiText::Find}) {}

 private:
  void Layout() override {
    Row(Label(UiText::Find));
    Row(field_);
    BlockGap();
    Row(CheckBox(UiText::FromFileBegin, Bind(settings.findFromStart)));
  }

  // The text is kept even when it is refused.
  void OnOk() override {
    settings.findText.Assign(field_.GetText());
    if (IsSearchable(field_.GetText())) Accept();
  }

  EditControl& field_ = LineEdit({.maxLength = 31}, Bind(settings.findText));
};

// After the last hit while that is in sight.
Position NextSearchStart(const Shell& shell) {
  const ReaderView& view = shell.readerView;
  const Position lastHit = shell.currentBook.lastMatchStart;
  // The added 1 keeps the search from stopping at the same hit again. On a page from 480 to 900, a
  // last hit at 500 gives 501, and one at 300 gives 481.
  return (lastHit >= view.PageStart() && lastHit < view.PageEnd() ? lastHit : view.PageStart()) + 1;
}

void SearchFrom(Shell& shell, Position start) {
  if (const auto hit = FindText(*shell.currentBook.parser, start)) {
    shell.readerView.ShowMatch(*hit);
  } else {
    shell.ShowMessage(UiText::NotFound);
  }
}

void ClearLastHit(Shell& shell) {
  shell.currentBook.parser->marks.ClearSearchMarks();
  shell.readerView.RequestRelayout();
}

}  // namespace

void CmdFind(Shell& shell) {
  shell.readerView.StopAutoscroll();
  if (!shell.IsBookOpen()) return;
  ClearLastHit(shell);
  // Cancelling clears the state, so the next CmdFindNext asks for a text again.
  shell.currentBook.searchState = FindDialog(shell).Run();
  if (shell.currentBook.searchState)
    SearchFrom(shell, shell.settings.findFromStart ? 0 : NextSearchStart(shell));
}

void CmdFindNext(Shell& shell) {
  shell.readerView.StopAutoscroll();
  if (!shell.IsBookOpen()) return;
  if (!shell.currentBook.searchState) return CmdFind(shell);
  ClearLastHit(shell);
  SearchFrom(shell, NextSearchStart(shell));
}

}  // namespace folivo
