/*
 * Finds the nearest chapter or bookmark before or after the shown page, or nothing when there is
 * none. Chapters are compared by position alone, while bookmarks are tried by laying out the page
 * that a jump would show.
 */
#include "view/paging/landmarks.h"

namespace folivo {
namespace {

// A heading this close before the page's start is the page's own.
constexpr int kChapterSlack = 4;

Position FirstCharacterAfterJump(const Pager& pager, Position target) {
  return FirstCharacterOf(pager.MakePaginator().LayoutPage(pager.StartForJump(target)));
}

}  // namespace

std::optional<Position> NextChapter(const BookParser& document, const LaidOutPage& page) {
  // The first match is returned, so the contents must be in order of position.
  for (const ContentsEntry& entry : document.contents) {
    if (entry.position >= page.end) return entry.position;
  }
  return std::nullopt;
}

std::optional<Position> PreviousChapter(const BookParser& document, const LaidOutPage& page) {
  std::optional<Position> found;
  for (const ContentsEntry& entry : document.contents) {
    // For a page starting at 1000, a heading at 995 is found but one at 997 is not.
    if (entry.position < page.start - kChapterSlack) found = entry.position;
  }
  return found;
}

std::optional<Position> NextBookmark(const BookParser& document, const Pager& pager) {
  const Position here = FirstCharacterOf(pager.Shown());
  // The search begins at the page's start, so bookmarks within the page are tried too.
  auto found = document.marks.NextBookmark(pager.Shown().start);
  while (found && FirstCharacterAfterJump(pager, *found) <= here) found = document.marks.NextBookmark(*found);
  return found;
}

std::optional<Position> PreviousBookmark(const BookParser& document, const Pager& pager) {
  const Position here = FirstCharacterOf(pager.Shown());
  auto found = document.marks.PreviousBookmark(pager.Shown().start);
  while (found && FirstCharacterAfterJump(pager, *found) >= here)
    found = document.marks.PreviousBookmark(*found);
  return found;
}

}  // namespace folivo
