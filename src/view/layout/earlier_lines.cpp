/*
 * Serves lines backward from a stack that is refilled one paragraph at a time. The next paragraph
 * is laid out only when the stack is empty, so the line nearest the end position is always on top.
 */
#include "view/layout/earlier_lines.h"

#include <algorithm>

#include "view/layout/layout_characters.h"

namespace folivo {

const LaidOutLine* EarlierLines::Peek() {
  while (lines_.empty() && end_ > 0) LayOutParagraph();
  return lines_.empty() ? nullptr : &lines_.back();
}

const LaidOutLine* EarlierLines::PeekVisible() {
  while (Peek() && !Peek()->ShowsSomething()) Pop();
  return Peek();
}

void EarlierLines::LayOutParagraph() {
  // A paragraph's mark is the end of the line before it.
  const Position boundary = document_.PrevParagraphBoundary(end_);
  const Position start =
      boundary > 0 && document_.CharAt(boundary) == kParagraphMark ? boundary + 1 : boundary;

  const auto showsBeforeEnd = [this](const CharCell& cell) {
    return cell.position < end_ && LeavesInk(cell.character);
  };
  for (LineCursor cursor = breaker_.CursorAt(start); cursor.position < std::min(end_, document_.length);) {
    LaidOutLine line = breaker_.LayoutLine(cursor);
    // A line that crosses the end is kept only for ink before it. The test needs the cells, so
    // they are dropped afterwards.
    if (line.end > end_ && std::ranges::none_of(line.cells, showsBeforeEnd)) break;
    line.cells = std::vector<CharCell>();
    lines_.push_back(std::move(line));
  }
  // The next refill ends where this paragraph starts.
  end_ = start;
}

}  // namespace folivo
