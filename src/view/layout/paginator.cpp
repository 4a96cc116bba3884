#include "view/layout/paginator.h"

#include <utility>

#include "view/layout/column_filler.h"
#include "view/layout/layout_characters.h"

namespace folivo {
namespace {

std::span<const Column> ColumnsOf(const LayoutSettings& settings) {
  static constexpr Column kOne[] = {Column::Only}, kTwo[] = {Column::Left, Column::Right};
  if (settings.TwoColumns()) return kTwo;
  return kOne;
}

Position SecondLineStart(const LaidOutPage& page) {
  return page.lines.size() > 1 ? page.lines[1].start : page.end;
}

void MarkCells(LaidOutPage& page, const Mark& mark) {
  if (mark.kind == MarkKind::Free || mark.end <= page.start || mark.start >= page.end) return;
  for (LaidOutLine& line : page.lines) {
    for (CharCell& cell : line.cells) {
      // A space has the position of the character before it, but is marked only between marked ones.
      const Position last = cell.character == u' ' ? cell.position + 2 : cell.position;
      cell.marked |= cell.position >= mark.start && last < mark.end;
    }
  }
}

}  // namespace

Paginator::Paginator(BookParser& document, const LayoutSettings& settings, FontCache& fonts,
                     const HyphenDictionary& hyphenator)
    : document_(document),
      settings_(settings),
      fonts_(fonts),
      breaker_(document, settings, fonts, hyphenator) {}

LaidOutPage Paginator::SetLines(Position start) {
  LaidOutPage page{.start = start, .end = start, .laidOut = true};
  LineCursor cursor = breaker_.CursorAt(start);
  std::optional<LaidOutLine> line;  // kept when a column has no room for it
  for (const Column column : ColumnsOf(settings_)) {
    ColumnFiller filler(settings_, column, page.lines);
    while (page.end < document_.length) {
      if (!line) line = breaker_.LayoutLine(cursor);
      if (!filler.HasRoomFor(*line)) break;
      page.end = line->end;
      filler.Add(*std::exchange(line, std::nullopt));
    }
    if (column == Column::Only && settings_.display.displayFlags.Get(DisplayFlags::verticalAlignment)) {
      page.verticalShift = std::min(filler.HeightLeft(), fonts_.LineHeight()) / 2;
    }
  }
  for (LaidOutLine& placed : page.lines) placed.top += page.verticalShift;
  return page;
}

LaidOutPage Paginator::LayoutPage(Position start, PagingDirection direction) {
  LaidOutPage page = SetLines(std::clamp(start, 0, document_.length));
  // The book's beginning is one place however it was reached, or a page laid out again from there
  // would move on past the mark of the first paragraph.
  if (direction == PagingDirection::Forward && page.start > 0 && !page.lines.empty() && HasTextAfter(page))
    page.start = page.lines.front().start;
  for (const Mark& mark : document_.marks.Marks()) MarkCells(page, mark);
  return page;
}

bool Paginator::HasTextBetween(Position start, Position end) {
  for (Position i = start; i < end; ++i) {
    if (LeavesInk(document_.CharAt(i))) return true;
  }
  return false;
}

bool Paginator::HasTextAfter(const LaidOutPage& page) { return HasTextBetween(page.end, document_.length); }

bool Paginator::KeepsLine(const LaidOutPage& page) const {
  return settings_.keepOneLine && page.lines.size() > 1;
}

Position Paginator::NextPage(const LaidOutPage& page) {
  if (!HasTextAfter(page)) return page.start;
  return KeepsLine(page) ? page.lines.back().start : page.end;
}

Position Paginator::PreviousPage(const LaidOutPage& page) {
  if (page.start <= 0) return 0;
  // The kept line is given up where it would leave no room for an earlier one.
  if (KeepsLine(page)) {
    const Position start = StartOfPageBefore(SecondLineStart(page));
    if (HasTextBetween(start, page.start)) return start;
  }
  return StartOfPageBefore(page.start);
}

Position Paginator::ScrollLineDown(const LaidOutPage& page) {
  return HasTextAfter(page) ? SecondLineStart(page) : page.start;
}

Position Paginator::ScrollLineUp(const LaidOutPage& page) {
  EarlierLines earlier(document_, breaker_, page.start);
  const LaidOutLine* const line = earlier.PeekVisible();
  return line && HasTextBetween(0, line->start) ? line->start : 0;
}

std::optional<Position> Paginator::FillColumnBackward(EarlierLines& earlier) const {
  // Blank lines below the last visible one may as well fall off the column.
  if (!earlier.PeekVisible()) return std::nullopt;
  std::optional<Position> start;
  int heightLeft = settings_.textArea.height;
  for (const LaidOutLine* line = earlier.Peek(); line && line->kind != LineKind::PageBreak;
       line = earlier.Peek()) {
    heightLeft -= line->height;
    if (start && heightLeft < 0) break;
    if (line->ShowsSomething()) start = line->start;
    earlier.Pop();
  }
  return start;
}

Position Paginator::StartOfPageBefore(Position position) {
  EarlierLines earlier(document_, breaker_, position);
  Position start = 0;
  for ([[maybe_unused]] const Column column : ColumnsOf(settings_))
    start = FillColumnBackward(earlier).value_or(0);
  if (!HasTextBetween(0, start)) start = 0;

  // Within a very long paragraph the walk began at a space, and lines set from elsewhere may break
  // differently. Whatever they do, no text is skipped.
  for (LaidOutPage page = SetLines(start); HasTextBetween(page.end, position); page = SetLines(start)) {
    start = SecondLineStart(page);
  }
  return start;
}

}  // namespace folivo
