#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/frame.h"
#include "platform/qt/qt_window.h"

namespace folivo {

// Starts the toolkit on its offscreen platform, once for the process.
void StartOffscreenToolkit();

// Handles the events that are waiting, and those that they cause.
void SettleEvents();

// The real window, offscreen, except that message boxes are recorded and answered at once.
class TestWindow final : public QtWindow {
 public:
  // The toolkit must be started.
  using QtWindow::QtWindow;

  void Present(std::shared_ptr<const Frame> frame, std::optional<Rect> changed) override;
  bool ShowMessageBox(const MessageBoxContent& content) override;
  void SetMenuBar(const MenuBarContent& content) override;

  [[nodiscard]] Text Title() const;
  // The texts of the messages shown since the last call.
  [[nodiscard]] std::vector<Text> TakeMessages();

  std::shared_ptr<const Frame> presented;
  int presentCount = 0;
  MenuBarContent menuBar;
  std::vector<MessageBoxContent> messages;
  std::deque<bool> answers;  // to the coming messages
  bool lastAnswer = true;    // when there is none left, and no answering
  std::function<bool(const MessageBoxContent&)> answering;
};

}  // namespace folivo
