#pragma once

#include <string>
#include <vector>

#include "support/fixed_fonts.h"
#include "support/test_book.h"
#include "view/layout/paginator.h"

namespace folivo {

using Lines = std::vector<std::string>;

// Spaces and added hyphens as they are shown, a picture as "@"; no markers, no blank lines at the end.
[[nodiscard]] Lines TextOf(const LaidOutPage& page);

// An FB2 book whose sections start new pages, set in characters of 10 by 20 pixels with no indent,
// highlight or spacing. "<image l:href='#p'/>" is a picture of 60 by 30. Words break before "ba",
// "ka" and "ma".
class LayoutFixture {
 public:
  explicit LayoutFixture(const std::string& section, int characters = 10, int lines = 4);

  // Again, after a change of the book's text styles.
  void Open();

  [[nodiscard]] Paginator Pages();
  [[nodiscard]] LaidOutPage Page(Position start = 0) { return Pages().LayoutPage(start); }
  [[nodiscard]] Lines Show(Position start = 0) { return TextOf(Page(start)); }

  TestBook book;
  LayoutSettings settings;
  HyphenDictionary hyphenator{book.folder.Path()};

 private:
  FixedFonts fonts_;
  FontCache fontCache_{fonts_};
};

}  // namespace folivo
