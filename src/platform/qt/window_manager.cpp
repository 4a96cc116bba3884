#include "platform/qt/window_manager.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include <QGuiApplication>
#include <QWidget>

namespace folivo {
namespace {

// Enough for a title bar and the borders of the usual window managers.
constexpr QSize kFrameAllowance(16, 48);

xcb_connection_t* X11Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

// A window manager is the one client that has the root's children redirected to it.
bool HasWindowManager() {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return true;

  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), nullptr),
      &std::free);
  return !attributes || (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
}

QSize FittingSize(QSize wanted, QSize room) {
  const QSize inside = room - kFrameAllowance;
  if (wanted.width() <= inside.width() && wanted.height() <= inside.height()) return wanted;
  return wanted.scaled(inside, Qt::KeepAspectRatio);
}

void TakeKeyboard(const QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !window.isVisible()) return;
  xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window.winId(), XCB_CURRENT_TIME);
  xcb_flush(connection);
}

}  // namespace folivo
