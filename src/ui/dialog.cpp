/*
 * Builds dialogs from the controls of a pane and keeps a list of links, pairs of closures that
 * carry values between a control and its variable. Making a bound control loads it at once and
 * adds its link. Run lays out the rows and then blocks in the pane until a handler or the window
 * ends it. Accept stores all the links before it ends the pane, while Cancel ends it with the
 * variables untouched.
 */
#include "ui/dialog.h"

#include "base/format.h"
#include "platform/window.h"
#include "state/code_page_choices.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

constexpr int kWeightUnit = 100;

// Size and weight come from the dialog font even for a monospace dialog; only the face is taken
// from the monospace font. The settings hold weights in hundreds, so a stored 7 becomes 700.
FontDescription CreateDialogFont(const SettingsRecord& settings, bool monospace) {
  const ProfileRecord& profile = settings.Profile();
  const FontMetricsWord metrics = profile.Font(FontRole::Dialog).metrics;
  FontDescription font;
  font.face = profile.Font(monospace ? FontRole::Monospace : FontRole::Dialog).face.View();
  font.size = metrics.Get(FontMetricsWord::size);
  font.weight =
      kWeightUnit * (metrics.Get(FontMetricsWord::bold) ? settings.boldWeight : settings.normalWeight);
  return font;
}

bool UsesProfileColours(const SettingsRecord& settings) {
  return settings.displayFlags.Get<bool>(DisplayFlags::profileColoursInDialogs);
}

DialogLook LookOf(const Shell& shell, const DialogOptions& options) {
  DialogLook look;
  look.font = CreateDialogFont(shell.settings, options.monospace);
  // Without the profile's colours look.colours stays as constructed. With them, the colours pass
  // through the reader view's transformation first, as the raw ones in the profile may differ from
  // it.
  if (UsesProfileColours(shell.settings)) {
    const ColourSet& colours = shell.settings.Colours();
    look.colours = DialogColours{shell.readerView.TransformColour(colours[ColourRole::Text]),
                                 shell.readerView.TransformColour(colours[ColourRole::Background])};
  }
  look.choiceKind = shell.IsPocketPc() ? ChoiceKind::DropDown : ChoiceKind::Spinner;
  look.backDeletes = !shell.IsPocketPc();
  return look;
}

// An item's command is the index of its action in `commands`.
Menu MenuOf(const DialogActions& actions, std::vector<const DialogAction*>& commands) {
  Menu menu;
  for (const DialogAction& action : actions) {
    // Taken before the recursion, which appends to the same list. An item A with children B and C,
    // followed by D, gives A 0, B 1, C 2 and D 3. The pointers lead into `actions`, which must
    // stay alive and unchanged while `commands` is in use.
    const auto command = static_cast<int>(commands.size());
    commands.push_back(&action);
    menu.push_back(
        {action.caption, command, action.enabled, action.checked, MenuOf(action.children, commands)});
  }
  return menu;
}

}  // namespace

Items Numbers(int first, int last, int step, TextView pattern) {
  Items items;
  // The last number appears only when the steps hit it: 1 to 10 by 4 gives 1, 5 and 9. The step
  // must be positive for the loop to end.
  for (int number = first; number <= last; number += step) items.push_back(Format(pattern, number));
  return items;
}

Dialog::Dialog(Shell& shell, TextView title, const DialogOptions& options)
    : shell(shell), settings(shell.settings) {
  shell.readerView.StopAutoscroll();
  // The pane has to exist before this constructor returns, because derived dialogs make controls
  // on it in their member initialisers.
  pane_ = shell.window.CreateDialogPane(LookOf(shell, options));
  pane_->SetTitle(title);
  pane_->SetSoftKey(SoftKey::Left, options.okText);
  pane_->SetSoftKey(SoftKey::Right, options.cancelText);
  // OK and Back go through virtual methods, so a derived dialog can change them. The right soft
  // key calls Cancel directly and does not pass through OnBack.
  pane_->onConfirm = [this] { OnOk(); };
  pane_->onRightSoftKey = [this] { Cancel(); };
  pane_->onBack = [this] { OnBack(); };
}

Dialog::~Dialog() = default;

bool Dialog::Run() {
  Layout();
  // Asked here and not in the constructor, where a virtual call would not reach the derived
  // dialog's override.
  if (!Actions().empty()) {
    pane_->SetSoftKey(SoftKey::Right, UiText::Action);
    pane_->onRightSoftKey = [this] { ShowActions(); };
  }

  // Returns once the pane has ended. When the window was closed no handler ran, so accepted_ is
  // still false and the dialog counts as cancelled.
  shell.OutOfFullScreen([this] { pane_->Run(); });
  return accepted_;
}

void Dialog::ShowActions() {
  DialogActions actions = Actions();
  actions.push_back({Text(UiText::Cancel), [this] { Cancel(); }});
  std::vector<const DialogAction*> commands;
  // `actions` is a local that outlives the call of run, so the pointer stays good. When nothing is
  // chosen, the dialog just goes on.
  if (const auto chosen = pane_->ShowMenu(MenuOf(actions, commands))) commands[*chosen]->run();
}

void Dialog::Accept() {
  Store();
  accepted_ = true;
  pane_->End();
}

void Dialog::Cancel() { pane_->End(); }

// Does not end the dialog; the caller has to return without calling Accept.
void Dialog::Refuse(EditControl& field) {
  shell.ShowMessage(UiText::InvalidValue);
  field.SelectAll();
  field.Focus();
}

void Dialog::Store() {
  // When two controls are bound to one variable, the one made later wins.
  for (const Link& link : links_) link.store();
}

void Dialog::Load() {
  for (const Link& link : links_) link.load();
}

void Dialog::AddLink(Link link) {
  // The load comes before the move, which would leave the link's functions unusable here.
  link.load();
  links_.push_back(std::move(link));
}

void Dialog::Tie(ValueControl& control, Binding binding) {
  // A control with an empty binding gets no link, so Load and Store pass it by and the dialog must
  // read it itself.
  if (!binding.get) return;
  AddLink({[&control, get = std::move(binding.get)] { control.SetValue(get()); },
           [&control, set = std::move(binding.set)] {
             // A negative value is not written, and the variable keeps what it had.
             if (control.Value() >= 0) set(control.Value());
           }});
}

LabelControl& Dialog::Label(TextView text, TextAlignment alignment) {
  return pane_->MakeLabel(text, LabelKind::Caption, alignment);
}

LabelControl& Dialog::InfoLine(TextView text, TextAlignment alignment) {
  return pane_->MakeLabel(text, LabelKind::Note, alignment);
}

LabelControl& Dialog::PathLine() { return pane_->MakeLabel({}, LabelKind::Path, TextAlignment::Left); }

CheckBoxControl& Dialog::CheckBox(TextView text, Binding binding) {
  CheckBoxControl& box = pane_->MakeCheckBox(text);
  if (binding.get) {
    AddLink({[&box, get = std::move(binding.get)] { box.SetChecked(get() != 0); },
             [&box, set = std::move(binding.set)] { set(box.IsChecked()); }});
  }
  return box;
}

ChoiceControl& Dialog::Choice(const Items& items, Binding binding, const ChoiceOptions& options) {
  ChoiceControl& choice = pane_->MakeChoice(items, options);
  Tie(choice, std::move(binding));
  return choice;
}

ChoiceControl& Dialog::NumberChoice(int first, int last, const Binding& binding) {
  // For 1 to 20, item 0 stands for 1, so a stored 5 shows item 4 and choosing item 4 stores 5.
  return Choice(Numbers(first, last), binding.From(first));
}

ChoiceControl& Dialog::CodePageChoice(const Binding& binding) {
  Items names;
  std::vector<int> codePages;
  // Both lists are filled in step, since Among maps an item to a code page by its index alone.
  for (const auto& [codePage, name] : CodePageChoices()) {
    names.emplace_back(name);
    codePages.push_back(codePage);
  }
  return Choice(names, binding.Among(codePages));
}

ValueControl& Dialog::Slider(int maximum, Binding binding) {
  ValueControl& slider = pane_->MakeSlider(maximum);
  Tie(slider, std::move(binding));
  return slider;
}

EditControl& Dialog::LineEdit(const LineEditOptions& options, TextBinding binding) {
  EditControl& field = pane_->MakeLineEdit(options);
  if (binding.get) {
    AddLink({[&field, get = std::move(binding.get)] { field.SetText(get()); },
             [&field, set = std::move(binding.set)] { set(field.GetText()); }});
  }
  return field;
}

TextAreaControl& Dialog::TextArea(TextView text, const TextAreaOptions& options) {
  TextAreaControl& area = pane_->MakeTextArea(options);
  area.SetText(text);
  return area;
}

ListControl& Dialog::List(std::vector<Image> icons, bool striped) {
  return pane_->MakeList({.icons = std::move(icons),
                          .striped = striped && !UsesProfileColours(settings),
                          .oneTapActivates = settings.listFlags.Get<bool>(ListFlags::oneTapOpens),
                          .scrollsSideways = settings.listFlags.Get<bool>(ListFlags::horizontalScrolling)});
}

PreviewControl& Dialog::Preview(int height, PreviewControl::Painter painter) {
  return pane_->MakePreview(height, std::move(painter));
}

Control& Dialog::Picture(const Image& picture) { return pane_->MakePicture(picture); }

int Dialog::IconSize() const {
  constexpr int kSmall = 16, kMedium = 24, kLarge = 32;
  // Picks the largest icon that fits the row: a height of 30 gives 24. Rows lower than 24 get 16,
  // however low they are.
  return RowHeight() >= kLarge ? kLarge : RowHeight() >= kMedium ? kMedium : kSmall;
}

}  // namespace folivo
