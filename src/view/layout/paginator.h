#pragma once

#include "view/layout/earlier_lines.h"
#include "view/layout/line_breaker.h"

namespace folivo {

// Blank lines at the top of a page take no room. Its start moves past them, unless it was reached by
// paging back or is the beginning of the book.
enum class PagingDirection { Forward, Backward };

// Sets pages of a document and finds where their neighbours start. It keeps nothing between calls
// and is cheap to make, so make one where it is needed.
class Paginator {
 public:
  Paginator(BookParser& document, const LayoutSettings& settings, FontCache& fonts,
            const HyphenDictionary& hyphenator);

  // Highlight marks included. The page may start later than asked.
  [[nodiscard]] LaidOutPage LayoutPage(Position start, PagingDirection direction = PagingDirection::Forward);

  // Whether anything visible follows the page.
  [[nodiscard]] bool HasTextAfter(const LaidOutPage& page);

  // Where the page starts after the move: its own start when it cannot move. The page is laid out,
  // except for ScrollLineUp, which needs only its start.
  [[nodiscard]] Position NextPage(const LaidOutPage& page);
  [[nodiscard]] Position PreviousPage(const LaidOutPage& page);
  [[nodiscard]] Position ScrollLineDown(const LaidOutPage& page);
  [[nodiscard]] Position ScrollLineUp(const LaidOutPage& page);

  // The start of the page that ends at the position, with no line kept.
  [[nodiscard]] Position StartOfPageBefore(Position position);

 private:
  [[nodiscard]] LaidOutPage SetLines(Position start);
  [[nodiscard]] bool HasTextBetween(Position start, Position end);
  [[nodiscard]] bool KeepsLine(const LaidOutPage& page) const;
  // Takes the lines that fill a column from its bottom up, and returns the start of the top one.
  [[nodiscard]] std::optional<Position> FillColumnBackward(EarlierLines& earlier) const;

  BookParser& document_;
  const LayoutSettings& settings_;
  FontCache& fonts_;
  LineBreaker breaker_;
};

}  // namespace folivo
