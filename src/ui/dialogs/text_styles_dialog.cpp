/*
 * Edits the styles of the text elements, one element at a time, with a single set of controls. The
 * controls are bound to one word, shown_, and ShowElement moves the styles through it: controls to
 * shown_ to the array, then the next element the other way. The array is a working copy;
 * CmdTextStyles puts it into the settings after OK and reopens the book, if there is one. Enable
 * switches off the controls that have no meaning for the element shown.
 */
#include "ui/dialogs/text_styles_dialog.h"

#include "document/book.h"
#include "ui/dialog.h"

namespace folivo {
namespace {

// In the order of TextElement, since the item number is cast to it in Enable and indexes the
// styles.
constexpr TextView kElements[] = {
    UiText::Title,
    UiText::Subtitle,
    UiText::Annotation,
    UiText::Epigraph,
    UiText::Author,
    UiText::Quote,
    UiText::Announcement,
    UiText::Poem,
    UiText::Code,
    UiText::ClockUnderText,
    UiText::FirstCharacterOfParagraph,
    UiText::Italic,
    UiText::Bold,
    UiText::BoldItalic,
};
// Guards the count but not the order.
static_assert(std::size(kElements) == kTextElementCount);

// The item number is the stored value, here and in the tables below except kSizes, so a new order
// would change the meaning of saved styles.
constexpr TextView kAlignments[] = {UiText::AlignJustified, UiText::AlignLeft, UiText::AlignRight,
                                    UiText::AlignCentre};
constexpr TextView kSizes[] = {UiText::SizeMinus2, UiText::SizeMinus1, UiText::Default,  UiText::SizePlus1,
                               UiText::SizePlus2,  UiText::SizePlus3,  UiText::SizePlus4};
constexpr TextView kColours[] = {UiText::Default,     UiText::TitlesColour, UiText::UserColour1,
                                 UiText::UserColour2, UiText::UserColour3,  UiText::UserColour4,
                                 UiText::UserColour5, UiText::UserColour6};
constexpr TextView kIndents[] = {UiText::NoIndent, UiText::StandardIndent, UiText::UserFont1,
                                 UiText::UserFont2};
constexpr TextView kEmphasis[] = {UiText::EmphasisAsText, UiText::EmphasisInverted, UiText::EmphasisNever,
                                  UiText::EmphasisAlways};
constexpr TextView kFonts[] = {UiText::MainTextFont, UiText::MonospaceFont, UiText::UserFont1,
                               UiText::UserFont2,    UiText::UserFont3,     UiText::UserFont4};
constexpr TextView kShadows[] = {u"0", UiText::SizePlus1, UiText::SizePlus2, UiText::SizePlus3};

// "-2" and "-1" come before the default. The word stores the default as 0 and a step as the step plus
// kSizeStepBias, and so step 0 reads as the default too.
Binding SizeOf(TextStyleWord& word) {
  constexpr int kDefaultItem = TextStyleWord::kSizeStepBias - 1;
  const Binding field = Bind(word, TextStyleWord::sizeStep);
  // "Default" is item 2 of kSizes, which goes with a bias of 3. Then "-1", item 1, is stored as 2,
  // "+1", item 3, as 4, and the default as 0; reading takes 1 off again, and both 0 and 3 show
  // item 2.
  return {[get = field.get] {
            const int value = get();
            return value == 0 || value == TextStyleWord::kSizeStepBias ? kDefaultItem : value - 1;
          },
          [set = field.set](int item) { set(item == kDefaultItem ? 0 : item + 1); }};
}

class TextStylesDialog : public Dialog {
 public:
  explicit TextStylesDialog(Shell& shell) : Dialog(shell, UiText::TextStyles) {}

  // Public so that the command can fetch the result after Run. Must stay declared before shown_,
  // which is initialized from it.
  std::array<TextStyleWord, kTextElementCount> styles = settings.textStyles;

 private:
  // A label with its choice, so that Layout places and Enable switches the two together.
  struct Field {
    LabelControl* label;
    ChoiceControl* choice;
  };

  void Layout() override {
    Row(element_);
    BlockGap();
    Field* const fields[] = {&alignment_, &size_, &colour_, &leftIndent_, &rightIndent_,
                             &italic_,    &bold_, &font_,   &shadow_};
    for (Field* field : fields) {
      Row(*field->label, *field->choice);
      field == &shadow_ ? BlockGap() : Gap();
    }
    Row(firstLineIndent_);
    Row(hyphenation_);
    element_.onChange = [this] { ShowElement(true); };
    // Nothing has been shown yet, so there is nothing to keep: storing now would overwrite the
    // first style with controls not yet loaded.
    ShowElement(false);
  }

  // The word of the element shown so far is made afresh from the controls, disabled ones too.
  void ShowElement(bool keepShown) {
    if (keepShown) {
      // Starting from an empty word drops whatever bits no control stands for.
      shown_ = {};
      Store();
      // current_ must still be the old element here. Going from Title, 0, to Quote, 5, the word
      // goes to styles[0], and only then is styles[5] loaded.
      styles[current_] = shown_;
    }
    current_ = element_.Value();
    shown_ = styles[current_];
    Load();
    Enable();
  }

  void Enable() {
    // Relies on the order of TextElement: the paragraph elements come before ClockUnderText, and
    // the emphasis ones start at Italic. So Subtitle has every control, Bold loses all but size,
    // colour and the two emphasis modes, and the clock keeps the font and those modes.
    const auto element = static_cast<TextElement>(current_);
    const bool paragraph = element < TextElement::ClockUnderText;
    const bool firstLetter = element == TextElement::FirstLetter;
    const bool clock = element == TextElement::ClockUnderText;
    const bool emphasis = element >= TextElement::Italic;
    // The italic and bold modes are missing here because they stay enabled for every element.
    const std::pair<Field*, bool> states[] = {
        {&alignment_, paragraph},
        {&size_, paragraph || firstLetter || emphasis},
        {&colour_, paragraph || firstLetter || emphasis},
        {&leftIndent_, paragraph},
        {&rightIndent_, paragraph},
        {&font_, paragraph || firstLetter || clock},
        {&shadow_, paragraph || firstLetter},
    };
    for (const auto& [field, enabled] : states) {
      field->label->SetEnabled(enabled);
      field->choice->SetEnabled(enabled);
    }
    firstLineIndent_.SetEnabled(paragraph);
    hyphenation_.SetEnabled(paragraph);
  }

  void OnOk() override {
    // Edits reach the array when the element changes, so those of the last one shown must be kept
    // here, or they would be lost.
    ShowElement(true);
    Accept();
  }

  // Creates the pair without placing it; the rows are made in Layout.
  Field Make(TextView label, const Items& items, const Binding& binding, int dropDownRows) {
    return {&Label(label), &Choice(items, binding, {.dropDownRows = dropDownRows})};
  }

  // This and shown_ come before the controls, whose bindings refer to shown_. For the same reason
  // ShowElement assigns new contents to that one word instead of binding anew.
  int current_ = 0;
  TextStyleWord shown_ = styles[current_];
  ChoiceControl& element_ = Choice(kElements);
  Field alignment_ = Make(UiText::Alignment, kAlignments, Bind(shown_, TextStyleWord::alignment), 5);
  Field size_ = Make(UiText::Size, kSizes, SizeOf(shown_), 8);
  Field colour_ = Make(UiText::Colour, kColours, Bind(shown_, TextStyleWord::colour), 8);
  Field leftIndent_ = Make(UiText::LeftIndent, kIndents, Bind(shown_, TextStyleWord::leftIndent), 5);
  Field rightIndent_ = Make(UiText::RightIndent, kIndents, Bind(shown_, TextStyleWord::rightIndent), 5);
  Field italic_ = Make(UiText::Italic, kEmphasis, Bind(shown_, TextStyleWord::italicMode), 5);
  Field bold_ = Make(UiText::Bold, kEmphasis, Bind(shown_, TextStyleWord::boldMode), 5);
  Field font_ = Make(UiText::Font, kFonts, Bind(shown_, TextStyleWord::font), 7);
  Field shadow_ = Make(UiText::Shadow, kShadows, Bind(shown_, TextStyleWord::shadow), 5);
  CheckBoxControl& firstLineIndent_ =
      CheckBox(UiText::FirstLineIndent, Bind(shown_, TextStyleWord::firstLineIndent));
  CheckBoxControl& hyphenation_ =
      CheckBox(UiText::AllowHyphenation, Bind(shown_, TextStyleWord::allowHyphenation));
};

}  // namespace

void CmdTextStyles(Shell& shell) {
  TextStylesDialog dialog(shell);
  // After Cancel the working copy is dropped and the settings stay as they were.
  if (!dialog.Run()) return;
  shell.settings.textStyles = dialog.styles;
  // The styles are applied as the book is read.
  if (!shell.IsBookOpen()) return;
  const Book& book = shell.currentBook;
  // The entry name goes along so that a book inside an archive is found again.
  shell.OpenBookFile(book.path, book.entryName);
}

}  // namespace folivo
