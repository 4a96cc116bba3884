/*
 * Numbers the words and links of a page once, at construction, and answers later questions from
 * that list. The constructor lists the visible cells line by line with their left edges, then
 * NumberWords and NumberLinks fill in the numbers. Word numbers never fall along the list, which
 * the binary searches in StartOf and EndOf depend on. Marking writes straight into the page's own
 * cells.
 */
#include "view/selection/page_words.h"

#include <algorithm>

namespace folivo {
namespace {

bool IsInvisible(char16_t c) { return c == kNewPageMark || c == kObjectEnd || c == kByteOrderMark; }

// Only the target between them tells two links apart when no plain text does.
bool HasLinkTarget(BookParser& document, Position from, Position to) {
  for (Position position = from; position < to; ++position) {
    if (document.CharAt(position) == kLinkTargetChar) return true;
  }
  return false;
}

}  // namespace

PageWords::PageWords(LaidOutPage& page, BookParser& document) {
  for (size_t line = 0; line < page.lines.size(); ++line) {
    int left = page.lines[line].leftIndent;
    for (CharCell& cell : page.lines[line].cells) {
      // A cell that is left out still takes up its advance, and it does not split the word around
      // it.
      if (!IsInvisible(cell.character)) entries_.push_back({&cell, line, left});
      left += cell.advance;
    }
  }
  NumberWords(page);
  NumberLinks(document);
}

void PageWords::NumberWords(const LaidOutPage& page) {
  const Entry* previous = nullptr;
  for (Entry& entry : entries_) {
    entry.inWord = CharBreakClass(entry.cell->character) == BreakClass::Letter;
    const bool continues = previous != nullptr && previous->inWord &&
                           (previous->line == entry.line || page.lines[previous->line].endsInsideWord);
    if (entry.inWord && !continues) ++wordCount_;
    // In "to be", both letters of "to" and the blank get 0, the letters of "be" get 1. Cells
    // before the first word get -1, the same as kNone.
    entry.word = wordCount_ - 1;
    previous = &entry;
  }
}

void PageWords::NumberLinks(BookParser& document) {
  const Entry* previous = nullptr;
  for (Entry& entry : entries_) {
    if (entry.cell->style.Get<bool>(StyleWord::link)) {
      const bool continues = previous != nullptr && previous->link != kNone &&
                             !HasLinkTarget(document, previous->cell->position, entry.cell->position);
      if (!continues) ++linkCount_;
      entry.link = linkCount_ - 1;
    }
    previous = &entry;
  }
}

void PageWords::MarkWords(std::optional<WordSpan> span) {
  for (const Entry& entry : entries_) {
    // The cells after a word carry its number, so a span from 1 to 2 marks the blank between the
    // two words but not the one after word 2.
    entry.cell->selected = span && entry.word >= span->first &&
                           (entry.word < span->last || (entry.word == span->last && entry.inWord));
  }
}

void PageWords::MarkLink(int link) {
  for (const Entry& entry : entries_) entry.cell->selected = entry.link == link;
}

Position PageWords::StartOf(WordSpan span) const {
  return std::ranges::lower_bound(entries_, span.first, {}, &Entry::word)->cell->position;
}

Position PageWords::EndOf(WordSpan span) const {
  // The entry before the first one with a higher number, so it may be a blank or punctuation. The
  // span must name words of this page.
  return std::prev(std::ranges::upper_bound(entries_, span.last, {}, &Entry::word))->cell->position;
}

std::optional<int> PageWords::LinkHolding(Position position) const {
  for (const Entry& entry : entries_) {
    if (entry.cell->position == position && entry.link != kNone) return entry.link;
  }
  return std::nullopt;
}

Position PageWords::StartOfLink(int link) const {
  return std::ranges::find(entries_, link, &Entry::link)->cell->position;
}

std::optional<int> PageWords::WordFrom(size_t line, int x) const {
  for (const Entry& entry : entries_) {
    if (entry.inWord && (entry.line > line || (entry.line == line && x < entry.left + entry.cell->advance)))
      return entry.word;
  }
  return std::nullopt;
}

std::optional<int> PageWords::WordUpTo(size_t line, int x) const {
  std::optional<int> word;
  for (const Entry& entry : entries_) {
    // Entries run by line and then by left edge, so nothing after this one can begin in time.
    if (entry.line > line || (entry.line == line && entry.left > x)) break;
    if (entry.inWord) word = entry.word;
  }
  return word;
}

}  // namespace folivo
