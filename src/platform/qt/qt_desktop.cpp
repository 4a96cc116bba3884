#include "platform/qt/qt_desktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "platform/path.h"
#include "platform/qt/convert.h"

namespace folivo {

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

}  // namespace folivo
