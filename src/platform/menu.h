#pragma once

#include <vector>

#include "base/image.h"
#include "base/text.h"

namespace folivo {

// A command, a submenu (it has children) or a separator (it has no caption).
struct MenuItem {
  Text caption;
  int command = 0;  // what the menu yields when the item is chosen
  bool enabled = true;
  bool checked = false;
  std::vector<MenuItem> children;

  [[nodiscard]] bool IsSeparator() const { return caption.empty(); }
};
using Menu = std::vector<MenuItem>;

enum class SoftKey { Left, Right };

// A soft key or toolbar button. One that has a picture shows it, with the caption as its tool tip.
struct BarButton {
  Text caption;
  Image picture;  // in device pixels
  int command = 0;
};

struct MenuBarContent {
  BarButton left;
  BarButton right;
  std::vector<BarButton> toolbar;
};

}  // namespace folivo
