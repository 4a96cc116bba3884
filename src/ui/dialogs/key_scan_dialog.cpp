#include "ui/dialogs/key_scan_dialog.h"

#include <algorithm>

#include "platform/dialog_pane.h"
#include "platform/window.h"
#include "ui/dialog.h"

namespace folivo {
namespace {

constexpr size_t kMostKeys = 5;
// After the last new key, so that a button that sends a second key is caught whole.
constexpr int kSettleMilliseconds = 250;

// Keys that confirm, cancel or hold down others, and the soft, talk and end keys, have their own
// meanings and are never bound.
bool IsReserved(Key key) {
  constexpr Key kReserved[] = {Key::Enter,     Key::Shift, Key::Control, Key::Alt, Key::Escape, Key::LeftMeta,
                               Key::RightMeta, Key::F1,    Key::F2,      Key::F3,  Key::F4};
  constexpr int kProcessKey = 0x86, kFirstSideModifier = 0xA0, kLastSideModifier = 0xA5, kImeProcess = 0xE5;
  const int code = static_cast<int>(key);
  return std::ranges::find(kReserved, key) != std::end(kReserved) || code == kProcessKey ||
         (code >= kFirstSideModifier && code <= kLastSideModifier) || code == kImeProcess;
}

class KeyScanDialog : public Dialog {
 public:
  explicit KeyScanDialog(Shell& shell)
      : Dialog(shell, UiText::Scanning, {.okText = UiText::Ok, .cancelText = UiText::Close}),
        settled_(shell.window.Timers(), [this] { Accept(); }) {}

  std::vector<Key> keys;

 private:
  void Layout() override {
    Row(Label(UiText::PressButton));
    Pane().onKey = [this](KeyPress press) { return Record(press.key); };
    // Another program that takes the keyboard ends the capture with what it has.
    Pane().onDeactivate = [this] { Accept(); };
  }

  // A reserved key goes on to do what it does in a dialog.
  bool Record(Key key) {
    if (IsReserved(key)) return false;
    if (keys.size() < kMostKeys && std::ranges::find(keys, key) == keys.end()) {
      keys.push_back(key);
      settled_.StartOnce(kSettleMilliseconds);
    }
    return true;
  }

  Timer settled_;
};

}  // namespace

std::vector<Key> ScanKeys(Shell& shell) {
  KeyScanDialog dialog(shell);
  return dialog.Run() ? dialog.keys : std::vector<Key>();
}

}  // namespace folivo
