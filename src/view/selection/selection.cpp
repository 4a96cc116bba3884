/*
 * Keeps what is selected on the page, a span of words or a link cursor but never both, and moves
 * it by keys and pen strokes. Select and SelectLink each clear the other kind, mark the cells
 * through PageWords and record the change in changed_. The word list is built at first use and
 * points into the page's lines, so Forget has to drop it before those lines are replaced.
 */
#include "view/selection/selection.h"

#include <algorithm>

namespace folivo {
namespace {

constexpr int kWordCursorStride = 5;

}  // namespace

void Selection::Forget() {
  words_.reset();
  span_.reset();
  linkCursor_.reset();
  mode_ = ViewMode::Normal;
}

void Selection::Leave() {
  SetMode(ViewMode::Normal);
  // With nothing marked, this spares building the word list just to clear it.
  if (span_ || linkCursor_) Select(std::nullopt);
}

void Selection::SetMode(ViewMode mode) { changed_ |= std::exchange(mode_, mode) != mode; }

void Selection::SelectWholePage() {
  if (!IsWord(0)) return;
  Select(WordSpan{0, Words().WordCount() - 1});
  SetMode(ViewMode::Selection);
}

void Selection::SelectFirstWord() {
  if (!IsWord(0)) return;
  Select(WordSpan{0, 0});
  SetMode(ViewMode::WordCursor);
}

void Selection::SelectWordsByDrag(const Stroke& stroke) {
  std::optional<WordSpan> span = WordsUnder(stroke);
  if (span && span->first > span->last) std::swap(span->first, span->last);
  Select(span);
}

void Selection::SelectWordByDrag(const Stroke& stroke) {
  std::optional<WordSpan> span = WordsUnder(stroke);
  // WordsUnder puts the word at the pen's present place in last, even for a backward stroke, so
  // the single word follows the pen.
  if (span) span->first = span->last;
  Select(span);
}

// The page keys move the start of a range, the word cursor in strides, or the menu's cursor.
void Selection::StepByPageKey(Step step) {
  const int by = static_cast<int>(step);
  if (mode_ == ViewMode::QuickMenu) {
    quickMenu_.MoveCursor(by);
    changed_ = true;
  } else if (!span_) {
    if (IsWord(0)) Select(WordSpan{0, 0});
  } else if (mode_ == ViewMode::Selection) {
    const int first = span_->first + by;
    // A start that moves past the end takes the end along: 3 to 3 becomes 4 to 4.
    if (IsWord(first)) Select(WordSpan{first, std::max(first, span_->last)});
  } else {
    const int stride = span_->first + by * kWordCursorStride;
    // Near the edge the cursor falls back to single words: with 12 words, on from 9 would be 14,
    // so it goes to 10.
    const int word = IsWord(stride) ? stride : span_->first + by;
    if (IsWord(word)) Select(WordSpan{word, word});
  }
}

// The line keys move the end of a range, or the word cursor round the page.
void Selection::StepByLineKey(Step step) {
  if (!IsWord(0)) return;
  const int last = span_ ? span_->last + static_cast<int>(step) : 0;
  if (mode_ == ViewMode::WordCursor) {
    // With 12 words, on from 11 gives 24 % 12 = 0, and back from 0 gives 11.
    const int word = (last + Words().WordCount()) % Words().WordCount();
    Select(WordSpan{word, word});
  } else if (IsWord(last)) {
    Select(WordSpan{span_ ? std::min(span_->first, last) : 0, last});
  }
}

bool Selection::MoveLinkCursor(Step step) {
  const int link = linkCursor_.value_or(-1) + static_cast<int>(step);
  if (link < 0 || link >= Words().LinkCount()) return false;
  SelectLink(link);
  return true;
}

void Selection::PutLinkCursorAt(Position position) {
  if (const auto link = Words().LinkHolding(position)) SelectLink(*link);
}

std::optional<Position> Selection::LinkCursor() const {
  if (!linkCursor_) return std::nullopt;
  // Only SelectLink sets the cursor, and it builds the words as well, so words_ exists here.
  return words_->StartOfLink(*linkCursor_);
}

void Selection::OpenQuickMenu(Point anchor) {
  quickMenu_ = QuickMenu(anchor, look_.TextFonts().MenuFont(), look_.Geometry().text);
  SetMode(ViewMode::QuickMenu);
}

PageWords& Selection::Words() {
  if (!words_) words_.emplace(page_, *book_.parser);
  return *words_;
}

std::optional<WordSpan> Selection::WordsUnder(const Stroke& stroke) {
  const HitTest hits(page_, look_.Layout());
  const auto fromLine = hits.LineAt(stroke.from);
  const auto toLine = hits.LineAt(stroke.to);
  if (!fromLine || !toLine || hits.IsOnBlank(stroke) || !IsWord(0)) return std::nullopt;

  const int first = Words().WordFrom(*fromLine, stroke.from.x).value_or(Words().WordCount() - 1);
  const int last = Words().WordUpTo(*toLine, stroke.to.x).value_or(0);
  // A stroke that goes forward without meeting a word is on the punctuation after one.
  const bool forward = std::pair(*fromLine, stroke.from.x) <= std::pair(*toLine, stroke.to.x);
  // On the comma between words 4 and 5, WordFrom gives 5 and WordUpTo gives 4, and the smaller
  // makes it word 4 alone. A backward stroke keeps first above last, for the callers to sort out.
  return WordSpan{forward ? std::min(first, last) : first, last};
}

void Selection::Select(std::optional<WordSpan> span) {
  changed_ |= linkCursor_ || span != span_;
  linkCursor_.reset();
  span_ = span;
  Words().MarkWords(span);
}

void Selection::SelectLink(int link) {
  changed_ = true;
  span_.reset();
  linkCursor_ = link;
  Words().MarkLink(link);
}

}  // namespace folivo
