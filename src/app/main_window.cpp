#include "app/main_window.h"

#include "app/action_dispatch.h"
#include "app/command_table.h"
#include "platform/desktop.h"
#include "platform/window.h"
#include "view/reader_view.h"

namespace folivo {
namespace {

constexpr Tick kIdleTimeout = 20 * 60 * 1000;

}  // namespace

MainWindow::MainWindow(Shell& shell, const MainMenu& menu)
    : shell_(shell), window_(shell.window), view_(shell.readerView), menu_(menu), keyboard_(shell) {
  window_.onActivate = [this](bool inFront) { HandleActivation(inFront); };
  window_.onResize = [this] { view_.Update(); };
  view_.onAction = [&shell](TapCode tap) { return DispatchAction(shell, tap); };
  view_.onCommand = [&shell](MenuCommand command) { RunMenuCommand(shell, command); };
  view_.onKeepAliveTimer = [this] { HandleKeepAliveTimer(); };
  WireInput();
  WireMenus();
}

MainWindow::~MainWindow() {
  static_cast<WindowEvents&>(window_) = {};
  view_.onKeepAliveTimer = nullptr;
}

void MainWindow::WireInput() {
  window_.onKey = [this](KeyPress press) { return keyboard_.HandleKey(press); };
  window_.onPenDown = [this](Point point) {
    WakeView();
    view_.PenDown(point);
  };
  window_.onPenMove = [this](Point point) { view_.PenMove(point); };
  window_.onPenUp = [this](Point point) { view_.PenUp(point); };
  window_.onHover = [this] { NoteInput(); };
  window_.onWheel = [this](int notches) { HandleWheel(notches); };
}

void MainWindow::WireMenus() {
  keyboard_.onSoftKey = [this](SoftKey key) { ShowSoftKeyMenu(key); };
  window_.onSoftKey = [this](SoftKey key) { ShowSoftKeyMenu(key); };
  window_.onContextMenu = [this] { RunChosen(window_.ShowContextMenu(menu_.ContextMenu())); };
  window_.onToolbarButton = [this](int command) { RunChosen(command); };
}

void MainWindow::NoteInput() { shell_.lastInputTick = shell_.clock.Now(); }

void MainWindow::WakeView() {
  if (!view_.IsActive()) view_.Activate(true);
}

void MainWindow::HandleActivation(bool inFront) {
  NoteInput();
  if (inFront != view_.IsActive()) view_.Activate(inFront);
}

void MainWindow::HandleWheel(int notches) {
  NoteInput();
  if (shell_.settings.inputFlags.Get(InputFlags::wheelByLines)) {
    view_.ScrollLines(-notches);
  } else {
    RunAction(shell_, notches > 0 ? ActionCode::PreviousPage : ActionCode::NextPage);
  }
  // The wheel also reaches a window that does not have the keyboard.
  if (!view_.IsActive()) view_.Update();
}

void MainWindow::HandleKeepAliveTimer() {
  const bool idle = shell_.clock.Now() - shell_.lastInputTick > kIdleTimeout;
  if (idle && shell_.settings.powerFlags.Get(PowerFlags::desktopWhenIdle)) {
    window_.Minimise();
    view_.Activate(false);
  } else {
    shell_.desktop.ResetIdleTimer();
  }
}

void MainWindow::ShowSoftKeyMenu(SoftKey key) {
  RunChosen(window_.ShowSoftKeyMenu(key, menu_.SoftKeyMenu(key)));
}

void MainWindow::RunChosen(std::optional<int> command) {
  if (!command) return;
  WakeView();
  RunMenuCommand(shell_, static_cast<MenuCommand>(*command));
}

}  // namespace folivo
