/*
 * Shows text about the open book in a read-only area: either the book's details and its
 * description as two pages, or a text given by the caller. The details and the given text are
 * followed by a line with the colour depths of the window and the reader view. In the dialog with
 * two pages, the OK button turns the page and leaves the dialog open.
 */
#include "ui/dialogs/file_properties_dialog.h"

#include "base/format.h"
#include "document/book.h"
#include "platform/window.h"
#include "ui/dialog.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

// Writes one line per field, as "label: value", or the label alone for a heading or an empty
// value.
Text BuildDescription(const std::vector<DescriptionField>& fields) {
  if (fields.empty()) return u"empty";
  Text text;
  for (const DescriptionField& field : fields) {
    const bool isHeading = field.kind == FieldKind::Heading;
    // The first field is recognised by its address, so that a heading there gets no blank line
    // above it.
    if (isHeading && &field != &fields.front()) text += u"\r\n";
    text += field.label;
    if (!isHeading && !field.value.empty()) text += u": " + field.value;
    text += u"\r\n";
  }
  return text;
}

Text WithScreenDepth(const Shell& shell, TextView text) {
  return Format(u"%s\r\n%d/%d bit screen", text, shell.window.ColourDepth(), shell.readerView.ColourDepth());
}

class GivenTextDialog : public Dialog {
 public:
  GivenTextDialog(Shell& shell, TextView text)
      : Dialog(shell, UiText::Properties, {.okText = u"Ok"}), text_(text) {}

 private:
  void Layout() override { Row(TextArea(WithScreenDepth(shell, text_), {.readOnly = true})); }

  TextView text_;
};

class FilePropertiesDialog : public Dialog {
 public:
  explicit FilePropertiesDialog(Shell& shell)
      : Dialog(shell, UiText::AboutFile, {.okText = UiText::Description}) {}

 private:
  void Layout() override { Row(field_); }

  void OnOk() override {
    std::swap(shownPage_, otherPage_);
    field_.SetText(shownPage_);
  }

  // Must stay declared before field_, which takes its first text from it.
  Text shownPage_ = WithScreenDepth(shell, shell.currentBook.BuildInfoText());
  Text otherPage_ = BuildDescription(shell.currentBook.parser->description);
  TextAreaControl& field_ = TextArea(shownPage_, {.readOnly = true});
};

}  // namespace

void CmdFileProperties(Shell& shell) {
  if (shell.IsBookOpen()) FilePropertiesDialog(shell).Run();
}

void CmdFileProperties(Shell& shell, TextView text) {
  if (shell.IsBookOpen()) GivenTextDialog(shell, text).Run();
}

}  // namespace folivo
