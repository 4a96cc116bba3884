#include "platform/qt/qt_desktop.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

#include "platform/path.h"
#include "platform/qt/convert.h"

namespace folivo {
namespace {

const QString kScreenSaverService = "org.freedesktop.ScreenSaver";
const QString kScreenSaverPath = "/org/freedesktop/ScreenSaver";

// Never waits: a bus without the service would keep a blocking call for its whole timeout.
std::optional<QDBusPendingCall> CallScreenSaver(const QString& method, const QVariantList& arguments = {}) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return std::nullopt;
  QDBusMessage call =
      QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService, method);
  call.setArguments(arguments);
  return bus.asyncCall(call);
}

}  // namespace

QtDesktop::~QtDesktop() { HoldScreenOn(false); }

void QtDesktop::SetClipboardText(TextView text) {
  QGuiApplication::clipboard()->setText(ToQt(text).replace("\r\n", "\n"));
}

bool QtDesktop::OpenFile(TextView path) {
  // By way of bytes, because a file name need not be text.
  const QByteArray encoded = QByteArray::fromStdString(HostPath(path)).toPercentEncoding("/");
  return QDesktopServices::openUrl(QUrl::fromEncoded("file://" + encoded));
}

bool QtDesktop::OpenAddress(TextView address) {
  // Without a scheme the opener would take the address for a file, or for an option of its own.
  const QUrl url(ToQt(address));
  return url.isValid() && !url.isRelative() && QDesktopServices::openUrl(url);
}

bool QtDesktop::StartProgram(TextView path, std::span<const Text> arguments) {
  QStringList list;
  for (const Text& argument : arguments) list.push_back(ToQt(argument));
  return QProcess::startDetached(QString::fromStdString(HostPath(path)), list);
}

void QtDesktop::HoldScreenOn(bool held) {
  if (held == held_) return;
  held_ = held;
  if (!held) {
    if (const auto cookie = std::exchange(cookie_, std::nullopt)) CallScreenSaver("UnInhibit", {*cookie});
    return;
  }
  const auto call = CallScreenSaver("Inhibit", {QGuiApplication::applicationDisplayName(), "Reading"});
  if (!call) return;
  auto* watcher = new QDBusPendingCallWatcher(*call, &answers_);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &answers_, [this, watcher] {
    const QDBusPendingReply<uint32_t> reply = *watcher;
    watcher->deleteLater();
    if (reply.isError()) return;
    // Given back before the answer came.
    if (!held_) {
      CallScreenSaver("UnInhibit", {reply.value()});
    } else {
      cookie_ = reply.value();
    }
  });
}

void QtDesktop::ResetIdleTimer() { static_cast<void>(CallScreenSaver("SimulateUserActivity")); }

}  // namespace folivo
