/*
 * Sets up Qt without a display and gives tests a window that notes what it is asked to show.
 * Present and SetMenuBar record their content and pass it on to QtWindow. ShowMessageBox records
 * it too but answers from the test's own values, so no box opens and nothing waits for a user.
 */
#include "support/gui/test_window.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QApplication>

#include "platform/qt/convert.h"

namespace folivo {

namespace {

// The toolkit's own offscreen screen is smaller than a window at its opening size.
std::filesystem::path WriteScreenConfiguration() {
  auto path = std::filesystem::temp_directory_path() / ("folivo2-screen-" + std::to_string(getpid()));
  std::ofstream(path) << R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                         R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  return path;
}

}  // namespace

void StartOffscreenToolkit() {
  if (QApplication::instance()) return;
  const std::filesystem::path screen = WriteScreenConfiguration();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.string()).c_str());
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORMTHEME"})
    qunsetenv(name);

  // QApplication keeps references to the count and the arguments, so they must live as long as it
  // does.
  static char name[] = "tests";
  static char* arguments[] = {name, nullptr};
  static int count = 1;
  new QApplication(count, arguments);  // lives as long as the process
  std::filesystem::remove(screen);
  // Otherwise closing the last window would ask the application to quit, though later tests open
  // more in the same process.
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

void TestWindow::SetMenuBar(const MenuBarContent& content) {
  menuBar = content;
  QtWindow::SetMenuBar(content);
}

bool TestWindow::ShowMessageBox(const MessageBoxContent& content) {
  messages.push_back(content);
  // Queued answers go first, then the callback, then lastAnswer: with false queued and no
  // callback, the first box gets false and the next lastAnswer.
  if (answers.empty()) return answering ? answering(content) : lastAnswer;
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
