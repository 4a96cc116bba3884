#pragma once

#include "view/hyphen_dictionary.h"
#include "view/layout/font_cache.h"
#include "view/layout/laid_out_page.h"
#include "view/layout/layout_settings.h"

namespace folivo {

// A page drops the blank lines that it would begin with, unless it was reached by paging back.
enum class PagingDirection { Forward, Backward };

// Sets pages of a document and finds where their neighbours start. It keeps nothing between calls
// and is cheap to make, so make one where it is needed.
class Paginator {
 public:
  Paginator(BookParser& document, const LayoutSettings& settings, FontCache& fonts,
            const HyphenDictionary& hyphenator);

  // Highlight marks included. The page may start later than asked.
  [[nodiscard]] LaidOutPage LayoutPage(int start, PagingDirection direction = PagingDirection::Forward);

  // Whether anything visible follows the page.
  [[nodiscard]] bool HasTextAfter(const LaidOutPage& page);

  // Where the page starts after the move: its own start when it cannot move. The page is laid out,
  // except for ScrollLineUp, which needs only its start.
  [[nodiscard]] int NextPage(const LaidOutPage& page);
  [[nodiscard]] int PreviousPage(const LaidOutPage& page);
  [[nodiscard]] int ScrollLineDown(const LaidOutPage& page);
  [[nodiscard]] int ScrollLineUp(const LaidOutPage& page);

  // The start of the page that ends at the position, with no line kept.
  [[nodiscard]] int StartOfPageBefore(int position);
};

}  // namespace folivo
