/*
 * Hosts the page, the soft key bar and a stack of modal panes in one window. Present hands frames
 * to the page area, and presses on the bar go out through the window's slots. Run and RunPane each
 * put an event loop on a shared list, and Close quits all of them, so nested calls unwind to the
 * first. Arrange sets the geometry by hand and must follow a change of the window's size or of the
 * bar.
 */
#include "platform/qt/qt_window.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>

#include "platform/qt/convert.h"
#include "platform/qt/dialog/qt_dialog_pane.h"
#include "platform/qt/message_pane.h"
#include "platform/qt/page_area.h"
#include "platform/qt/popup_menu.h"
#include "platform/qt/soft_key_bar.h"
#include "platform/qt/window_manager.h"
#include "platform/registry.h"

namespace folivo {
namespace {

constexpr QSize kDefaultSize(480, 640);
constexpr QSize kMinSize(64, 64);
constexpr TextView kWindowKey = u"Window", kWidthName = u"Width", kHeightName = u"Height";

// To the control that last had it.
void GiveKeyboard(QWidget& layer) { (layer.focusWidget() ? layer.focusWidget() : &layer)->setFocus(); }

}  // namespace

QtWindow::QtWindow(const DeviceModel& model, Registry& registry, TimerSource& timers)
    : model_(model),
      registry_(registry),
      timers_(timers),
      page_(new PageArea(*this, this)),
      bar_(new SoftKeyBar(this)) {
  // The window's slots are looked up at each press, so they may be set after construction.
  bar_->onSoftKey = [this](SoftKey key) { onSoftKey(key); };
  bar_->onToolbarButton = [this](int command) { onToolbarButton(command); };
  setAttribute(Qt::WA_OpaquePaintEvent);  // the page and the bar cover all of it
  setMinimumSize(kMinSize);
  resize(OpeningSize());
  page_->setFocus();
  Arrange();
}

QSize QtWindow::OpeningSize() const {
  // A model with a screen fixes the size. Otherwise the stored size is cut to the available room;
  // a missing, zero or negative value makes it empty, and the default is taken.
  if (model_.screen) return {model_.screen->width, model_.screen->height};
  const QSize remembered(registry_.ReadNumber(kWindowKey, kWidthName).value_or(0),
                         registry_.ReadNumber(kWindowKey, kHeightName).value_or(0));
  const QSize room = screen()->availableSize();
  return remembered.isEmpty() ? FittingSize(kDefaultSize, room) : remembered.boundedTo(room);
}

void QtWindow::RememberSize() {
  const QSize normal = fullScreen_ ? windowedGeometry_.size() : size();
  const bool stretchedByHost = isFullScreen() && !fullScreen_;
  // A size equal to the opening one is not stored, so a default that was shrunk to fit a small
  // screen is worked out anew next time.
  if (model_.screen || stretchedByHost || normal == OpeningSize()) return;
  registry_.WriteNumber(kWindowKey, kWidthName, normal.width());
  registry_.WriteNumber(kWindowKey, kHeightName, normal.height());
}

// By hand, because the sizes must be right before the window is first shown.
void QtWindow::Arrange() {
  // Present reads this flag, since a frame may arrive from within onResize below.
  const QScopedValueRollback arranging(arranging_, true);
  const int barHeight = bar_->sizeHint().height();
  // isVisibleTo answers rightly even before the window is shown, when isVisible would be false.
  // With a height of 640 and a bar of 30, the page gets 610.
  const int pageHeight = bar_->isVisibleTo(this) ? height() - barHeight : height();
  page_->setGeometry(0, 0, width(), pageHeight);
  bar_->setGeometry(0, pageHeight, width(), barHeight);
  for (QWidget* pane : panes_) pane->setGeometry(rect());

  // The new size is stored before onResize runs, so a nested Arrange at the same size reports
  // nothing.
  if (std::exchange(reportedSize_, PageAreaSize()) != PageAreaSize() && !closed_) onResize();
}

bool QtWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal:
      Arrange();
      break;
    case QEvent::ActivationChange:
      ReportActivation();
      break;
    case QEvent::Close:
      Close();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

Size QtWindow::ScreenSize() const {
  // At a ratio of 1.5, a window of 480 by 640 counts as 720 by 960 device pixels.
  const QSize pixels = size() * devicePixelRatio();
  return {pixels.width(), pixels.height()};
}

Size QtWindow::PageAreaSize() const { return page_->DeviceSize(); }

void QtWindow::Present(std::shared_ptr<const Frame> frame, std::optional<Rect> changed) {
  const QRect dirty = page_->SetFrame(std::move(frame), changed);
  // A change of size ends in a paint of its own.
  if (arranging_) {
    page_->update(dirty);
  } else {
    // Draws before it returns, without waiting for the event loop.
    page_->repaint(dirty);
  }
}

void QtWindow::Show() {
  if (closed_) return;
  show();
  // A window manager decides for itself who gets the keyboard.
  if (!HasWindowManager()) activateWindow();
}

void QtWindow::SetFullScreen(bool on) {
  if (closed_ || std::exchange(fullScreen_, on) == on) return;
  // The host may not yet have undone the last full screen.
  if (on && (windowedGeometry_.isEmpty() || size() != screen()->size())) {
    windowedGeometry_ = geometry();
  }
  if (HasWindowManager()) {
    setWindowState(windowState().setFlag(Qt::WindowFullScreen, on));
  } else {
    setGeometry(on ? screen()->geometry() : windowedGeometry_);
  }
  // A hidden window gets its resize event only once it is shown, so the parts are laid out here.
  Arrange();
}

void QtWindow::SetMenuBarShown(bool shown) {
  if (shown == bar_->isVisibleTo(this)) return;
  bar_->setVisible(shown);
  Arrange();
}

void QtWindow::SetMenuBar(const MenuBarContent& content) {
  bar_->SetContent(content);
  // Taller pictures can raise the bar's height, which the page must then give up.
  Arrange();
}

void QtWindow::SetTitle(TextView title) {
  // The toolkit takes "[*]" for a placeholder unless it is doubled.
  setWindowTitle(ToQt(ReplaceAll(title, u"[*]", u"[*][*]")));
}

void QtWindow::SetIcon(const Image& icon) { setWindowIcon(QPixmap::fromImage(ToQt(icon))); }

void QtWindow::Minimise() {
  if (HasWindowManager()) setWindowState(windowState() | Qt::WindowMinimized);
}

void QtWindow::BringToFront() {
  if (closed_) return;
  setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
  if (!HasWindowManager()) TakeKeyboard(*this);
}

// A pane on top counts as not being in front, so opening one reports the page as inactive.
bool QtWindow::IsInFront() const { return !closed_ && panes_.empty() && isActiveWindow() && !isMinimized(); }

void QtWindow::ReportActivation() {
  if (!closed_) onActivate(IsInFront());
}

// Loading the cursor theme would delay the first page, so a window not yet shown does without.
void QtWindow::SetWaitCursor(bool shown) {
  shown = shown && isVisible();
  // Override cursors are stacked by the toolkit, so each one set must be restored exactly once.
  if (std::exchange(waitCursor_, shown) == shown) return;
  if (shown) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

std::optional<int> QtWindow::ShowSoftKeyMenu(SoftKey key, const Menu& menu) {
  return closed_ ? std::nullopt : bar_->ShowMenu(key, menu);
}

std::optional<int> QtWindow::ShowContextMenu(const Menu& menu) {
  return closed_ ? std::nullopt
                 : PopUpMenu(*bar_, menu, bar_->mapFrom(this, QPoint(1, 1)), Qt::TopLeftCorner);
}

// On a closed window RunPane returns at once, and the result is what the pane held from the start.
bool QtWindow::ShowMessageBox(const MessageBoxContent& content) {
  QEventLoop loop;
  MessagePane pane(content, loop);
  RunPane(pane, loop);
  return pane.Confirmed();
}

std::unique_ptr<DialogPane> QtWindow::CreateDialogPane(const DialogLook& look) {
  return std::make_unique<QtDialogPane>(*this, look);
}

void QtWindow::Run() {
  QEventLoop loop;
  RunUntilClosed(loop);
}

void QtWindow::RunUntilClosed(QEventLoop& loop) {
  // A quit sent before exec has no effect, so a loop started after Close would not end.
  if (closed_) return;
  loops_.push_back(&loop);
  loop.exec();
  loops_.pop_back();
}

void QtWindow::RunPane(QWidget& pane, QEventLoop& loop) {
  if (closed_) return;
  // Disabling just the top layer is enough, because the layers below it were disabled by the
  // earlier panes.
  QWidget* covered = panes_.empty() ? page_ : panes_.back();
  const bool waiting = waitCursor_;
  SetWaitCursor(false);

  pane.setParent(this);
  pane.setAttribute(Qt::WA_NoMousePropagation);
  pane.setGeometry(rect());
  panes_.push_back(&pane);
  ReportActivation();
  if (!isVisible()) Show();
  pane.show();
  // The keyboard moves while the covered layer is still enabled; disabling the control that holds
  // it would make the toolkit pick another.
  GiveKeyboard(pane);
  covered->setEnabled(false);  // keeps Tab inside the pane

  RunUntilClosed(loop);

  // Enabled first, because a disabled widget cannot take the keyboard.
  covered->setEnabled(true);
  GiveKeyboard(*covered);
  panes_.pop_back();
  pane.hide();
  // The window deletes its children when it is destroyed, and this one belongs to the caller.
  pane.setParent(nullptr);
  SetWaitCursor(waiting);
  // The page must not be painted before the command that opened the pane has finished its work.
  QMetaObject::invokeMethod(this, &QtWindow::ReportActivation, Qt::QueuedConnection);
}

void QtWindow::Close() {
  // The flag is set first, so a second call returns at once and code that runs while the popups
  // close cannot start a new loop.
  if (std::exchange(closed_, true)) return;
  ClosePopups();
  for (QEventLoop* loop : loops_) loop->quit();
  RememberSize();
  hide();
}

}  // namespace folivo
