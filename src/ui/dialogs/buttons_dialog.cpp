#include "ui/dialogs/buttons_dialog.h"

#include <algorithm>

#include "base/format.h"
#include "platform/registry.h"
#include "ui/dialog.h"
#include "ui/dialogs/action_names.h"
#include "ui/dialogs/key_scan_dialog.h"

namespace folivo {
namespace {

// The first entries of the table are the keys of the default one, listed even when they do nothing.
constexpr size_t kFixedKeys = 36;
constexpr TextView kDebounceTimes[] = {u"20", u"70", u"120", u"170", u"220", u"270", u"320"};
constexpr TextView kEscapeChoices[] = {UiText::MinimiseProgram, UiText::Quit};

struct KeyNameRow {
  Key key;
  TextView name;
};

constexpr KeyNameRow kKeyNames[] = {
    {Key::Left, UiText::KeyLeft},
    {Key::Up, UiText::KeyUp},
    {Key::Right, UiText::KeyRight},
    {Key::Down, UiText::KeyDown},
    {Key::Space, UiText::KeySpace},
    {Key::PageUp, UiText::KeyPageUp},
    {Key::PageDown, UiText::KeyPageDown},
    {Key::Home, UiText::KeyHome},
    {Key::End, UiText::KeyEnd},
    {Key::Insert, UiText::KeyInsert},
    {Key::Delete, UiText::KeyDelete},
    {Key::VolumeUp, UiText::KeyVolumeUp},
    {Key::VolumeDown, UiText::KeyVolumeDown},
};

// The shell of the device names its application buttons here.
std::optional<Text> ButtonNameOf(const Shell& shell, Key key) {
  return shell.registry.ReadText(Format(u"SOFTWARE\\Microsoft\\Shell\\Keys\\40%02X", static_cast<int>(key)),
                                 u"Name");
}

class ButtonsDialog : public Dialog {
 public:
  explicit ButtonsDialog(Shell& shell) : Dialog(shell, UiText::Buttons) {}

 private:
  void Layout() override {
    Row(Label(UiText::Button, TextAlignment::Centre));
    Gap();
    Row(keyList_);
    BlockGap();
    Row(Label(UiText::Action));
    Row(action_);
    BlockGap();
    Row(CheckBox(UiText::RotateDPad, Bind(settings.rotateDPad)));
    BlockGap();
    Row(Label(UiText::Debounce), Choice(kDebounceTimes, Bind(settings.keyFlags, KeyFlags::debounce)));
    BlockGap();
    if (shell.IsPocketPc()) {
      Row(CheckBox(UiText::ExtraProcessing, Bind(settings.keyboardHook)));
      Row(Label(UiText::NeedsRestart));
      BlockGap();
    }
    Row(Label(UiText::Escape),
        Choice(kEscapeChoices, Bind(settings.keyFlags, KeyFlags::escapeQuits), {.dropDownRows = 3}));

    keyList_.onChange = [this] { ShowKeyAction(); };
    action_.onChange = [this] { keys_[keyList_.Value()].action = ActionNames().codes[action_.Value()]; };
    ShowKeys(0);
  }

  [[nodiscard]] DialogActions Actions() override {
    return {{Text(UiText::Scan), [this] { Scan(); }}};
  }

  size_t ShowKeys(size_t selected) {
    Items names;
    for (const KeyBinding& entry : keys_) names.push_back(KeyName(shell, static_cast<Key>(entry.code)));
    keyList_.SetItems(names);
    keyList_.SetValue(static_cast<int>(selected));
    ShowKeyAction();
    return selected;
  }

  void ShowKeyAction() {
    if (keyList_.Value() >= 0) action_.SetValue(ActionNames().ItemOf(keys_[keyList_.Value()].action));
  }

  // Of the keys caught together, an application button wins over other keys, and a smaller code over a
  // larger one. Some devices send a second application button with the first; that one is added too.
  void Scan() {
    const std::vector<Key> caught = ScanKeys(shell);
    if (caught.empty()) return;
    Key candidate = caught.front();
    std::optional<Key> second;
    for (const Key key : std::span(caught).subspan(1)) {
      if (IsApplicationButton(candidate)) {
        if (!IsApplicationButton(key)) continue;
        second = key;
        break;
      }
      if (IsApplicationButton(key) || key < candidate) candidate = key;
    }
    // The second button does nothing yet, and must not make room for the first.
    std::optional<size_t> kept;
    if (second) {
      shell.ShowMessage(Text(UiText::ExtraKeyPress) + KeyName(shell, *second));
      kept = AddKey(*second);
    }
    AddKey(candidate, kept);
    action_.Focus();
  }

  // A key that is listed already is only selected. A new one takes the place of an added key that does
  // nothing, or goes at the end; in a full table, in the place of the last but for the kept one. Yields
  // the key's entry.
  size_t AddKey(Key key, std::optional<size_t> kept = {}) {
    const auto code = static_cast<uint16_t>(key);
    const auto listed = std::ranges::find(keys_, code, &KeyBinding::code);
    if (listed != keys_.end()) return ShowKeys(listed - keys_.begin());

    size_t idle = kFixedKeys;
    while (idle < keys_.size() && (keys_[idle].action != ActionCode::Default || idle == kept)) ++idle;
    const KeyBinding entry{.code = code};
    if (idle < keys_.size()) {
      keys_[idle] = entry;
      return ShowKeys(idle);
    }
    if (keys_.size() < BindingTable().size()) {
      keys_.push_back(entry);
      return ShowKeys(keys_.size() - 1);
    }
    const size_t last = keys_.size() - 1, replaced = last == kept ? last - 1 : last;
    keys_[replaced] = entry;
    return ShowKeys(replaced);
  }

  void OnOk() override {
    settings.keyFlags = {};
    Accept();
    BindingTable& table = settings.keyBindings;
    for (size_t i = 0; i < table.size(); ++i) {
      const KeyBinding entry = i < keys_.size() ? keys_[i] : KeyBinding{};
      table[i].flags = entry.flags;
      table[i].code = entry.code;
      table[i].action = entry.action;
    }
  }

  // Entries that name neither a key nor an action are dropped, and the table is written back packed.
  [[nodiscard]] std::vector<KeyBinding> ListedKeys() const {
    std::vector<KeyBinding> keys;
    for (size_t i = 0; i < settings.keyBindings.size(); ++i) {
      const KeyBinding& entry = settings.keyBindings[i];
      if (entry.code != 0 || entry.action != ActionCode::Default || i < kFixedKeys)
        keys.push_back({.flags = entry.flags, .code = entry.code, .action = entry.action});
    }
    return keys;
  }

  std::vector<KeyBinding> keys_ = ListedKeys();
  ChoiceControl& keyList_ = Choice({});
  ChoiceControl& action_ = Choice(ActionNames().names);
};

}  // namespace

Text KeyName(const Shell& shell, Key key) {
  const auto* named = std::ranges::find(kKeyNames, key, &KeyNameRow::key);
  if (named != std::end(kKeyNames)) return Text(named->name);
  const int code = static_cast<int>(key);
  if ((key >= Key::F1 && key <= Key::F5) || (key >= Key::F8 && key <= Key::F12))
    return Format(UiText::FunctionKeyFormat, code - static_cast<int>(Key::F1) + 1);
  if (IsApplicationButton(key)) {
    if (shell.IsPocketPc()) {
      if (auto name = ButtonNameOf(shell, key)) return *name;
    }
    constexpr int kFirstButtonNumber = 0xC0;
    return Format(UiText::ApplicationButtonFormat, code - kFirstButtonNumber);
  }
  return Format(UiText::OtherKeyFormat, code, code);
}

void CmdButtons(Shell& shell) { ButtonsDialog(shell).Run(); }

}  // namespace folivo
