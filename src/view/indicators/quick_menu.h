#pragma once

#include <optional>

#include "resources/menu_command.h"
#include "view/look/page_look.h"

namespace folivo {

// The list of what can be done with a selection, drawn over the page.
class QuickMenu {
 public:
  QuickMenu() = default;
  // With its top left corner at the anchor, or as near as keeps it inside the text area.
  QuickMenu(Point anchor, const Font& font, const Rect& textArea);

  [[nodiscard]] const Rect& Area() const { return area_; }
  // That of the row under the cursor; the last row has none and only closes the menu.
  [[nodiscard]] std::optional<MenuCommand> Command() const;

  // From either end it comes round to the other.
  void MoveCursor(int rows);
  // True when that moves the cursor.
  bool PointAt(int y);

  void PaintQuickMenu(Canvas& canvas, const PageLook& look, const Font& font) const;

 private:
  Rect area_;
  int rowHeight_ = 1;
  int cursor_ = 0;
};

}  // namespace folivo
