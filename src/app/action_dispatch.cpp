/*
 * Turns a key press or a tap into an action and hands it to RunAction. Keys pass three stages in
 * order: arrows outside the normal view mode, then Enter, then the user's bindings, so a binding
 * for one of the first two has no effect while that stage applies. Taps go straight to their own
 * binding table.
 */
#include "app/action_dispatch.h"

#include <algorithm>

#include "app/command_table.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

// From Left to Down.
constexpr ActionCode kArrowsInAMode[] = {ActionCode::PreviousLine, ActionCode::PreviousPage,
                                         ActionCode::NextLine, ActionCode::NextPage};

std::optional<ActionCode> LookUp(const BindingTable& table, uint16_t code) {
  const auto binding = std::ranges::find(table, code, &KeyBinding::code);
  return binding == table.end() ? std::nullopt : std::optional(binding->action);
}

// Rests on the page and line moves standing next to each other in ActionCode, from NextPage to
// PreviousLine.
bool Repeats(ActionCode action) {
  return action >= ActionCode::NextPage && action <= ActionCode::PreviousLine;
}

}  // namespace

std::optional<ActionCode> BoundAction(const SettingsRecord& settings, Key key) {
  return LookUp(settings.keyBindings, static_cast<uint16_t>(key));
}

bool DispatchAction(Shell& shell, Key key, bool repeat) {
  if (IsArrow(key) && shell.readerView.Mode() != ViewMode::Normal) {
    RunAction(shell, kArrowsInAMode[static_cast<int>(key) - static_cast<int>(Key::Left)]);
    return true;
  }
  if (key == Key::Enter) {
    shell.readerView.CmdActionKey();
    return true;
  }
  const auto action = BoundAction(shell.settings, key);
  if (action && (!repeat || Repeats(*action))) RunAction(shell, *action);
  // True even when a repeat was held back, so a bound key still counts as handled.
  return action.has_value();
}

bool DispatchAction(Shell& shell, TapCode tap) {
  const auto action = LookUp(shell.settings.tapBindings, static_cast<uint16_t>(tap));
  if (action) RunAction(shell, *action);
  return action.has_value();
}

}  // namespace folivo
