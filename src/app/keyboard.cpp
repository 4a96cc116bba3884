#include "app/keyboard.h"

#include "app/action_dispatch.h"
#include "app/command_table.h"
#include "platform/window.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

constexpr Tick kDebounceStep = 50, kRepeatDebounce = 20, kPressDebounce = 30;
constexpr int kHookDelay = 100;
constexpr size_t kVolumeUpBinding = 17, kVolumeDownBinding = 18;
constexpr int kArrowCount = 4;

bool IsSoftKey(Key key) { return key == Key::F1 || key == Key::F2; }

}  // namespace

Keyboard::Keyboard(Shell& shell)
    : shell_(shell), keyRepeatTimer_(shell.window.Timers(), [this] {
        if (shell_.window.IsInFront()) Deliver({hookedKey_});
      }) {}

bool Keyboard::HandleKey(KeyPress press) {
  if (press.key == CharacterKey('Q') && press.control && !press.alt) {
    RunMenuCommand(shell_, MenuCommand::Quit);
    return true;
  }
  if (!IsHooked(press)) return Deliver(press);

  if (!keyRepeatTimer_.IsRunning()) {
    hookedKey_ = press.key;
    keyRepeatTimer_.StartOnce(kHookDelay);
  }
  return true;
}

// The keyboard hook takes the soft keys of the graphic menu and the volume keys, and passes on at most
// one of them in each of its periods. It acts only while its setting is on: a hook put in at start or
// by the buttons dialog stays in place until the program ends, but lets every key through once the
// setting is cleared.
bool Keyboard::IsHooked(KeyPress press) const {
  const SettingsRecord& settings = shell_.settings;
  if (settings.keyboardHook == 0 || !shell_.IsPocketPc() || !shell_.readerView.IsActive()) return false;
  if (IsSoftKey(press.key)) return settings.menuBarFlags.Get(MenuBarFlags::graphicMenu);
  if (press.meta || (press.key != Key::VolumeUp && press.key != Key::VolumeDown)) return false;
  const size_t binding = press.key == Key::VolumeUp ? kVolumeUpBinding : kVolumeDownBinding;
  return settings.keyBindings[binding].action != ActionCode::Default;
}

bool Keyboard::Deliver(KeyPress press) {
  const Tick now = shell_.lastInputTick = shell_.clock.Now();
  if (!shell_.readerView.IsActive()) shell_.readerView.Activate(true);

  if (HandleFixedKey(press)) return true;
  // An application button is a hot key, which knows no repeat; left to its default it is the system's.
  if (IsApplicationButton(press.key)) {
    if (BoundAction(shell_.settings, press.key) == ActionCode::Default) return false;
    press.repeat = false;
  }
  if (IsBounce(now, press.repeat) || press.key == Key::LeftMeta) return true;

  if (!DispatchAction(shell_, Rotated(press.key), press.repeat)) return false;
  lastKeyTick_ = now;
  return true;
}

bool Keyboard::HandleFixedKey(KeyPress press) {
  if (press.key == Key::Escape && !press.alt) {
    HandleEscape();
  } else if (press.key == Key::Minus && !press.alt) {
    StepColourMode();
  } else if (IsSoftKey(press.key)) {
    lastKeyTick_ = shell_.clock.Now();
    if (!press.repeat) onSoftKey(press.key == Key::F1 ? SoftKey::Left : SoftKey::Right);
  } else {
    return false;
  }
  return true;
}

void Keyboard::HandleEscape() {
  if (shell_.settings.keyFlags.Get(KeyFlags::escapeQuits)) {
    shell_.window.Close();
  } else if (shell_.readerView.CmdEscape()) {
    shell_.readerView.Refresh();
  } else {
    shell_.readerView.Activate(false);
  }
}

// The last mode overflows its field into the first.
void Keyboard::StepColourMode() {
  DisplayFlags& flags = shell_.settings.displayFlags;
  flags.Set(DisplayFlags::colourMode, flags.Get(DisplayFlags::colourMode) + 1);
  shell_.readerView.Refresh();
}

bool Keyboard::IsBounce(Tick now, bool repeat) const {
  const Tick threshold = shell_.settings.keyFlags.Get<Tick>(KeyFlags::debounce) * kDebounceStep +
                         (repeat ? kRepeatDebounce : kPressDebounce);
  return lastKeyTick_ && now - *lastKeyTick_ <= threshold;
}

Key Keyboard::Rotated(Key key) const {
  if (!shell_.settings.rotateDPad || !IsArrow(key)) return key;
  const int quarters = static_cast<int>(shell_.settings.rotation) / static_cast<int>(Rotation::By90);
  return Key::Left + (static_cast<int>(key) - static_cast<int>(Key::Left) + quarters) % kArrowCount;
}

}  // namespace folivo
