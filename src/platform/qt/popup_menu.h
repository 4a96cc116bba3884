#pragma once

#include <optional>

#include <QWidget>

#include "platform/menu.h"

namespace folivo {

// Shows the menu with the given corner at a point of the owner, and waits for the chosen command.
// Esc and the soft keys close it.
[[nodiscard]] std::optional<int> PopUpMenu(QWidget& owner, const Menu& menu, QPoint point, Qt::Corner corner);

// Closes the open menus and drop-down lists, as if nothing had been chosen.
void ClosePopups();

}  // namespace folivo
