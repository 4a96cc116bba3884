/*
 * Lists the contents entries of the open book and goes to the one that is accepted. The list is
 * set to start from the first entry beyond the page in view, and selecting a row shows that
 * entry's place beside the reader's own. The dialog holds references into the current book's
 * parser, so the command makes sure a book is open before building it.
 */
#include "ui/dialogs/contents_dialog.h"

#include "base/format.h"
#include "document/book.h"
#include "ui/dialog.h"
#include "ui/dialogs/place_texts.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

// Indents by two spaces a level, for at most six levels: depth 3 gives 6 spaces, depth 9 gives 12,
// and a negative depth none. The cut at 127 characters counts the indent too.
Text RowText(const ContentsEntry& entry) {
  constexpr int kDeepestIndent = 6, kMaxLength = 127;
  const Text indent(2 * static_cast<size_t>(std::clamp(entry.depth, 0, kDeepestIndent)), u' ');
  return (indent + OneLine(entry.title)).substr(0, kMaxLength);
}

class ContentsDialog : public Dialog {
 public:
  explicit ContentsDialog(Shell& shell) : Dialog(shell, UiText::Contents, {.cancelText = UiText::Close}) {}

 private:
  void Layout() override {
    const ReaderView& view = shell.readerView;
    Row(list_);
    Row(Share(2, info_), InfoLine(Format(u"%d %1.2f%%", view.PageNumber(), view.PercentRead())));

    list_.onSelect = [this](int row) {
      info_.SetText(PlaceText(u"%d/%d %1.2f%%", entries_[row].position, parser_.length, settings.pageShift));
    };
    const auto next = std::ranges::find_if(
        entries_, [&](const ContentsEntry& entry) { return entry.position > view.PageEnd(); });
    list_.SetRows(
        static_cast<int>(entries_.size()), [this](int row) { return ListRow{RowText(entries_[row])}; },
        static_cast<int>(next - entries_.begin()));
  }

  void OnOk() override {
    shell.readerView.GoToPosition(entries_[list_.Selection()].position);
    Accept();
  }

  const BookParser& parser_ = *shell.currentBook.parser;
  const std::vector<ContentsEntry>& entries_ = parser_.contents;
  ListControl& list_ = List();
  LabelControl& info_ = InfoLine();
};

}  // namespace

void CmdContents(Shell& shell) {
  shell.readerView.StopAutoscroll();
  if (!shell.IsBookOpen()) return;
  const Book& book = shell.currentBook;
  // The dialog is built only when there is at least one entry to list.
  if (!book.parser->contents.empty()) {
    ContentsDialog(shell).Run();
  } else if (book.stream->kind == StreamKind::Chm) {
    shell.OpenBookFile(book.path);  // without an entry's name, a CHM opens its contents page
  }
}

}  // namespace folivo
