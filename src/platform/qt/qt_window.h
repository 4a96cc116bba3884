#pragma once

#include <vector>

#include <QEventLoop>
#include <QWidget>

#include "platform/device.h"
#include "platform/window.h"

namespace folivo {

class PageArea;
class SoftKeyBar;

class QtWindow : public QWidget, public Window {
 public:
  QtWindow(const DeviceModel& model, Registry& registry, TimerSource& timers);

  // Handles events until the window is closed.
  void Run();
  // Lays the pane over the whole window, and over any earlier pane, gives it the keyboard and runs
  // the loop until the pane quits it or the window is closed. The pane stays the caller's.
  void RunPane(QWidget& pane, QEventLoop& loop);
  // The pane on top; null when the page is.
  [[nodiscard]] QWidget* TopPane() const { return panes_.empty() ? nullptr : panes_.back(); }

  Size ScreenSize() const override;
  Size PageAreaSize() const override;
  double Scale() const override { return devicePixelRatio(); }
  int ColourDepth() const override { return model_.colourDepth; }
  TimerSource& Timers() override { return timers_; }

  void Present(std::shared_ptr<const Frame> frame, std::optional<Rect> changed) override;

  void Show() override;
  void SetFullScreen(bool on) override;
  void SetMenuBarShown(bool shown) override;
  void SetMenuBar(const MenuBarContent& content) override;
  void SetTitle(TextView title) override;
  void SetIcon(const Image& icon) override;
  void Minimise() override;
  void BringToFront() override;
  bool IsInFront() const override;
  void SetWaitCursor(bool shown) override;

  std::optional<int> ShowSoftKeyMenu(SoftKey key, const Menu& menu) override;
  std::optional<int> ShowContextMenu(const Menu& menu) override;
  bool ShowMessageBox(const MessageBoxContent& content) override;
  std::unique_ptr<DialogPane> CreateDialogPane(const DialogLook& look) override;

  void Close() override;
  bool IsClosed() const override { return closed_; }

 private:
  bool event(QEvent* event) override;

  [[nodiscard]] QSize OpeningSize() const;
  void RememberSize();
  void Arrange();
  void ReportActivation();
  void RunUntilClosed(QEventLoop& loop);

  DeviceModel model_;
  Registry& registry_;
  TimerSource& timers_;
  PageArea* page_;
  SoftKeyBar* bar_;
  std::vector<QWidget*> panes_;
  std::vector<QEventLoop*> loops_;
  Size reportedSize_;
  QRect windowedGeometry_;
  bool fullScreen_ = false;
  bool arranging_ = false;
  bool waitCursor_ = false;
  bool closed_ = false;
};

}  // namespace folivo
