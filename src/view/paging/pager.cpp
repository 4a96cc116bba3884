/*
 * Keeps the shown page and at most one laid out ahead of it. A move only records start and
 * direction; ApplyPageChange then uses the spare page if it matches or lays out a new one, and
 * calls onNewPage_. TurnPage and ScrollLine settle a pending move first, because they work out the
 * new start from the shown page's lines.
 */
#include "view/paging/pager.h"

#include <algorithm>

#include "view/layout/layout_characters.h"

namespace folivo {
namespace {

// How far back a jump looks for the start of the word that it lands in.
constexpr Position kLongestWordWalk = 4096;

}  // namespace

Pager::Pager(Book& book, PageLook& look, const HyphenDictionary& hyphenator, std::function<void()> onNewPage)
    : book_(book), look_(look), hyphenator_(hyphenator), onNewPage_(std::move(onNewPage)) {}

Paginator Pager::MakePaginator() const {
  return {*book_.parser, look_.Layout(), look_.TextFonts(), hyphenator_};
}

void Pager::MoveTo(Position start, PagingDirection direction) {
  // A real move drops the old end, which belongs to another start; a relayout in place keeps it.
  if (start != shown_.start) shown_.end = start;
  shown_.start = start;
  shown_.laidOut = false;
  direction_ = direction;
  spare_.reset();
}

void Pager::TurnPage(Step step) {
  if (!book_.isOpen) return;
  ApplyPageChange();
  if (step == Step::Back) return MoveTo(MakePaginator().PreviousPage(shown_), PagingDirection::Backward);
  // MoveTo discards the spare page, so it is set aside here and put back afterwards for
  // ApplyPageChange to use.
  std::optional<Spare> spare = std::move(spare_);
  MoveTo(MakePaginator().NextPage(shown_));
  spare_ = std::move(spare);
}

void Pager::ScrollLine(Step step) {
  if (!book_.isOpen) return;
  ApplyPageChange();
  if (step == Step::Back) return MoveTo(MakePaginator().ScrollLineUp(shown_), PagingDirection::Backward);
  MoveTo(MakePaginator().ScrollLineDown(shown_));
}

void Pager::ApplyPageChange() {
  if (shown_.laidOut) return;
  TimedPage page = spare_ && spare_->askedStart == shown_.start && book_.isOpen
                       ? std::move(spare_->laidOut)
                       : LayoutPage(shown_.start, direction_);
  shown_ = std::move(page.page);
  book_.layoutMillis = page.layoutMillis;
  spare_.reset();
  onNewPage_();
}

void Pager::PrefetchNextPage() {
  if (!book_.isOpen || !shown_.laidOut || spare_) return;
  const Position start = MakePaginator().NextPage(shown_);
  // An unchanged start means that there is no page to go on to, so no spare is made.
  if (start != shown_.start) spare_ = Spare{start, LayoutPage(start, PagingDirection::Forward)};
}

// In "one two" a jump to the w, at 5, walks back to the space at 3 and starts there. After a
// paragraph mark the page starts at the character following it.
Position Pager::StartForJump(Position position) const {
  BookParser& document = *book_.parser;
  position = std::clamp(position, 0, document.length);
  while (position < document.length && document.CharAt(position) == kFiller) ++position;
  Position start = position;
  for (; start > 0 && position - start < kLongestWordWalk; --start) {
    const char16_t c = document.CharAt(start);
    if (c == kParagraphMark) return start + 1;
    if (c == u' ') break;
  }
  // A run without spaces, in some scripts a whole paragraph, may be longer than the page. Then the
  // page begins at the character itself, so that it shows what was jumped to.
  const bool wordStart = start == 0 || document.CharAt(start) == u' ';
  // A start further back is accepted only if it is a word's and a trial layout from it reaches the
  // position.
  if (position - start <= static_cast<Position>(CollectedWord::kMaxCells) ||
      (wordStart && MakePaginator().LayoutPage(start).end > position)) {
    return start;
  }
  while (position > 0 && ContinuesCharacter(document.CharAt(position))) --position;
  // Stepped back above so that the page does not begin in the middle of a character.
  return position;
}

Pager::TimedPage Pager::LayoutPage(Position start, PagingDirection direction) {
  // Marked as laid out, so that ApplyPageChange does not repeat this at each call.
  if (!book_.isOpen) return {.page = {.start = start, .end = start, .laidOut = true}};
  const Tick begun = book_.clock.Now();
  LaidOutPage page = MakePaginator().LayoutPage(start, direction);
  return {.page = std::move(page), .layoutMillis = book_.clock.Now() - begun};
}

}  // namespace folivo
