#pragma once

#include <optional>

#include "view/layout/laid_out_page.h"
#include "view/layout/layout_settings.h"

namespace folivo {

// Where the pen went down and where it is now.
struct Stroke {
  Point from;
  Point to;

  [[nodiscard]] bool IsInside(const Rect& area) const { return area.Contains(from) && area.Contains(to); }
  [[nodiscard]] Stroke Shifted(int dx, int dy) const {
    return {{from.x + dx, from.y + dy}, {to.x + dx, to.y + dy}};
  }
};

// What lies where on a page. Points count from the text area's top left corner.
class HitTest {
 public:
  HitTest(const LaidOutPage& page, const LayoutSettings& settings) : page_(page), settings_(settings) {}

  // The index of the line at the point's height, in the column on the point's side.
  [[nodiscard]] std::optional<size_t> LineAt(Point point) const;

  [[nodiscard]] std::optional<Position> PictureAt(const Stroke& stroke) const;
  [[nodiscard]] std::optional<Position> LinkAt(const Stroke& stroke) const;
  // Whether the stroke stays on one space, or before or after the text of one line.
  [[nodiscard]] bool IsOnBlank(const Stroke& stroke) const;

 private:
  // The first cell of the run that holds the whole stroke.
  [[nodiscard]] const CharCell* CellAt(const Stroke& stroke) const;
  [[nodiscard]] std::optional<Position> StyledCellAt(const Stroke& stroke, BitField styleBit) const;

  const LaidOutPage& page_;
  const LayoutSettings& settings_;
};

}  // namespace folivo
