#include "support/gui/test_window.h"

#include <QApplication>

#include "platform/qt/convert.h"

namespace folivo {

void StartOffscreenToolkit() {
  if (QApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORMTHEME"})
    qunsetenv(name);

  static char name[] = "tests";
  static char* arguments[] = {name, nullptr};
  static int count = 1;
  new QApplication(count, arguments);  // lives as long as the process
  QApplication::setQuitOnLastWindowClosed(false);
}

void SettleEvents() {
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round) QApplication::processEvents();
}

void TestWindow::Present(std::shared_ptr<const Frame> frame, std::optional<Rect> changed) {
  presented = frame;
  ++presentCount;
  QtWindow::Present(std::move(frame), changed);
}

bool TestWindow::ShowMessageBox(const MessageBoxContent& content) {
  messages.push_back(content);
  if (answers.empty()) return true;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

Text TestWindow::Title() const { return FromQt(windowTitle()); }

std::vector<Text> TestWindow::TakeMessages() {
  std::vector<Text> texts;
  for (const MessageBoxContent& message : std::exchange(messages, {})) texts.push_back(message.text);
  return texts;
}

}  // namespace folivo
