#pragma once

#include <vector>

#include <QEventLoop>
#include <QWidget>

#include "platform/device.h"
#include "platform/window.h"

namespace folivo {

class PageArea;
class SoftKeyBar;

class QtWindow final : public Window, public QWidget {
 public:
  QtWindow(const DeviceModel& model, Registry& registry, TimerSource& timers);
  ~QtWindow() override;

  // Lays the pane over the whole window, and over any earlier pane, gives it the keyboard and runs
  // the loop until the pane quits it or the window is closed. The pane stays the caller's.
  void RunPane(QWidget& pane, QEventLoop& loop);
  // The pane on top; null when the page is.
  [[nodiscard]] QWidget* TopPane() const;

  // The rest is declared by Window.
};

}  // namespace folivo
