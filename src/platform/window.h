#pragma once

#include <memory>
#include <optional>

#include "base/geometry.h"
#include "base/slot.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "platform/message_kind.h"
#include "platform/timer.h"

namespace folivo {

class DialogPane;
class Frame;
struct DialogLook;

// What the user does to the window. While a dialog or a message covers it, input goes there instead.
struct WindowEvents {
  Slot<bool(KeyPress)> onKey;  // true when the key was taken
  // Points are in device pixels from the top left of the page area. Moves come while the pen is down.
  Slot<void(Point)> onPenDown, onPenMove, onPenUp;
  Slot<void()> onHover;
  Slot<void(int notches)> onWheel;  // positive away from the user; never 0
  Slot<void()> onContextMenu;
  Slot<void(SoftKey)> onSoftKey;
  Slot<void(int command)> onToolbarButton;
  // Whenever IsInFront may have changed.
  Slot<void(bool inFront)> onActivate;
  // PageAreaSize has changed.
  Slot<void()> onResize;
};

struct MessageBoxContent {
  MessageKind kind = MessageKind::Warning;
  Text caption;
  Text text;
  Text okText;
  Text cancelText;
};

// The device's screen: the page area with the menu bar under it. All lengths are device pixels. For
// the interface thread alone.
class Window : public WindowEvents {
 public:
  virtual ~Window() = default;

  [[nodiscard]] virtual Size ScreenSize() const = 0;
  // The screen less the menu bar, while that is shown. Never empty.
  [[nodiscard]] virtual Size PageAreaSize() const = 0;
  // Device pixels to one pixel of a plain screen.
  [[nodiscard]] virtual double Scale() const = 0;
  // Bits per pixel of the frames that the screen takes: 8, 16 or 32.
  [[nodiscard]] virtual int ColourDepth() const = 0;
  [[nodiscard]] virtual TimerSource& Timers() = 0;

  // Puts the frame, or only its changed part, on the page area at once. The window keeps no copy but
  // reads the frame again whenever it is uncovered, so until another is presented, nothing half
  // drawn may be left in it and no other thread may draw into it.
  virtual void Present(std::shared_ptr<const Frame> frame, std::optional<Rect> changed = {}) = 0;

  virtual void Show() = 0;
  // The host may take its time; onResize tells when it is done.
  virtual void SetFullScreen(bool on) = 0;
  virtual void SetMenuBarShown(bool shown) = 0;
  virtual void SetMenuBar(const MenuBarContent& content) = 0;
  virtual void SetTitle(TextView title) = 0;
  virtual void SetIcon(const Image& icon) = 0;
  virtual void Minimise() = 0;
  virtual void BringToFront() = 0;
  // It has the keyboard, and no dialog or message covers it.
  [[nodiscard]] virtual bool IsInFront() const = 0;
  virtual void SetWaitCursor(bool shown) = 0;

  // These wait for the user. The menus yield the chosen item's command, the message true for OK.
  [[nodiscard]] virtual std::optional<int> ShowSoftKeyMenu(SoftKey key, const Menu& menu) = 0;
  [[nodiscard]] virtual std::optional<int> ShowContextMenu(const Menu& menu) = 0;
  [[nodiscard]] virtual bool ShowMessageBox(const MessageBoxContent& content) = 0;
  // Not yet shown. It must not outlive the window.
  [[nodiscard]] virtual std::unique_ptr<DialogPane> CreateDialogPane(const DialogLook& look) = 0;

  // Cancels open menus, messages and dialogs, and any opened later, and ends the event loop.
  virtual void Close() = 0;
  [[nodiscard]] virtual bool IsClosed() const = 0;
};

}  // namespace folivo
