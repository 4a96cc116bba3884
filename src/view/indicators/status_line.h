#pragma once

#include <optional>
#include <vector>

#include "view/indicators/status_values.h"
#include "view/look/page_look.h"

namespace folivo {

struct StatusItem {
  Rect area;
  Text text;
  Colour colour;
  std::optional<TapCode> tapCode;
};

// The items of one page's status line and where they lie, for drawing and for taps.
struct StatusLine {
  std::vector<StatusItem> items;
  Rect progress;  // of the progress line wherever that lies, since the items may decide its ends
};

[[nodiscard]] StatusLine LayOutStatusLine(const PageLook& look, const Font& font, const StatusValues& values);
void PaintStatusLine(Canvas& canvas, const Font& font, const StatusLine& line);

// Takes the place of the items in a selection mode.
void PaintModeCaption(Canvas& canvas, const PageLook& look, const Font& font, TextView caption);

}  // namespace folivo
