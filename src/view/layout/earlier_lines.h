#pragma once

#include "view/layout/line_breaker.h"

namespace folivo {

// The lines that lead up to a position, from the last one backward and without their cells. Lines
// can only be broken forward, so each paragraph is laid out, once, when the walk comes to it.
class EarlierLines {
 public:
  // A line that the position falls into is the first when it shows something before the position.
  EarlierLines(BookParser& document, LineBreaker& breaker, Position end)
      : document_(document), breaker_(breaker), end_(end) {}

  // Null at the start of the document. The line lasts until the next call.
  [[nodiscard]] const LaidOutLine* Peek();
  void Pop() { lines_.pop_back(); }

  // Passes over lines that show nothing, to the next one that does.
  [[nodiscard]] const LaidOutLine* PeekVisible();

 private:
  void LayOutParagraph();

  BookParser& document_;
  LineBreaker& breaker_;
  Position end_;  // of what has not been laid out
  std::vector<LaidOutLine> lines_;
};

}  // namespace folivo
