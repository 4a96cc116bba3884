/*
 * Saves a quote from the open book to the quote file. SaveQuote notes where the quote comes from,
 * has the view copy the text, lets the user edit it if asked to, and appends the result. The text
 * travels in shell.currentBook.selectedText, while the file name and the heading option are
 * changed in place by QuoteFileDialog through references.
 */
#include "ui/dialogs/quote_file_dialog.h"

#include "document/book.h"
#include "state/quote_file.h"
#include "ui/dialog.h"
#include "ui/dialogs/bookmark_text_dialog.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

class QuoteFileDialog final : public Dialog {
 public:
  // Both controls are bound to the caller's objects, so file and withoutHeading must outlive the
  // dialog.
  QuoteFileDialog(Shell& shell, QuoteFile& file, bool& withoutHeading)
      : Dialog(shell, UiText::Quote, {.okText = UiText::Save, .cancelText = UiText::Close}),
        withoutHeading_(CheckBox(UiText::WithoutHeading, Bind(withoutHeading))),
        name_(LineEdit({.maxLength = static_cast<int>(file.MaxNameLength())}, Bind(file.name))) {}

 private:
  void Layout() override {
    Row(withoutHeading_);
    Row(Label(UiText::FileNameLabel, TextAlignment::Centre));
    Row(name_);
  }
  void OnOk() override {
    // With an empty name Accept is not called, and the dialog goes on.
    if (!name_.GetText().empty()) Accept();
  }

  CheckBoxControl& withoutHeading_;
  EditControl& name_;
};

// Needs an open book, since it reads through the parser.
QuoteOrigin OriginOfPage(const Shell& shell) {
  const Book& book = shell.currentBook;
  return {.bookPath = book.path,
          .entryName = book.entryName,
          .bookCodePage = book.parser->codePage,
          .percentRead = shell.readerView.PercentRead(),
          .pageEnd = shell.readerView.PageEnd(),
          .textLength = book.parser->length,
          .time = shell.clock.LocalTime()};
}

}  // namespace

void SaveQuote(Shell& shell, bool withDialog) {
  shell.readerView.StopAutoscroll();
  if (!shell.IsBookOpen()) return;
  // The origin is taken before any dialog runs, so the place and time are those of the command.
  QuoteFile file(shell.settings, shell.currentBook.dataFolder, OriginOfPage(shell));
  shell.readerView.CopySelectedText(false, true);

  // Without the dialog the choice is a plain Save, which writes the heading.
  const auto choice = withDialog ? EditQuoteText(shell) : QuoteChoice::Save;
  if (!choice) return;
  bool withoutHeading = choice == QuoteChoice::SaveWithoutHeading;
  // For ChooseFile the box starts unchecked, and its state on OK decides about the heading.
  if (choice == QuoteChoice::ChooseFile && !QuoteFileDialog(shell, file, withoutHeading).Run()) return;
  if (!file.Append(shell.currentBook.selectedText, !withoutHeading))
    shell.ShowMessage(UiText::QuoteSaveError);
}

}  // namespace folivo
