/*
 * Cuts a word into runs, measures each with the font of its style and adds up the widths, while
 * the height is that of the tallest run. Advances are cleared first, so the same cells can be
 * measured again after a word has been cut or given a hyphen.
 */
#include "view/layout/run_measurer.h"

#include "view/layout/layout_characters.h"
#include "view/layout/shown_picture.h"

namespace folivo {
namespace {

constexpr bool StandsAlone(char16_t c) {
  return c >= kFirstObjectChar || CharBreakClass(c) == BreakClass::Break;
}
constexpr bool IsText(char16_t c) { return c != kPictureObject && !IsZeroWidth(c); }

size_t RunLength(std::span<const CharCell> cells) {
  if (StandsAlone(cells[0].character)) return 1;
  size_t length = 1;
  while (length < cells.size() && cells[length].style == cells[0].style &&
         !StandsAlone(cells[length].character)) {
    ++length;
  }
  return length;
}

}  // namespace

// The room for a slanted last letter is added only where the slant ends. With a width of 40 and an
// overhang of 2, the run takes 42, or 40 when the next cell leans the same way.
int RunMeasurer::TextWidth(std::span<const CharCell> run, const StyleFont& font, const CharCell* next) {
  runText_.resize(run.size());
  std::ranges::transform(run, runText_.begin(), &CharCell::character);
  const int width = font.font->Width(runText_);
  if (font.italicOverhang == 0) return width;
  // More room than the last letter needs would part a highlighted first letter from its word.
  const int overhang = std::min(font.italicOverhang, font.font->Overhang(runText_));
  return next && LeansTheSameWay(*next, run[0].style) ? width : width + overhang;
}

// Italics of one face nest into each other and need no room between them.
bool RunMeasurer::LeansTheSameWay(const CharCell& cell, StyleWord before) {
  return IsText(cell.character) && cell.style.Get(StyleWord::font) == before.Get(StyleWord::font) &&
         fonts_.SelectStyleFont(cell.style).italicOverhang != 0;
}

WordExtent RunMeasurer::MeasureRun(std::span<CharCell> cells, int maxPictureWidth) {
  WordExtent extent;
  for (CharCell& cell : cells) cell.advance = 0;
  while (!cells.empty()) {
    const auto run = cells.first(RunLength(cells));
    cells = cells.subspan(run.size());
    CharCell& first = run[0];

    if (first.character == kPictureObject) {
      const int descent = fonts_.BodyFont().descent;
      const Size size = FindShownPicture(document_, first.position, settings_, descent, maxPictureWidth).size;
      first.advance = size.width;
      // The picture stands on the baseline, with the body font's descent kept free below it.
      extent.height = std::max(extent.height, descent + size.height);
    } else if (IsText(first.character)) {
      const StyleFont& font = fonts_.SelectStyleFont(first.style);
      extent.height = std::max(extent.height, font.height + settings_.LineSpacing());
      // The first text run decides, so the space before a word suits its first letter; a word of
      // pictures alone falls back on the body font.
      if (extent.spaceWidth == 0) extent.spaceWidth = font.spaceWidth;
      // By now cells begins after the run, so its first entry is the neighbour that the overhang
      // might touch.
      first.advance = TextWidth(run, font, cells.empty() ? nullptr : cells.data());
    }
    extent.width += first.advance;
  }
  if (extent.spaceWidth == 0) extent.spaceWidth = fonts_.BodyFont().spaceWidth;
  return extent;
}

}  // namespace folivo
