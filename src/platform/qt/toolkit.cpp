#include "platform/qt/toolkit.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QSocketNotifier>

#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_timers.h"
#include "platform/qt/qt_window.h"

namespace folivo {
namespace {

// The toolkit says at length that it has no display, and aborts.
void HandleStartMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::fputs("folivo2: cannot open a display; check DISPLAY or WAYLAND_DISPLAY\n", stderr);
  std::_Exit(EXIT_FAILURE);
}

// The toolkit is kept from the command line, which holds a book's name and no options.
class Application {
 public:
  Application() {
    const QtMessageHandler usual = qInstallMessageHandler(HandleStartMessage);
    QApplication::setDesktopFileName(name_);
    application_ = std::make_unique<QApplication>(count_, arguments_);
    QApplication::setQuitOnLastWindowClosed(false);
    qInstallMessageHandler(usual);
    // The toolkit has adopted the user's locale, whose decimal comma would get into stored texts.
    std::setlocale(LC_NUMERIC, "C");
  }

 private:
  char name_[8] = "folivo2";
  char* arguments_[2] = {name_, nullptr};
  int count_ = 1;
  std::unique_ptr<QApplication> application_;
};

}  // namespace

struct Toolkit::Parts {
  Parts(const DeviceModel& model, Registry& registry) : window(model, registry, timers) {}

  Application application;
  QtTimers timers;
  QtDesktop desktop;
  QtWindow window;
};

Toolkit::Toolkit(const DeviceModel& model, Registry& registry)
    : parts_(std::make_unique<Parts>(model, registry)) {}

Toolkit::~Toolkit() = default;

Window& Toolkit::GetWindow() { return parts_->window; }
Desktop& Toolkit::GetDesktop() { return parts_->desktop; }

void Toolkit::Watch(const Descriptor& descriptor, std::function<void()> handler) {
  if (!descriptor) return;
  auto* notifier = new QSocketNotifier(descriptor.Number(), QSocketNotifier::Read, &parts_->window);
  QObject::connect(notifier, &QSocketNotifier::activated, std::move(handler));
}

void Toolkit::Run() { parts_->window.Run(); }

}  // namespace folivo
