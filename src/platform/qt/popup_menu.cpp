#include "platform/qt/popup_menu.h"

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
  PopupMenu(const Menu& menu, QWidget& parent) : QMenu(&parent) {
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
        item.children.empty() ? addAction(QString()) : addMenu(new PopupMenu(item.children, *this));
    action->setText(ToQt(item.caption).replace("&", "&&"));
    action->setData(item.command);
    action->setEnabled(item.enabled);
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
  }

  // Highlights the first item of the outermost menu. Naming it as the active one would open its submenu.
  void showEvent(QShowEvent*) override {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    if (!qobject_cast<QMenu*>(parent())) QMenu::keyPressEvent(&down);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_F1 && event->key() != Qt::Key_F2) {
      QMenu::keyPressEvent(event);
    } else if (!event->isAutoRepeat()) {
      ClosePopups();
    }
  }
};

}  // namespace

std::optional<int> PopUpMenu(QWidget& owner, const Menu& menu, QPoint point, Qt::Corner corner) {
  PopupMenu popup(menu, owner);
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
