#pragma once

#include <vector>

#include "document/book_parser.h"

namespace folivo {

// One laid-out character. A run of characters is measured and drawn as a whole: its first cell
// carries the whole width and the others none. A space between words is a run of its own.
struct CharCell : DocumentCell {
  int advance = 0;
  bool selected = false;
  bool marked = false;  // inside a highlight mark
};

enum class LineKind {
  Blank,
  Text,
  Picture,    // alone in its paragraph
  PageBreak,  // a new-page mark, which takes the rest of the column
};
enum class Column { Only, Left, Right };

struct LaidOutLine {
  std::vector<CharCell> cells;
  Position start = 0;
  Position end = 0;  // the position after the line

  ParagraphStyleWord paragraphStyle;
  bool beginsParagraph = false;
  bool endsParagraph = false;
  bool endsInsideWord = false;

  // From the text area's top left corner, with the column, the alignment and the page's vertical
  // shift allowed for.
  int leftIndent = 0;
  int top = 0;
  int height = 0;

  int widthUsed = 0;       // by the cells other than the spaces between words
  int widthAvailable = 0;  // within the indents
  LineKind kind = LineKind::Blank;
  Column column = Column::Only;

  [[nodiscard]] bool ShowsSomething() const { return kind == LineKind::Text || kind == LineKind::Picture; }
};

struct LaidOutPage {
  std::vector<LaidOutLine> lines;  // of both columns, each from its first line that shows something
  Position start = 0;
  Position end = 0;       // the position after the last line
  bool laidOut = false;   // the lines match the start
  int verticalShift = 0;  // above the first line
};

// The position of the page's first letter or picture; its start when it has none.
[[nodiscard]] inline Position FirstCharacterOf(const LaidOutPage& page) {
  for (const LaidOutLine& line : page.lines) {
    for (const CharCell& cell : line.cells) {
      if (cell.character < kFirstObjectChar || cell.character == kPictureObject) return cell.position;
    }
  }
  return page.start;
}

}  // namespace folivo
