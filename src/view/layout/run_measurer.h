#pragma once

#include <span>

#include "view/layout/font_cache.h"
#include "view/layout/laid_out_page.h"

namespace folivo {

struct WordExtent {
  int width = 0;
  int height = 0;      // of a line that holds the word
  int spaceWidth = 0;  // of a space before it
};

// Measures a word run by run: each stretch of letters in one style, each punctuation mark and each picture.
class RunMeasurer {
 public:
  RunMeasurer(BookParser& document, const LayoutSettings& settings, FontCache& fonts)
      : document_(document), settings_(settings), fonts_(fonts) {}

  // Sets the advances of the cells.
  WordExtent MeasureRun(std::span<CharCell> cells, int maxPictureWidth);

 private:
  [[nodiscard]] int TextWidth(std::span<const CharCell> run, const StyleFont& font, const CharCell* next);
  [[nodiscard]] bool LeansTheSameWay(const CharCell& cell, StyleWord before);

  BookParser& document_;
  const LayoutSettings& settings_;
  FontCache& fonts_;
  Text runText_;
};

}  // namespace folivo
