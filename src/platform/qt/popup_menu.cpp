#include "platform/qt/popup_menu.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "platform/qt/convert.h"

namespace folivo {
namespace {

// Rows tall enough for a finger, in the colours of the desktop.
constexpr auto kMenuStyle = R"(
  QMenu { background: palette(base); color: palette(text); border: 1px solid palette(mid); padding: 4px 0; }
  QMenu::item { padding: 5px 26px 5px 14px; }
  QMenu::item:selected { background: palette(highlight); color: palette(highlighted-text); }
  QMenu::item:disabled { color: #909090; }
  QMenu::indicator { left: 7px; }
  QMenu::separator { height: 1px; background: palette(midlight); margin: 4px 8px; }
)";

class PopupMenu final : public QMenu {
 public:
  // The screen is the window of the device, so the menu and its submenus stay within it.
  PopupMenu(const Menu& menu, QWidget& parent, const QWidget& screen) : QMenu(&parent), screen_(screen) {
    setFont(parent.font());
    for (const MenuItem& item : menu) Add(item);
  }

 private:
  void Add(const MenuItem& item) {
    if (item.IsSeparator()) {
      addSeparator();
      return;
    }
    QAction* action =
        item.children.empty() ? addAction(QString()) : addMenu(new PopupMenu(item.children, *this, screen_));
    action->setText(ToQt(item.caption).replace("&", "&&"));
    action->setData(item.command);
    action->setEnabled(item.enabled);
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
  }

  // Highlights the first item of the outermost menu. Naming it as the active one would open its submenu.
  void showEvent(QShowEvent*) override {
    const auto* outer = qobject_cast<QMenu*>(parent());
    move(PlaceOnScreen(outer));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    if (!outer) QMenu::keyPressEvent(&down);
  }

  // A submenu that would leave the screen on the right opens on the left of its menu instead.
  [[nodiscard]] QPoint PlaceOnScreen(const QMenu* outer) const {
    const QRect screen(screen_.mapToGlobal(QPoint(0, 0)), screen_.size());
    QRect place = geometry();
    if (outer && place.right() > screen.right()) place.moveRight(outer->geometry().left() - 1);
    place.moveRight(std::min(place.right(), screen.right()));
    place.moveLeft(std::max(place.left(), screen.left()));
    place.moveBottom(std::min(place.bottom(), screen.bottom()));
    place.moveTop(std::max(place.top(), screen.top()));
    return place.topLeft();
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_F1 && event->key() != Qt::Key_F2) {
      QMenu::keyPressEvent(event);
    } else if (!event->isAutoRepeat()) {
      ClosePopups();
    }
  }

  const QWidget& screen_;
};

}  // namespace

std::optional<int> PopUpMenu(QWidget& owner, const Menu& menu, QPoint point, Qt::Corner corner) {
  PopupMenu popup(menu, owner, *owner.window());
  popup.setStyleSheet(kMenuStyle);
  // A click on the soft key closes its menu, and must not open it again.
  popup.setAttribute(Qt::WA_NoMouseReplay);

  const QSize size = popup.sizeHint();
  if (corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner) point.rx() -= size.width();
  if (corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner) point.ry() -= size.height();

  const QAction* chosen = popup.exec(owner.mapToGlobal(point));
  return chosen ? std::optional(chosen->data().toInt()) : std::nullopt;
}

void ClosePopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace folivo
