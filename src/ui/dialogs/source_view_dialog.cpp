/*
 * Shows the source behind the selected text in a read-only text area. The command maps the
 * selected positions to a range of the source, copies the start of that range and repaints the
 * page after the dialog. It ends quietly if there is no book, no range or no text.
 */
#include "ui/dialogs/source_view_dialog.h"

#include "document/book.h"
#include "document/selection_text.h"
#include "document/writing/source_edit.h"
#include "ui/dialog.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

constexpr int kMaxShownSourceBytes = 4095;

class SourceViewDialog final : public Dialog {
 public:
  SourceViewDialog(Shell& shell, TextView source)
      : Dialog(shell, UiText::Source, {.okText = UiText::Ok}), text_(TextArea(source, {.readOnly = true})) {}

 private:
  void Layout() override { Row(text_); }
  // OK does not accept here: it switches wrapping, the first press turning it off, and the dialog
  // stays open.
  void OnOk() override {
    noWrap_ = !noWrap_;
    text_.SetWrapping(!noWrap_);
  }

  TextAreaControl& text_;
  bool noWrap_ = false;
};

}  // namespace

void CmdSourceView(Shell& shell) {
  ReaderView& view = shell.readerView;
  view.StopAutoscroll();
  if (!shell.IsBookOpen()) return;

  BookParser& parser = *shell.currentBook.parser;
  const PositionRange selection = view.GetSelectionRange();
  const auto range = SourceRangeOf(parser, selection.start, selection.end);
  if (!range) return;
  // A longer range is cut, not refused: of 10000 bytes the first 4095 are shown.
  const Text source =
      CopySourceText(parser, range->start, range->start + std::min(range->Size(), kMaxShownSourceBytes));
  if (source.empty()) return;

  SourceViewDialog(shell, source).Run();
  view.RequestRepaint();
  view.Refresh();
}

}  // namespace folivo
