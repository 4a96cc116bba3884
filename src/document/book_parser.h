#pragma once

#include <deque>
#include <functional>

#include "document/block_text.h"
#include "document/document_lists.h"
#include "document/scan_state.h"
#include "sources/charsets/char_reader.h"
#include "state/marks.h"

namespace folivo {

class Book;

// What the caller of an open asks for.
struct ParseRequest {
  std::optional<int> codePage;  // none: detect it
  int defaultCodePage = 0;
  std::optional<uint8_t> options;  // none: those remembered for the format

  // For a source that cannot be Unicode: the first of the two code pages that is not, else the ANSI page.
  [[nodiscard]] int ByteCodePage() const;
};

// A visible character with its place and its style.
struct DocumentCell {
  Position position = 0;
  StyleWord style;
  char16_t character = 0;
};

struct CollectedWord {
  static constexpr size_t kMaxCells = 48;

  std::array<DocumentCell, kMaxCells> storage;
  size_t count = 0;
  Position next = 0;                 // where the following word is collected from
  bool endsParagraph = false;        // a paragraph mark follows, or there is no word up to the document's end
  ParagraphStyleWord nextParagraph;  // the style in that mark

  [[nodiscard]] std::span<const DocumentCell> Cells() const { return std::span(storage).first(count); }
};

struct ParagraphInfo {
  Position start = 0;  // of its mark; of the block when the mark lies in an earlier one
  ParagraphStyleWord paragraphStyle;
  std::optional<StyleWord> style;  // none when no style mark lies between the mark and the position
  bool atStart = false;            // at most one visible character comes up to the position
};

// The format parser of a book and, to everyone else, its document. The text is never held whole: a
// pre-scan counts positions and saves a checkpoint for each block, and blocks are rebuilt from
// their checkpoints on demand. For one thread at a time.
class BookParser {
 public:
  explicit BookParser(Book& book);
  BookParser(const BookParser&) = delete;
  BookParser& operator=(const BookParser&) = delete;
  virtual ~BookParser() = default;

  void Parse(const ParseRequest& request);

  // A filler, and 0, outside the document.
  [[nodiscard]] char16_t CharAt(Position position) {
    return Holds(position) ? LoadTextBlock(position / kBlockPositions).chars[position % kBlockPositions]
                           : kFiller;
  }
  [[nodiscard]] uint32_t AttrAt(Position position) {
    return Holds(position) ? LoadTextBlock(position / kBlockPositions).attributes[position % kBlockPositions]
                           : 0;
  }

  // The characters from a position to the end of its block, good until another block is loaded.
  [[nodiscard]] TextView CharsFrom(Position position);

  // The next word for line breaking. The style is that in force at the position and is kept up to date.
  void CollectWord(Position position, StyleWord& style, CollectedWord& word);
  [[nodiscard]] ParagraphInfo ParagraphStart(Position position);
  [[nodiscard]] StyleWord StyleBefore(Position position);
  // The start of an earlier paragraph that has text; a space, when that paragraph is very long.
  [[nodiscard]] Position PrevParagraphBoundary(Position end);

  // The positions of all picture objects. Only the blocks that may hold one are rebuilt.
  [[nodiscard]] std::vector<Position> PicturePositions();

  // Where in the source the position is read.
  [[nodiscard]] SourceOffset SourceOffsetAt(Position position);

  // Parses the source once more from front to back, with no checkpoint and no short cut, and tells
  // whether every block comes out as its rebuild does. A format is sound only if this holds.
  [[nodiscard]] bool RebuildsAgreeWithStraightPass();

  [[nodiscard]] const Anchor* FindAnchor(TextView name) const;

  // Makes the pictures that may be transparent decode again, against a new background.
  void ReleasePictureBitmaps();
  // Frees the pictures that have not been drawn for two minutes.
  void ExpirePictureBitmaps();

  [[nodiscard]] Text Describe() const;

  // What the names of the marks file and of the exports begin with.
  [[nodiscard]] Text CompanionPath() const;
  // Adds it to `marks` with the present time, and tells the shell that there are bookmarks.
  void AddBookmark(TextView title, Position position);
  void RemoveBookmark(size_t index);
  void SaveMarks() { marks.Save(); }

  Book& book;
  BookStream& stream;
  TextDecoder& decoder;

  Position length = 0;
  FormatCode format;
  int codePage = kCodePageCyrillic;
  bool sourceEditable = false;
  bool sourceViewable = true;

  std::vector<ContentsEntry> contents;
  std::vector<Anchor> anchors;
  std::deque<PictureEntry> pictures;
  std::vector<DescriptionField> description;
  PictureEntry missingPicture;
  PictureEntry namedPicture;  // the last one loaded by name through the container
  BookMarks marks;

  // Of an FB2 book: the name of its cover picture, and the value of its program-used element.
  Text coverName;
  SourceOffset programUsedStart = -1;
  SourceOffset programUsedEnd = -1;

 protected:
  // What a format implements.

  // Chooses the code page and the options; it ends by calling UseCodePage and SetFormatOptions.
  virtual void Begin(const ParseRequest& request) = 0;

  // Reads the auxiliary parts that the format has, each with ReadPart, before the pre-scan. It may
  // also queue codes for the start of the document, which the first checkpoint keeps.
  virtual void ParseParts() {}

  // Handles the character just read from `source`; it may read on and queue codes. The result, if
  // any, takes a position before the queued codes do. All that decides the outcome must be in
  // scanState, in the source, or fixed since ParseParts, because a rebuild restores nothing else.
  virtual std::optional<char16_t> NextChar(char16_t c) = 0;

  // Results of NextChar that become marks for the state as it is.
  static constexpr char16_t kEmitParagraphMark = 11;
  static constexpr char16_t kEmitStyleMark = 17;

  // The characters that NextChar would now return as they are, changing nothing. Runs of them go
  // round it, which is what makes opening and searching fast. Not asked while text is hidden.
  [[nodiscard]] virtual std::optional<PlainCharPredicate> PlainChars() const { return std::nullopt; }

  // Called after the pre-scan.
  virtual void Finish() {}

  // What a format works with.

  // A code page that is not among the choices from that row on gives way to the ANSI page.
  void UseCodePage(int wanted, size_t firstChoice = 1);
  void SetFormatOptions(BookFormat kind, std::optional<uint8_t> options);

  // Hands each character of a part to `feed`, with `source` reading the part meanwhile.
  void ReadPart(Bytes part, int partCodePage, const std::function<void(char16_t)>& feed);

  // The format's own part of the scan state: any copyable type, always the same one.
  template <typename State>
  [[nodiscard]] State& FormatState() {
    auto* state = std::any_cast<State>(&scanState.formatWords);
    return state != nullptr ? *state : scanState.formatWords.emplace<State>();
  }
  template <typename State>
  [[nodiscard]] const State& FormatState() const {
    static const State kInitial{};
    const auto* state = std::any_cast<State>(&scanState.formatWords);
    return state != nullptr ? *state : kInitial;
  }

  void PushCode(ControlCode code, uint32_t argument = 0) { scanState.pending.Push({code, argument}); }
  // Text, a filler or an object character. A control character becomes a blank, never a mark.
  void PushChar(char16_t c) { PushCode(ControlCode::Character, c != kFiller && c < u' ' ? u' ' : c); }
  void PushText(TextView text);
  void PushAttribute(AttributeBit attribute, bool on);
  void PushStyle(ParagraphStyleWord style) { PushCode(ControlCode::PushStyle, style.bits); }
  // A paragraph mark and a style mark.
  void PushParagraph();
  void PushNewPageMark();
  // The run of the target and the style mark that begins the link's text. The target keeps its
  // letter case, which an outside address needs.
  void PushLinkStart(TextView target);
  void PushLinkEnd();
  // The run of the name and the picture object.
  void PushPicture(TextView name);
  void BeginStyledBlock(TextElement element);
  void EndStyledBlock(TextElement element);
  // Starts a paragraph of a format whose headings are paragraphs with a level; 0 is body text. The
  // style replaces that of the paragraph before. Headings are set off by empty paragraphs, and a
  // change of level begins a contents entry.
  void PushOutlineParagraph(int headingLevel, std::optional<ParagraphStyleWord> style);

  // The lists grow only during the pre-scan; at other times these calls do nothing.
  [[nodiscard]] bool IsScanning() const { return scanning_; }
  // For codes that the pre-scan queued where a rebuild gives something else of the same length: a
  // block that begins among them must replay what the rebuild gives.
  void ReplaceAtCheckpoints(std::span<const PendingCode> run, PendingCode with) {
    for (TextBlock& block : blocks_) block.state.pending.ReplaceRuns(run, with);
  }
  // The text from here to EndContentsEntry becomes the title.
  void BeginContentsEntry(int depth);
  void BeginContentsEntry() { BeginContentsEntry(scanState.sectionDepth); }
  void AddContentsTitleChar(char16_t c);
  void EndContentsEntry();
  void AddAnchor(TextView name) { AddAnchor(name, length); }
  void AddAnchor(TextView name, Position position);
  void AddPicture(TextView name, PictureData dataKind, SourceOffset start, SourceOffset end = -1);
  // Sets the end of the newest picture's data, unless it has one.
  void EndPicture(SourceOffset end);
  void BeginDescriptionField(TextView label, FieldKind kind = FieldKind::Value);
  void AddDescriptionChar(char16_t c);
  void AddDescriptionLineBreak();
  void EndDescriptionField();

  const DocumentStyles styles;
  CharReader source;
  ScanState scanState;
  bool subtitlesInContents = false;
  // Cleared by a format that gives every source character one position and queues nothing.
  bool scanCallsNextChar = true;

 private:
  // The state before the first position of a block.
  struct TextBlock {
    SourceOffset sourceOffset;
    ScanState state;
    bool mayHoldPicture = false;
  };
  struct BlockCacheSlot {
    int block = -1;
    BlockText text;
  };
  enum class PlainRuns { GoRound, Parse };

  [[nodiscard]] bool Holds(Position position) const { return position >= 0 && position < length; }
  [[nodiscard]] const BlockText& LoadTextBlock(int block) {
    for (const BlockCacheSlot& slot : blockSlots_) {
      if (slot.block == block) return slot.text;
    }
    return RebuildBlock(block);
  }

  void ScanSource();
  void ScanStep(Position blockEnd);
  void FinishContents();
  [[nodiscard]] Text* OpenDescriptionValue();
  void TakeTitleAuthor();
  void LoadMarks();
  void AnnounceBookmarks() const;

  void Restore(int block);
  [[nodiscard]] std::optional<DocumentChar> NextPosition();
  [[nodiscard]] std::optional<PlainCharPredicate> PlainCharsNow() const;
  void FillBlock(BlockText& text, PlainRuns plainRuns);
  const BlockText& RebuildBlock(int block);

  std::vector<TextBlock> blocks_;
  std::array<BlockCacheSlot, 3> blockSlots_;
  size_t nextSlot_ = 0;
  bool scanning_ = false;
  bool titleOpen_ = false;
};

}  // namespace folivo
