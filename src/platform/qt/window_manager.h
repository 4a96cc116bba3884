#pragma once

#include <QSize>

class QWidget;

namespace folivo {

// False on a bare X server, where nobody minimises a window or stretches it over the screen.
[[nodiscard]] bool HasWindowManager();

// The size at which a window that wants this size opens on a screen with this much room: the same
// shape, smaller when it would not fit with a window manager's frame around it.
[[nodiscard]] QSize FittingSize(QSize wanted, QSize room);

// On a bare X server the toolkit asks for the keyboard with the time of the last event that it saw,
// which loses to any client that took the keyboard since.
void TakeKeyboard(const QWidget& window);

}  // namespace folivo
