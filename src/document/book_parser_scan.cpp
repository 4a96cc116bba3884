// The pre-scan, and the rebuild of blocks from its checkpoints.

#include <memory>

#include "document/book.h"
#include "document/book_parser.h"

namespace folivo {
namespace {

// All but U+0000, which fills the list of exceptions.
constexpr PlainCharPredicate kAnyChar{.lowest = 0};

}  // namespace

void BookParser::ScanSource() {
  while (!source.AtEnd() && length < kMaxDocumentLength && !book.readError) {
    // The checkpoint is taken before anything of the block is read, so that Restore can start
    // exactly there. The length limit is tested only between blocks, so the document may exceed it
    // by less than one block.
    blocks_.push_back({source.Offset(), scanState});
    const Position blockEnd = length + kBlockPositions;
    while (length < blockEnd && !source.AtEnd() && !book.readError) ScanStep(blockEnd);
  }
}

// One step gives out a queued code, or passes a run of plain characters and then reads one more
// from the source. Queued codes go first because their positions come before whatever the source
// holds next.
void BookParser::ScanStep(Position blockEnd) {
  if (!scanState.pending.IsEmpty()) {
    const PendingCode code = scanState.pending.Pop();
    if (titleOpen_ && code.code == ControlCode::ParagraphStart) AddContentsTitleChar(u' ');
    if (titleOpen_ && code.code == ControlCode::Character && code.argument != kFiller)
      AddContentsTitleChar(code.argument);
    blocks_.back().mayHoldPicture |= scanState.Apply(code, styles).character == kPictureObject;
    ++length;
    return;
  }

  // A run is passed without looking at its characters. An open title needs each of them, so there
  // is no run then, unless the parser's NextChar is not needed in the scan at all.
  if (const auto plain = !scanCallsNextChar ? kAnyChar : titleOpen_ ? std::nullopt : PlainCharsNow()) {
    length += source.SkipPlain(*plain, blockEnd - length);
    // Reading on would put a character beyond the block, and the next checkpoint would no longer
    // fall on a block boundary.
    if (length == blockEnd || source.AtEnd()) return;
  }
  if (const auto c = NextChar(source.Read())) {
    ++length;
    if (titleOpen_ && *c != kFiller) AddContentsTitleChar(*c);
  }
}

// No run may be copied while codes are queued, because they come before it, nor while text is
// hidden.
std::optional<PlainCharPredicate> BookParser::PlainCharsNow() const {
  return scanState.hidden || !scanState.pending.IsEmpty() ? std::nullopt : PlainChars();
}

void BookParser::Restore(int block) {
  source.Seek(blocks_[block].sourceOffset);
  scanState = blocks_[block].state;
}

// The counterpart of ScanStep that also yields attributes. Both must count the same positions, or
// rebuilt blocks would shift against the scan. Nothing is returned when the source character takes
// no position.
std::optional<DocumentChar> BookParser::NextPosition() {
  if (!scanState.pending.IsEmpty()) return scanState.Apply(scanState.pending.Pop(), styles);
  const auto c = NextChar(source.Read());
  if (!c) return std::nullopt;
  if (*c == kEmitParagraphMark) return scanState.Apply({ControlCode::ParagraphStart}, styles);
  if (*c == kEmitStyleMark) return scanState.Apply({ControlCode::StyleRefresh}, styles);
  return DocumentChar{*c};
}

void BookParser::FillBlock(BlockText& text, PlainRuns plainRuns) {
  int count = 0;
  const auto goesOn = [&] { return count < kBlockPositions && !source.AtEnd() && !book.readError; };
  text.attributes.fill(0);
  while (goesOn()) {
    if (const auto plain = plainRuns == PlainRuns::GoRound ? PlainCharsNow() : std::nullopt) {
      // Characters copied in a run keep the attribute 0 set above.
      count += source.ReadPlain(*plain, std::span(text.chars).subspan(count));
      if (!goesOn()) break;
    }
    if (const auto next = NextPosition()) {
      text.chars[count] = next->character;
      text.attributes[count++] = next->attribute;
    }
  }
  // The slot may still hold the text of another block, so the rest is overwritten.
  std::fill(text.chars.begin() + count, text.chars.end(), kFiller);
  text.count = count;
  text.CleanUp();
}

const BlockText& BookParser::RebuildBlock(int block) {
  BlockCacheSlot& slot = blockSlots_[nextSlot_++ % blockSlots_.size()];
  // The slot belongs to no block while it is being overwritten. After a read error it stays that
  // way, so the damaged text is not taken for the block later. Slots are reused in turn, so the
  // returned reference holds only until this one's turn comes again.
  slot.block = -1;
  Restore(block);
  FillBlock(slot.text, PlainRuns::GoRound);
  if (!book.readError) slot.block = block;
  return slot.text;
}

// Parses again from the block's checkpoint, since only there is the source offset known. For the
// third position of a block two positions are passed, and source characters that yield none are
// read without being counted. This moves source and scanState.
SourceOffset BookParser::SourceOffsetAt(Position position) {
  if (!Holds(position)) return position < 0 ? 0 : decoder.size;
  Restore(position / kBlockPositions);
  for (int left = position % kBlockPositions; left > 0 && !source.AtEnd() && !book.readError;) {
    if (NextPosition()) --left;
  }
  return source.Offset();
}

// Reads the document in one pass that parses every character, and compares each block with its
// rebuild from the checkpoint, which copies plain runs. A difference shows a state that the
// checkpoint lacks or a run that was not plain.
bool BookParser::RebuildsAgreeWithStraightPass() {
  if (blocks_.empty()) return length == 0;
  const auto straight = std::make_unique<BlockText>();
  const auto rebuilt = std::make_unique<BlockText>();
  const int blockCount = static_cast<int>(blocks_.size());
  TextBlock reached = blocks_.front();
  Position counted = 0;
  for (int block = 0; block < blockCount; ++block) {
    if (reached.sourceOffset != blocks_[block].sourceOffset) return false;
    source.Seek(reached.sourceOffset);
    scanState = reached.state;
    FillBlock(*straight, PlainRuns::Parse);
    // Kept aside because the rebuilds below move source and scanState; the straight pass resumes
    // from here.
    reached = {source.Offset(), scanState};
    counted += straight->count;

    // Another block comes between, so that whatever a parser keeps outside the scan state shows.
    for (const int next : {(block + blockCount / 2) % blockCount, block}) {
      Restore(next);
      FillBlock(*rebuilt, PlainRuns::GoRound);
    }
    if (*straight != *rebuilt) return false;
  }
  return counted == length;
}

}  // namespace folivo
