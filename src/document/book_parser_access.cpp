// How layout reads the document: by words and by paragraphs.

#include "base/unicode.h"
#include "document/book_parser.h"

namespace folivo {
namespace {

// PrevParagraphBoundary takes a blank instead of a mark beyond this distance, and nearly any
// visible character beyond twice the distance.
constexpr Position kLongestParagraphSearched = 16384;

constexpr bool IsVisible(char16_t c) { return c > u' '; }

// A no-break space joins a word that has begun but cannot begin one. Marks and fillers lie below
// the blank, so they never get into a word, while a picture object does.
constexpr bool BelongsToWord(char16_t c, bool wordBegun) {
  return IsVisible(c) && c != kSoftHyphen && c != kByteOrderMark && (c != kNoBreakSpace || wordBegun);
}

}  // namespace

TextView BookParser::CharsFrom(Position position) {
  if (!Holds(position)) return {};
  const Position offset = position % kBlockPositions;
  const TextView chars(LoadTextBlock(position / kBlockPositions).chars.data(), kBlockPositions);
  // substr cuts the count at the end of the block, so the view stops there or at the end of the
  // document, whichever comes first. A caller that wants more asks again from the next position.
  return chars.substr(offset, length - position);
}

// The caller passes the style in force at position and gets back the one in force at word.next,
// where the next call should start. From the start of "ab cd" the word gets two cells and next is
// 3, past the blank.
void BookParser::CollectWord(Position position, StyleWord& style, CollectedWord& word) {
  word.count = 0;
  word.endsParagraph = false;
  word.nextParagraph = {};
  style.Set(StyleWord::picture, false);
  for (word.next = position; word.next < length; ++word.next) {
    const char16_t c = CharAt(word.next);
    const bool begun = word.count > 0;
    if (BelongsToWord(c, begun)) {
      // next still points at the character that found no room, so an overlong word goes on in the
      // next call.
      if (word.count == CollectedWord::kMaxCells) return;
      word.storage[word.count++] = {word.next, With(style, StyleWord::picture, c == kPictureObject), c};
    } else if (c == u' ' && begun) {
      ++word.next;
      return;
    } else if (c == kStyleMark) {
      style = {{AttrAt(word.next)}};
    } else if (c == kParagraphMark) {
      // A word stopped by the mark reports the paragraph's end. The next call starts at the mark,
      // reports the end again without cells and steps past it.
      word.endsParagraph = true;
      word.nextParagraph = {{AttrAt(word.next)}};
      if (!begun) ++word.next;  // otherwise the mark begins the next call
      return;
    }
  }
  word.next = length;
  // The last word comes out first; only a further call, which finds nothing, reports the end.
  word.endsParagraph = word.count == 0;
}

ParagraphInfo BookParser::ParagraphStart(Position position) {
  if (length == 0) return {.paragraphStyle = styles.base, .atStart = true};
  position = std::clamp(position, 0, length - 1);
  const Position blockStart = position - position % kBlockPositions;

  ParagraphInfo info;
  int visible = 0;
  for (info.start = position; info.start >= blockStart; --info.start) {
    const char16_t c = CharAt(info.start);
    visible += IsVisible(c);
    // The walk goes backwards, so the first style mark met is the one in force, and earlier ones
    // must not replace it.
    if (c == kStyleMark && !info.style) info.style = StyleWord{{AttrAt(info.start)}};
    if (c == kParagraphMark) {
      info.paragraphStyle = {{AttrAt(info.start)}};
      info.atStart = visible <= 1;
      return info;
    }
  }

  // No paragraph mark lies between the block's start and position, so the state saved for the
  // block still gives the paragraph's style. start is then the block's start, not the paragraph's.
  const ScanState& checkpoint = blocks_[position / kBlockPositions].state;
  info.start = blockStart;
  info.paragraphStyle = checkpoint.ParagraphStyle(styles);
  if (!info.style) info.style = checkpoint.PackStyleWord(styles);
  info.atStart = visible <= 1;
  // The paragraph began in an earlier block, so one visible character between its mark and this
  // block is enough to clear atStart.
  for (Position i = blockStart - 1; info.atStart && i > 0 && CharAt(i) != kParagraphMark; --i) {
    info.atStart = !IsVisible(CharAt(i));
  }
  return info;
}

// A style mark at position itself counts. Without one in the block up to there, the block's
// checkpoint supplies the style.
StyleWord BookParser::StyleBefore(Position position) {
  if (length == 0) return kBodyTextStyle;
  position = std::clamp(position, 0, length - 1);
  for (Position i = position; i >= position - position % kBlockPositions; --i) {
    if (CharAt(i) == kStyleMark) return {{AttrAt(i)}};
  }
  return blocks_[position / kBlockPositions].state.PackStyleWord(styles);
}

std::vector<Position> BookParser::PicturePositions() {
  std::vector<Position> positions;
  for (Position start = 0; start < length; start += kBlockPositions) {
    // ScanStep sets this flag, which spares a search through the blocks without pictures.
    if (!blocks_[start / kBlockPositions].mayHoldPicture) continue;
    for (Position i = start; i < start + kBlockPositions; ++i) {
      if (CharAt(i) == kPictureObject) positions.push_back(i);
    }
  }
  return positions;
}

// A mark counts only once text has been passed, so empty paragraphs just before end are skipped.
// With marks at 10, 20 and 21, text between 10 and 20, and end at 22, the result is 10.
Position BookParser::PrevParagraphBoundary(Position end) {
  bool passedText = false;
  for (Position i = end - 1; i > 0; --i) {
    const char16_t c = CharAt(i);
    if (c == kParagraphMark ? passedText : c == u' ' && end - i > kLongestParagraphSearched) return i;
    // Some scripts, and some files, have no spaces at all.
    if (end - i > 2 * kLongestParagraphSearched && IsVisible(c) && !IsLowSurrogate(c)) return i;
    passedText |= IsVisible(c);
  }
  return 0;
}

}  // namespace folivo
