/*
 * Asks for the export options and writes the open book as text. The dialog edits a TextExportMode
 * that lives in AskSaveTxtOptions, which hands it on only if the dialog was accepted.
 */
#include "ui/dialogs/save_txt_dialog.h"

#include "document/book.h"
#include "document/writing/exports.h"
#include "ui/dialog.h"

namespace folivo {
namespace {

class SaveTxtDialog final : public Dialog {
 public:
  SaveTxtDialog(Shell& shell, TextExportMode& mode)
      : Dialog(shell, UiText::SaveAsTxt, {.okText = UiText::Save}), mode_(mode) {}

 private:
  void Layout() override {
    Row(CheckBox(UiText::AppendToCollection, Bind(mode_.toCollection)));
    Gap();
    // Item 0 leaves utf8 off, item 1 turns it on.
    Row(Label(UiText::CodePage), Choice({u"1251", u"UTF-8"}, Bind(mode_.utf8)));
  }

  TextExportMode& mode_;
};

std::optional<TextExportMode> AskSaveTxtOptions(Shell& shell) {
  TextExportMode mode;
  return SaveTxtDialog(shell, mode).Run() ? std::optional(mode) : std::nullopt;
}

}  // namespace

void CmdSaveTxt(Shell& shell) {
  if (!shell.IsBookOpen()) return;
  const auto mode = AskSaveTxtOptions(shell);
  // Asked again because the dialog has run since the first test, and the parser is dereferenced
  // here.
  if (mode && shell.IsBookOpen()) ExportText(*shell.currentBook.parser, *mode);
}

}  // namespace folivo
