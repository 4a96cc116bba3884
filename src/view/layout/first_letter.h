#pragma once

#include <span>

#include "view/layout/laid_out_page.h"
#include "view/layout/layout_characters.h"
#include "view/layout/layout_settings.h"

namespace folivo {

// Gives the beginning of a paragraph the first-letter style, as the words of a line pass through it.
class FirstLetterHighlight {
 public:
  FirstLetterHighlight(const LayoutSettings& settings, const LaidOutLine& line);

  void Apply(std::span<CharCell> word);

 private:
  // The values of ProfileFlags::firstLetterMode.
  enum class Mode { IfLetter, AnyCharacter, UpToLetter, FirstLetter };

  // Whether the next character is highlighted; it may end the highlight either way.
  [[nodiscard]] bool Takes(LayoutClass character);

  bool active_;
  Mode mode_;
  StyleWord style_;
  bool afterNumber_ = false;
};

}  // namespace folivo
