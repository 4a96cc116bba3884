/*
 * Places lines one below another in a column and aligns each on the way in. The vector of lines is
 * shared by the page, so the index of this column's first line tells its own lines from those
 * before it. The used height grows with each line and decides whether the next one fits.
 */
#include "view/layout/column_filler.h"

#include <algorithm>
#include <span>

namespace folivo {
namespace {

// The spaces of a link keep their width, so that its underline has no gaps.
bool Stretches(const CharCell& cell) { return cell.character == u' ' && !cell.style.Get(StyleWord::link); }

int WidthOf(const LaidOutLine& line) {
  int width = 0;
  for (const CharCell& cell : line.cells) width += cell.advance;
  return width;
}

void SpreadSpaces(LaidOutLine& line, int extra) {
  auto spaces = static_cast<int>(std::ranges::count_if(line.cells, Stretches));
  for (CharCell& cell : line.cells) {
    if (!Stretches(cell)) continue;
    // Dividing what remains by the spaces that remain uses up the extra width exactly: 10 over
    // three spaces gives 3, 3 and 4. A line with no such space never reaches the division.
    const int share = extra / spaces--;
    cell.advance += share;
    extra -= share;
  }
}

}  // namespace

bool ColumnFiller::HasRoomFor(const LaidOutLine& line) const {
  return IsEmpty() || line.kind == LineKind::PageBreak || line.height <= HeightLeft();
}

void ColumnFiller::Add(LaidOutLine line) {
  if (IsEmpty() && !line.ShowsSomething()) return;
  if (line.kind == LineKind::PageBreak) {
    // The picture is centred first, because that uses up height and the break then takes only what
    // is left.
    CentreLonePicture();
    line.height = HeightLeft();
  }
  Align(line);
  // This follows the alignment, which sets a picture's indent afresh and would wipe out the
  // column's offset.
  if (column_ == Column::Right) line.leftIndent += settings_.RightColumnLeft();
  line.column = column_;
  line.top = usedHeight_;
  usedHeight_ += line.height;
  lines_.push_back(std::move(line));
}

void ColumnFiller::Align(LaidOutLine& line) const {
  if (line.kind == LineKind::Picture)
    line.leftIndent = std::max(settings_.ColumnWidth() - WidthOf(line), 0) / 2;
  if (line.kind != LineKind::Text) return;

  // A line wider than its room counts as having no extra, so it is never shifted to the left.
  const int extra = std::max(line.widthAvailable - WidthOf(line), 0);
  switch (line.paragraphStyle.Get<Alignment>(TextStyleWord::alignment)) {
    case Alignment::Justified:
      if (!line.endsParagraph && settings_.display.displayFlags.Get(DisplayFlags::justify))
        SpreadSpaces(line, extra);
      break;
    case Alignment::Centred:
      line.leftIndent += extra / 2;
      break;
    case Alignment::Right:
      line.leftIndent += extra;
      break;
    case Alignment::Left:
      break;
  }
}

// A picture stands at the bottom of its line, so a taller line moves it down.
void ColumnFiller::CentreLonePicture() {
  LaidOutLine& first = lines_[firstLine_];
  const auto others = std::span(lines_).subspan(firstLine_ + 1);
  if (first.kind != LineKind::Picture || std::ranges::any_of(others, &LaidOutLine::ShowsSomething)) return;
  // With 300 of 500 used, the picture's line grows by 100, which leaves 100 below it. The blank
  // lines after it move down by the same amount.
  const int half = HeightLeft() / 2;
  first.height += half;
  usedHeight_ += half;
  for (LaidOutLine& line : others) line.top += half;
}

}  // namespace folivo
