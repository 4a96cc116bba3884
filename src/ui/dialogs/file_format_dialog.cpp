/*
 * Lets the user pick the format, its options and the code page of the open book. Choosing a format
 * relabels the option boxes and sets their ticks from the book itself or from the settings.
 * Accepting remembers the chosen format and, if it or the code page differs from the start, leaves
 * the choice in a field that the command hands on to reopen the book.
 */
#include "ui/dialogs/file_format_dialog.h"

#include "document/book.h"
#include "document/format_table.h"
#include "ui/dialog.h"

namespace folivo {
namespace {

// Keeps the order of FormatTable, so that an index in the list is also the index of the row.
Items FormatNames() {
  Items names;
  for (const FormatRow& row : FormatTable()) names.emplace_back(row.name);
  return names;
}

class FileFormatDialog : public Dialog {
 public:
  explicit FileFormatDialog(Shell& shell) : Dialog(shell, UiText::FileFormat) {}

  // Once the dialog is accepted: how to read the book, unless that is how it is read already.
  std::optional<OpenAs> change;

 private:
  void Layout() override {
    Row(Label(UiText::FileFormat));
    Row(formats_);
    BlockGap();
    for (CheckBoxControl* option : options_) Row(*option);
    BlockGap();
    Row(Label(UiText::CodePage));
    Row(CodePageChoice(Bind(codePage_)));
    BlockGap();
    Row(Label(UiText::DefaultCodePage));
    Row(CodePageChoice(Bind(settings.defaultCodePage)));

    formats_.onChange = [this] { ShowOptions(); };
    // The distance between the two addresses is the row's index, which requires FormatRowOf to
    // return a reference into the table itself.
    formats_.SetValue(static_cast<int>(&FormatRowOf(parser_.format.Kind()) - FormatTable().data()));
    ShowOptions();
    // Taken only after ShowOptions has set the boxes, so an untouched dialog compares as equal in
    // OnOk.
    shownFormat_ = ChosenFormat();
  }

  void ShowOptions() {
    const FormatRow& row = FormatTable()[formats_.Value()];
    // The book's own format is ticked as the book is read now, another one as it was last
    // remembered. A null pointer leaves every box clear.
    const FormatCode* ticks =
        row.format == parser_.format.Kind() ? &parser_.format : settings.RememberedFormat(row.format);
    for (size_t i = 0; i < options_.size(); ++i) {
      const bool exists = !row.options[i].empty();
      options_[i]->SetText(exists ? row.options[i] : u"n/a");
      options_[i]->SetEnabled(exists);
      options_[i]->SetChecked(exists && ticks && ticks->Get(kFormatOptionBits[i]));
    }
  }

  [[nodiscard]] FormatCode ChosenFormat() const {
    FormatCode format = FormatCode::Of(FormatTable()[formats_.Value()].format);
    for (size_t i = 0; i < options_.size(); ++i) format.Set(kFormatOptionBits[i], options_[i]->IsChecked());
    return format;
  }

  void OnOk() override {
    Accept();
    const FormatCode format = ChosenFormat();
    if (FormatCode* remembered = settings.RememberedFormat(format.Kind())) *remembered = format;
    // A new default code page alone does not cause the book to be reopened.
    if (format != shownFormat_ || codePage_ != parser_.codePage) change = OpenAs{codePage_, format};
  }

  const BookParser& parser_ = *shell.currentBook.parser;
  int codePage_ = parser_.codePage;
  // The book's own word also has bits that no box shows, and they are no reason to open it anew.
  FormatCode shownFormat_;
  ChoiceControl& formats_ = Choice(FormatNames());
  // One box for each option bit. A further bit needs a further box here, or its pointer would be
  // null and Layout would dereference it.
  const std::array<CheckBoxControl*, kFormatOptionBits.size()> options_{&CheckBox({}), &CheckBox({}),
                                                                        &CheckBox({})};
};

}  // namespace

void CmdFileFormat(Shell& shell) {
  if (!shell.IsBookOpen()) return;
  FileFormatDialog dialog(shell);
  if (!dialog.Run() || !dialog.change) return;
  const Book& book = shell.currentBook;
  if (!shell.OpenBookFile(book.path, book.entryName, dialog.change)) shell.ShowMessage(UiText::OpenError);
}

}  // namespace folivo
