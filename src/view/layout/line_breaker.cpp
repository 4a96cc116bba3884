/*
 * Fills one line at a time, starting at a cursor and moving it past what was placed. LayoutLine
 * opens an empty line, then has TakeWord fetch a word and PlaceWord put all, some or none of it on
 * the line, until a word is left over or the paragraph ends. Entry i of wordCells_ is the shown
 * form of entry i of collected_, which is how a count of placed cells becomes the next cursor.
 * These buffers are reused, so a word must be dealt with before the next one is fetched.
 */
#include "view/layout/line_breaker.h"

#include <algorithm>

#include "view/layout/first_letter.h"

namespace folivo {
namespace {

constexpr int kMinColumnWidth = 10;
constexpr int kEdge = 1;  // left free at each side, for letters that lean out
constexpr int kStandardIndentSpaces = 4;
constexpr int kCustomIndentStepPercent = 5;
constexpr size_t kUsualCellsInLine = 96;

// The fewest characters that a break at a mark leaves on the line and takes to the next, and that a
// forced one takes.
constexpr size_t kShortestHead = 3, kShortestTail = 2, kShortestForcedTail = 3;

// Both tables are indexed by the raw value of a setting, so they need an entry for every value its
// field can hold.
constexpr int kFirstLinePercent[] = {50, 130, 160, 200};
constexpr int kEmptyLinePercent[] = {50, 100, 125, 150};

// The picture bit belongs to one cell and must not pass to the hyphen, space or next line that
// takes over its style.
constexpr StyleWord TextStyleOf(const DocumentCell& cell) {
  return With(cell.style, StyleWord::picture, false);
}

// A character that the document lacks goes with the one before it.
constexpr CharCell CellAfter(const CharCell& cell, char16_t character, int advance = 0) {
  return {{cell.position, TextStyleOf(cell), character}, advance};
}

// Ink decides at once, while a picture or page mark is only provisional: a picture followed by a
// letter makes a Text line. A page mark counts only while nothing but blanks came before it.
LineKind ClassifyLine(const LaidOutLine& line) {
  LineKind kind = LineKind::Blank;
  for (const CharCell& cell : line.cells) {
    if (cell.character == kPictureObject) {
      const bool alone = line.beginsParagraph && (line.endsParagraph || line.cells.size() == 1);
      kind = alone ? LineKind::Picture : LineKind::Text;
    } else if (LeavesInk(cell.character)) {
      return LineKind::Text;
    } else if (cell.character == kNewPageMark && kind == LineKind::Blank) {
      kind = LineKind::PageBreak;
    }
  }
  return kind;
}

}  // namespace

// NeedsSpace has to be asked before hasWord is set, or the first word would get a space in front.
// The space takes its width from the word that follows it. A forced character may leave widthLeft
// negative.
void LineBreaker::Filling::Place(std::span<const CharCell> cells, const WordExtent& extent) {
  if (NeedsSpace()) {
    line.cells.push_back(CellAfter(line.cells.back(), u' ', extent.spaceWidth));
    widthLeft -= extent.spaceWidth;
  }
  line.cells.insert(line.cells.end(), cells.begin(), cells.end());
  line.height = std::max(line.height, extent.height);
  line.widthUsed += extent.width;
  widthLeft -= extent.width;
  hasWord = true;
}

LineCursor LineBreaker::CursorAt(Position position) {
  const ParagraphInfo paragraph = document_.ParagraphStart(position);
  LineCursor cursor{position, paragraph.style ? *paragraph.style : document_.StyleBefore(position),
                    paragraph.paragraphStyle, paragraph.atStart};
  // The one character that atStart allows for may lie before the position, as a dash of dialogue does.
  for (Position i = position - 1; cursor.beginsParagraph && i > paragraph.start; --i) {
    cursor.beginsParagraph = !LeavesInk(document_.CharAt(i));
  }
  return cursor;
}

int LineBreaker::IndentWidth(Indent indent, int columnWidth) {
  if (indent == Indent::None) return 0;
  if (indent == Indent::Standard) return kStandardIndentSpaces * fonts_.BodyFont().spaceWidth;
  const BitField choice =
      indent == Indent::Custom1 ? DisplayFlags::customIndent1 : DisplayFlags::customIndent2;
  // The stored value counts from zero: 3 in a column of 400 gives (3 + 1) * 400 * 5 / 100 = 80.
  return (settings_.display.displayFlags.Get(choice) + 1) * columnWidth * kCustomIndentStepPercent / 100;
}

// This is only a floor, which Place raises to the tallest word. With a line height of 20, choice 0
// gives 10 and choice 2 gives 32, so only the larger choices are likely to show.
int LineBreaker::MinimumHeight(const LaidOutLine& line) {
  const bool spaced = line.beginsParagraph &&
                      line.paragraphStyle.Get<Alignment>(TextStyleWord::alignment) == Alignment::Justified;
  const int choice = spaced ? settings_.profile.flags.Get(ProfileFlags::firstLineHeight) : 0;
  return std::max(fonts_.LineHeight() * kFirstLinePercent[choice] / 100, 1);
}

int LineBreaker::EmptyLineHeight() {
  const int choice = settings_.display.displayFlags.Get(DisplayFlags::emptyLineHeight);
  return std::max(fonts_.LineHeight() * kEmptyLinePercent[choice] / 100, 1);
}

LaidOutLine LineBreaker::StartLine(const LineCursor& cursor) {
  const ParagraphStyleWord style = cursor.paragraphStyle;
  const int width =
      std::max(settings_.ColumnWidth() - (settings_.TwoColumns() ? kEdge : 2 * kEdge), kMinColumnWidth);
  int left = IndentWidth(style.Get<Indent>(TextStyleWord::leftIndent), width);
  const int right = IndentWidth(style.Get<Indent>(TextStyleWord::rightIndent), width);
  if (cursor.beginsParagraph && style.Get(TextStyleWord::firstLineIndent)) {
    const int choice = settings_.display.profileWord.Get(ProfileWord::firstLineIndent);
    // Zero stands for the standard four spaces; other values are one more than the number of
    // spaces, so 1 gives none and 3 gives two.
    left += (choice == 0 ? kStandardIndentSpaces : choice - 1) * fonts_.BodyFont().spaceWidth;
  }

  // Indents give way before they push the text out of a narrow column.
  LaidOutLine line{
      .start = cursor.position, .paragraphStyle = style, .beginsParagraph = cursor.beginsParagraph};
  line.widthAvailable = std::max(width - left - right, kMinColumnWidth);
  // With a width of 100 and indents of 120 and 0, the text keeps its minimum of 10 and the left
  // indent is cut to 90, so the line still ends within the column.
  line.leftIndent = kEdge + std::min(left, width - line.widthAvailable);
  line.height = MinimumHeight(line);
  line.cells.reserve(kUsualCellsInLine);
  return line;
}

bool LineBreaker::TakeWord(Position position, StyleWord& style) {
  CollectedWord& word = collected_;
  document_.CollectWord(position, style, word);
  const bool cut = word.count == CollectedWord::kMaxCells && !word.endsParagraph &&
                   word.next < document_.length && document_.CharAt(word.next - 1) != u' ';
  // No piece begins with half a character, nor with a no-break space, which would be dropped.
  const auto mayBeginPiece = [](char16_t c) { return c != kNoBreakSpace && !ContinuesCharacter(c); };
  // Cells are handed back to the next piece until it begins well: a cut between a letter and its
  // accent moves back before the letter. The style goes back with them. One cell is kept, because
  // LayoutLine takes an empty word for the end of the paragraph.
  while (cut && word.count > 1 && !mayBeginPiece(document_.CharAt(word.next))) {
    const DocumentCell& last = word.storage[--word.count];
    word.next = last.position;
    style = TextStyleOf(last);
  }

  // The copy can be restyled and measured for display while collected_ keeps the document's own
  // styles for the cursor.
  wordCells_.resize(word.count);
  std::ranges::transform(word.Cells(), wordCells_.begin(),
                         [](const DocumentCell& cell) { return CharCell{cell}; });
  return cut;
}

// Leaves in part_ the cells that were measured, advances and hyphen included, so the caller can
// place them directly. A part has to be measured afresh, since the advance of a whole run sits in
// its first cell.
WordExtent LineBreaker::MeasurePart(const Filling& filling, size_t count, bool addHyphen) {
  part_.assign(wordCells_.data(), wordCells_.data() + count);
  if (addHyphen) part_.push_back(CellAfter(part_.back(), u'-'));
  return measurer_.MeasureRun(part_, filling.line.widthAvailable);
}

size_t LineBreaker::BreakAtMark(Filling& filling) {
  if (wordCells_.size() < kShortestHead + kShortestTail) return 0;
  const bool first = !filling.NeedsSpace();
  const bool wanted = settings_.display.displayFlags.Get(DisplayFlags::hyphenation) &&
                      filling.line.paragraphStyle.Get(TextStyleWord::allowHyphenation);
  Text word;
  for (const CharCell& cell : wordCells_) word += cell.character;
  // Even with hyphenation off, marks are wanted for a word that has no space before it, as it may
  // be too long for any line.
  const std::vector<HyphenMark> marks = hyphenator_.Hyphenate(word, wanted || first);

  // Goes from the longest beginning to the shortest, so the first that fits is the best: a word of
  // 8 tries 6, 5, 4 and 3. The length check above also keeps the unsigned subtraction from
  // wrapping.
  for (size_t count = word.size() - kShortestTail; count >= kShortestHead; --count) {
    const HyphenMark mark = marks[count - 1];
    if (mark == HyphenMark::None || (mark == HyphenMark::FirstWord && !first) ||
        ContinuesCharacter(word[count])) {
      continue;
    }
    const WordExtent extent = MeasurePart(filling, count, mark == HyphenMark::Hyphen);
    if (!filling.Fits(extent)) continue;
    filling.Place(part_, extent);
    return count;
  }
  return 0;
}

// An empty line takes one character even when that is too wide.
size_t LineBreaker::BreakByForce(Filling& filling) {
  const size_t size = wordCells_.size();
  // A word of 8 leaves at most 5 here, so that 3 go on; one of 3 or fewer has no such limit.
  const size_t most = size > kShortestForcedTail ? size - kShortestForcedTail : size;
  size_t taken = 0;
  for (size_t count = 1; count <= size; ++count) {
    if (count < size && ContinuesCharacter(wordCells_[count].character)) continue;
    const bool unavoidable = taken == 0 && !filling.hasWord;
    if (!unavoidable && (count > most || !filling.Fits(MeasurePart(filling, count)))) break;
    taken = count;
  }
  if (taken > 0) {
    // The last part measured in the loop may be a longer one that was refused, or none at all, so
    // part_ is filled again.
    const WordExtent extent = MeasurePart(filling, taken);
    filling.Place(part_, extent);
  }
  return taken;
}

size_t LineBreaker::PlaceWord(Filling& filling) {
  if (std::ranges::all_of(wordCells_, IsZeroWidth, &CharCell::character)) {
    // Markers between two spaces are no word and earn no second space.
    filling.line.cells.insert(filling.line.cells.end(), wordCells_.begin(), wordCells_.end());
    return wordCells_.size();
  }
  const WordExtent extent = measurer_.MeasureRun(wordCells_, filling.line.widthAvailable);
  if (filling.Fits(extent)) {
    filling.Place(wordCells_, extent);
    return wordCells_.size();
  }
  const size_t placed = BreakAtMark(filling);
  // After a space, a word that cannot be broken at a mark returns 0 and moves whole to the next
  // line. Force is kept for a line without a word, where returning 0 would stop the cursor for
  // good, and for the next piece of a very long word.
  return placed > 0 || filling.NeedsSpace() ? placed : BreakByForce(filling);
}

LaidOutLine LineBreaker::LayoutLine(LineCursor& cursor) {
  Filling filling{StartLine(cursor)};
  LaidOutLine& line = filling.line;
  filling.widthLeft = line.widthAvailable;
  FirstLetterHighlight highlight(settings_, line);

  // The cursor follows the last cell placed; words are read ahead of it.
  StyleWord style = cursor.style;
  for (Position next = cursor.position;; next = collected_.next) {
    const bool cut = TakeWord(next, style);
    if (wordCells_.empty()) {
      line.endsParagraph = true;
      // An empty word means the paragraph is over; the next line starts with the style and indents
      // of the following one.
      cursor = {collected_.next, style, collected_.nextParagraph, true};
      break;
    }
    highlight.Apply(wordCells_);
    const size_t placed = PlaceWord(filling);
    if (placed > 0) {
      // The cursor is taken from the last cell placed, not from collected_.next, which lies beyond
      // the whole word. If 5 cells from position 100 were placed, the next line starts at 105.
      const DocumentCell& last = collected_.storage[placed - 1];
      cursor = {last.position + 1, TextStyleOf(last), line.paragraphStyle, false};
    }
    if (placed < wordCells_.size()) {
      // The second case is a long word whose earlier piece is on this line while nothing of the
      // present piece fits.
      line.endsInsideWord = placed > 0 || filling.insideWord;
      break;
    }
    // Set only after placing, because Fits and Place need to know whether this piece continues the
    // one before, not whether another follows.
    filling.insideWord = cut;
  }

  line.end = cursor.position;
  line.kind = ClassifyLine(line);
  // Only a line without cells gets this height; one that holds just markers keeps the minimum from
  // StartLine.
  if (line.cells.empty()) line.height = EmptyLineHeight();
  // Since line is a reference into filling, a plain return would copy the cells.
  return std::move(line);
}

}  // namespace folivo
