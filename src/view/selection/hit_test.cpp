/*
 * Finds the line, character cell, picture or link that a pen stroke touches on a laid-out page.
 * Each query on a stroke starts from LineAt; CellAt then walks along that line, adding up the
 * advances, until a cell holds both ends of the stroke. A stroke that leaves its cell therefore
 * finds no picture and no link.
 */
#include "view/selection/hit_test.h"

#include <algorithm>

namespace folivo {

std::optional<size_t> HitTest::LineAt(Point point) const {
  // Ruling out the opposite column, instead of asking for this one, lets a line that is in neither
  // Left nor Right match from both halves of the page.
  const Column otherSide = point.x > settings_.textArea.width / 2 ? Column::Left : Column::Right;
  const auto line = std::ranges::find_if(page_.lines, [&](const LaidOutLine& candidate) {
    return candidate.column != otherSide && point.y >= candidate.top &&
           point.y < candidate.top + candidate.height;
  });
  if (line == page_.lines.end()) return std::nullopt;
  return line - page_.lines.begin();
}

std::optional<Position> HitTest::PictureAt(const Stroke& stroke) const {
  return StyledCellAt(stroke, StyleWord::picture);
}

std::optional<Position> HitTest::LinkAt(const Stroke& stroke) const {
  return StyledCellAt(stroke, StyleWord::link);
}

bool HitTest::IsOnBlank(const Stroke& stroke) const {
  if (const CharCell* cell = CellAt(stroke)) return cell->character == u' ';
  const auto index = LineAt(stroke.from);
  if (!index || index != LineAt(stroke.to)) return false;
  const LaidOutLine& line = page_.lines[*index];
  int textRight = line.leftIndent;
  for (const CharCell& cell : line.cells) textRight += cell.advance;
  // With an indent of 20 and advances of 10 and 15, textRight is 45: both ends must lie below 20,
  // or both at 45 or beyond.
  return std::max(stroke.from.x, stroke.to.x) < line.leftIndent ||
         std::min(stroke.from.x, stroke.to.x) >= textRight;
}

const CharCell* HitTest::CellAt(const Stroke& stroke) const {
  const auto index = LineAt(stroke.from);
  if (!index) return nullptr;
  const LaidOutLine& line = page_.lines[*index];
  Point corner{line.leftIndent, line.top};
  for (const CharCell& cell : line.cells) {
    if (stroke.IsInside(Rect::At(corner, {cell.advance, line.height}))) return &cell;
    corner.x += cell.advance;
  }
  return nullptr;
}

std::optional<Position> HitTest::StyledCellAt(const Stroke& stroke, BitField styleBit) const {
  const CharCell* cell = CellAt(stroke);
  if (cell == nullptr || !cell->style.Get<bool>(styleBit)) return std::nullopt;
  return cell->position;
}

}  // namespace folivo
