#pragma once

#include "app/keyboard.h"
#include "shell/shell.h"
#include "ui/main_menu.h"

namespace folivo {

// Turns what happens to the window into calls of the view, actions and menu commands.
class MainWindow {
 public:
  MainWindow(Shell& shell, const MainMenu& menu);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;
  ~MainWindow();

 private:
  void WireInput();
  void WireMenus();

  void NoteInput();
  void WakeView();
  void HandleActivation(bool inFront);
  void HandleWheel(int notches);
  void HandleKeepAliveTimer();
  void ShowSoftKeyMenu(SoftKey key);
  void RunChosen(std::optional<int> command);

  Shell& shell_;
  Window& window_;
  ReaderView& view_;
  const MainMenu& menu_;
  Keyboard keyboard_;
};

}  // namespace folivo
