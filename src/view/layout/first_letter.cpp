/*
 * Restyles the opening characters of a paragraph, word by word. Whether the highlight is still
 * running is carried from one word to the next, so words must come in text order.
 */
#include "view/layout/first_letter.h"

#include <utility>

namespace folivo {

FirstLetterHighlight::FirstLetterHighlight(const LayoutSettings& settings, const LaidOutLine& line)
    : active_(settings.profile.flags.Get(ProfileFlags::highlightFirstLetter) && line.beginsParagraph &&
              line.paragraphStyle.Get<Alignment>(TextStyleWord::alignment) != Alignment::Centred),
      mode_(settings.profile.flags.Get<Mode>(ProfileFlags::firstLetterMode)),
      style_(With(StyleWord::LookOf(settings.firstLetterStyle), StyleWord::baseText, true)) {}

bool FirstLetterHighlight::Takes(LayoutClass character) {
  const bool letter = character == LayoutClass::Letter;
  const bool number = character == LayoutClass::Number;
  // This remembers the class of the last character, so each character may be passed only once. In
  // AnyCharacter mode "12a" highlights both digits, and the letter then ends it.
  const bool endsNumber = std::exchange(afterNumber_, number) && !number;
  switch (mode_) {
    case Mode::IfLetter:
      active_ = false;
      return letter;
    case Mode::AnyCharacter:
      active_ = number;
      return !endsNumber;
    case Mode::UpToLetter:
      active_ = !letter && !endsNumber;
      return !endsNumber;
    case Mode::FirstLetter:
      break;
  }
  active_ = !letter;
  return letter;
}

void FirstLetterHighlight::Apply(std::span<CharCell> word) {
  for (size_t i = 0; active_ && i < word.size(); ++i) {
    // The first cell in another style ends the highlight for good.
    active_ = word[i].style == kBodyTextStyle;
    if (!active_ || !Takes(CharLayoutClass(word[i].character))) continue;
    word[i].style = style_;
    // Continuing cells take the same style and are stepped over, so they do not count as
    // characters of their own.
    for (; i + 1 < word.size() && ContinuesCharacter(word[i + 1].character); ++i)
      word[i + 1].style = word[i].style;
  }
  if (mode_ == Mode::AnyCharacter) active_ = false;
}

}  // namespace folivo
