#include "view/layout/first_letter.h"

#include <utility>

namespace folivo {
namespace {

StyleWord BodyTextIn(TextStyleWord look) {
  StyleWord style = kBodyTextStyle;
  style.Set(StyleWord::font, look.Get(TextStyleWord::font));
  style.Set(StyleWord::italicMode, look.Get(TextStyleWord::italicMode));
  style.Set(StyleWord::boldMode, look.Get(TextStyleWord::boldMode));
  style.Set(StyleWord::sizeStep, look.Get(TextStyleWord::sizeStep));
  style.Set(StyleWord::colour, look.Get(TextStyleWord::colour));
  style.Set(StyleWord::shadow, look.Get(TextStyleWord::shadow));
  return style;
}

}  // namespace

FirstLetterHighlight::FirstLetterHighlight(const LayoutSettings& settings, const LaidOutLine& line)
    : active_(settings.profile.flags.Get(ProfileFlags::highlightFirstLetter) && line.beginsParagraph &&
              line.paragraphStyle.Get<Alignment>(TextStyleWord::alignment) != Alignment::Centred),
      mode_(settings.profile.flags.Get<Mode>(ProfileFlags::firstLetterMode)),
      style_(settings.firstLetterStyle) {}

bool FirstLetterHighlight::Takes(LayoutClass character) {
  const bool letter = character == LayoutClass::Letter;
  const bool number = character == LayoutClass::Number;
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
    active_ = word[i].style == kBodyTextStyle;
    if (!active_ || !Takes(CharLayoutClass(word[i].character))) continue;
    word[i].style = BodyTextIn(style_);
    for (; i + 1 < word.size() && ContinuesCharacter(word[i + 1].character); ++i)
      word[i + 1].style = word[i].style;
  }
  if (mode_ == Mode::AnyCharacter) active_ = false;
}

}  // namespace folivo
