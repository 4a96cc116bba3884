/*
 * Edits the layout options of the screen and chooses the hyphenation dictionary. Most controls are
 * bound to settings fields and need no further code. The dictionary is stored by file name, not by
 * item, so Layout selects its item by hand and OnOk turns the item back into a name, reloads the
 * dictionary and asks for a new layout.
 */
#include "ui/dialogs/screen_dialog.h"

#include "ui/dialog.h"
#include "ui/dialogs/setting_items.h"
#include "view/hyphen_dictionary.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

constexpr TextView kEmptyLineHeights[] = {u"50", u"100", u"125", u"150"};
// Weights run from 0 to 900 in hundreds, and the setting holds the item: 4 stands for 400.
constexpr int kMaxWeight = 9, kWeightStep = 100;
// Eight indents, 5 to 40; as with the weights, the item number is stored, so 0 stands for 5.
constexpr int kIndentStep = 5, kIndentChoices = 8;
constexpr int kMaxFirstLineIndent = 8;  // in its choice, after the item of the default

// The default takes item 0 and moves the numbers up by one: an indent of 3 is item 4. That makes
// ten items, the last being 9.
Items FirstLineIndents() {
  Items items = Numbers(0, kMaxFirstLineIndent);
  items.insert(items.begin(), Text(UiText::Default));
  return items;
}

class ScreenDialog : public Dialog {
 public:
  explicit ScreenDialog(Shell& shell) : Dialog(shell, UiText::Screen) {}

 private:
  void Layout() override {
    DisplayFlags& flags = settings.displayFlags;
    // A choice beyond the list is corrected for good, whatever becomes of the dialog.
    const int lastIndent = static_cast<int>(FirstLineIndents().size()) - 1;
    // A stored 12, for instance, becomes 9, so that the choice below is never bound to an item it
    // lacks.
    if (settings.profileWord.Get(ProfileWord::firstLineIndent) > lastIndent)
      settings.profileWord.Set(ProfileWord::firstLineIndent, lastIndent);

    Row(CheckBox(UiText::KeepOneLine, Bind(settings.keepOneLine)));
    Row(CheckBox(UiText::Alignment, Bind(flags, DisplayFlags::justify)),
        CheckBox(UiText::Hyphenation, Bind(flags, DisplayFlags::hyphenation)));
    Row(Label(UiText::HyphenationFileLabel));
    Row(dictionary_);
    dictionary_.SetValue(dictionaries_.selected);
    Gap();
    Row(CheckBox(UiText::VerticalAlignment, Bind(flags, DisplayFlags::verticalAlignment)));
    Row(CheckBox(UiText::DisableClearType, Bind(flags, DisplayFlags::clearTypeOff)));
    Gap();
    Row(Label(UiText::CharacterWeight));
    const Items weights = Numbers(0, kMaxWeight * kWeightStep, kWeightStep);
    Row(Label(UiText::NormalWeight, TextAlignment::Right), Choice(weights, Bind(settings.normalWeight)),
        Label(UiText::Bold, TextAlignment::Right), Choice(weights, Bind(settings.boldWeight)));
    BlockGap();
    Row(Share(3, Label(UiText::EmptyLineHeight)),
        Choice(kEmptyLineHeights, Bind(flags, DisplayFlags::emptyLineHeight), {.dropDownRows = 5}));
    BlockGap();
    Row(Label(UiText::CustomIndents));
    const Items indents = Numbers(kIndentStep, kIndentStep * kIndentChoices, kIndentStep);
    Row(Label(u"1", TextAlignment::Right), Choice(indents, Bind(flags, DisplayFlags::customIndent1)),
        Label(u"2", TextAlignment::Right), Choice(indents, Bind(flags, DisplayFlags::customIndent2)));
    BlockGap();
    Row(Share(3, Label(UiText::FirstLineIndent)),
        Choice(FirstLineIndents(), Bind(settings.profileWord, ProfileWord::firstLineIndent)));
    BlockGap();
    Row(CheckBox(UiText::PageEffects, Bind(settings.profileWord, ProfileWord::pageEffect)));
  }

  void OnOk() override {
    Accept();
    // Item 0 is "none" and not a file, so it is stored as an empty name.
    const Text name = dictionary_.Value() > 0 ? dictionary_.SelectedText() : Text();
    // An unchanged name spares the reload and the new layout.
    if (name == settings.hyphenationFile.View()) return;
    settings.hyphenationFile.Assign(name);
    // The old dictionary goes before the new one is loaded, and the layout comes last, since line
    // breaks depend on the dictionary now in force.
    shell.hyphenDictionary.Unload();
    shell.hyphenDictionary.Load(name);
    shell.readerView.RequestRelayout();
  }

  // The extension alone is not enough, because .pdb files may hold other things; the dictionary
  // code is asked about each file.
  [[nodiscard]] std::vector<Text> Dictionaries() const {
    std::vector<Text> names;
    for (Text& name : ProgramFolderFiles(shell, u".pdb")) {
      if (shell.hyphenDictionary.IsDictionaryFile(name)) names.push_back(std::move(name));
    }
    return names;
  }

  // Must stay declared before dictionary_, whose initializer reads these items.
  const FileChoice dictionaries_ = ChoiceOfFiles(Dictionaries(), settings.hyphenationFile.View());
  ChoiceControl& dictionary_ = Choice(dictionaries_.items);
};

}  // namespace

void CmdScreen(Shell& shell) { ScreenDialog(shell).Run(); }

}  // namespace folivo
