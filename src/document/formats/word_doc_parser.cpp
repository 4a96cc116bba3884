/*
 * Turns the characters of a Word document into text, codes for paragraphs and styles, links,
 * pictures and anchors. For each character it is given, NextChar first settles the bookmarks
 * reached, then enters the run that holds the character, and last handles the character itself;
 * codes queued on the way must come out before it. The state carries the current run, a paragraph
 * still to be opened and the fields still open from one character to the next. PlainChars tells
 * how far characters need none of this.
 */
#include "document/formats/word_doc_parser.h"

#include "base/format.h"
#include "document/book.h"
#include "document/formats/named_styles.h"

namespace folivo {
namespace {

constexpr char16_t kPictureChar = 0x01;
constexpr char16_t kCellMark = 0x07;
constexpr char16_t kLineBreak = 0x0B;
constexpr char16_t kPageBreak = 0x0C;
constexpr char16_t kParagraphEnd = 0x0D;
constexpr char16_t kColumnBreak = 0x0E;

// A field is a code for Word to carry out and then, after a separator, what it last gave.
constexpr char16_t kFieldBegin = 0x13;
constexpr char16_t kFieldSeparator = 0x14;
constexpr char16_t kFieldEnd = 0x15;
constexpr size_t kMaxFieldCode = 2048;

constexpr struct {
  BitField property;
  AttributeBit attribute;
} kAttributes[] = {
    {RunProperties::bold, AttributeBit::Bold},
    {RunProperties::italic, AttributeBit::Italic},
    {RunProperties::strike, AttributeBit::Strike},
    {RunProperties::underline, AttributeBit::Underline},
    {RunProperties::subscript, AttributeBit::Subscript},
    {RunProperties::superscript, AttributeBit::Superscript},
};

// Removes the next word and the blanks around it.
TextView TakeWord(TextView& text) {
  text = Trim(text);
  // A quote ends a word as a blank does, so a switch written right against its quoted argument is
  // still split from it.
  const TextView word = text.substr(0, text.find_first_of(u" \""));
  text = Trim(text.substr(word.size()));
  return word;
}

// Empty unless the field is a link.
TextView LinkTargetOf(TextView code) {
  // HYPERLINK \l "notes" loses its keyword, then the switch, then the opening quote, and gives
  // notes. PAGEREF mark5 \h gives mark5.
  const TextView keyword = TakeWord(code);
  if (keyword != u"PAGEREF" && keyword != u"REF" && keyword != u"HYPERLINK") return {};
  while (code.starts_with(u'\\')) TakeWord(code);
  if (code.starts_with(u'"')) code.remove_prefix(1);
  return code.substr(0, code.find_first_of(u" \"\\"));
}

}  // namespace

bool DetectWord(Book& book) { return book.decoder->IsWord(); }

void WordDocParser::Begin(const ParseRequest& request) {
  UseCodePage(document_.CharSize() == 1 ? request.ByteCodePage() : kCodePageUtf16Le);
  SetFormatOptions(BookFormat::Word, request.options);
  bookmarksAhead_ = document_.Bookmarks();
}

std::optional<PlainCharPredicate> WordDocParser::PlainChars() const {
  const State& state = FormatState<State>();
  // The next character has to open a paragraph, so it must go through NextChar.
  if (state.paragraphEnded) return std::nullopt;
  // A new run may change the look and a bookmark needs its anchor, so the plain stretch stops at
  // whichever comes first.
  return PlainCharPredicate{.end = std::min(state.run.end, NextBookmarkOffset())};
}

std::optional<char16_t> WordDocParser::NextChar(char16_t c) {
  State& state = FormatState<State>();
  // The source has already moved past the character, so its own offset is one character back.
  const SourceOffset offset = source.Offset() - document_.CharSize();
  ResolveAnchors(offset);
  // Before Word 6 a paragraph mark is a carriage return and a line feed.
  if (c == u'\n' && state.paragraphEnded) return std::nullopt;
  if (state.paragraphEnded || !state.run.Holds(offset)) EnterRun(offset, state);

  if (state.run.properties.Get(RunProperties::pictureBytes)) {
    ShowPicture(state.run);
    // The bytes of the run are picture data, not text, so the rest of the run is passed over.
    source.Seek(state.run.end);
  } else if (c < u' ') {
    HandleControlChar(c, state);
  } else if (scanState.pending.IsEmpty()) {
    return c;
  } else {
    // Codes are waiting, perhaps the style of this very character, so it queues behind them.
    PushChar(c);
  }
  return std::nullopt;
}

SourceOffset WordDocParser::NextBookmarkOffset() const {
  // With no bookmark to wait for, the largest offset never cuts a plain stretch short.
  if (!IsScanning() || bookmarksAhead_.empty()) return INT32_MAX;
  return static_cast<SourceOffset>(
      std::min<int64_t>(bookmarksAhead_.front().position * document_.CharSize(), INT32_MAX));
}

void WordDocParser::ResolveAnchors(SourceOffset offset) {
  // Takes all bookmarks up to the offset, as several can share a place or lie in skipped text.
  // This counts on their being sorted by position.
  for (; NextBookmarkOffset() <= offset; bookmarksAhead_ = bookmarksAhead_.subspan(1)) {
    AddAnchor(bookmarksAhead_.front().name);
  }
}

void WordDocParser::EnterRun(SourceOffset offset, State& state) {
  if (!state.run.Holds(offset)) {
    state.run = document_.RunAt(offset);
    // A run opens a paragraph only when entered at its first character; coming into its middle, as
    // after a skipped field code, does not. A paragraph already due stays due.
    state.paragraphEnded |=
        state.run.start == offset && state.run.properties.Get(RunProperties::startsParagraph);
  }
  // The paragraph code is queued before the style refresh, so that the refresh applies inside the
  // new paragraph.
  if (std::exchange(state.paragraphEnded, false)) BeginParagraph(state.run.properties);
  for (const auto& [property, attribute] : kAttributes)
    scanState[attribute] = state.run.properties.Get<bool>(property);
  // The switches above are set at once, and this single mark then carries them all.
  PushCode(ControlCode::StyleRefresh);
}

void WordDocParser::BeginParagraph(RunProperties properties) {
  const int level = properties.Get(RunProperties::headingLevel);
  const auto heading = HeadingElement(level, format);
  const auto alignment = properties.Get<Alignment>(RunProperties::alignment);
  // A heading takes its own style, and the alignment counts just for other paragraphs.
  PushOutlineParagraph(level, heading ? styles[*heading] : AlignedStyle(alignment, format, kCentredStyle));
}

void WordDocParser::HandleControlChar(char16_t c, State& state) {
  switch (c) {
    case u'\t':
      return PushChar(u' ');
    case kNoBreakHyphen:
      return PushChar(u'-');
    case kCellMark:
    case kLineBreak:
    case kPageBreak:
    case kParagraphEnd:
    case kColumnBreak:
      // The paragraph is opened by the next character, whose run has the properties for it. A mark
      // at the very end therefore opens none.
      state.paragraphEnded = true;
      return;
    case kFieldBegin:
      return BeginField(state);
    case kFieldEnd:
      return EndField(state);
    case kPictureChar:
      return ShowPicture(state.run);
    default:
      return;
  }
}

// Nothing for a field without a result. Fields inside the code are part of it, results and all. A
// paragraph mark ends it too, so that a stray beginning does not swallow the book.
std::optional<Text> WordDocParser::ReadFieldCode() {
  Text code;
  // The paragraph mark is peeked at and not read, so NextChar still gets to handle it.
  for (int nesting = 0; !source.AtEnd() && source.Peek() != kParagraphEnd;) {
    const char16_t c = source.Read();
    if (nesting == 0 && c == kFieldSeparator) return code;
    if (c == kFieldBegin) ++nesting;
    // An end at nesting 0 is that of this field, which thus had no separator. An inner field's end
    // just brings the nesting back down.
    if (c == kFieldEnd && --nesting < 0) break;
    // Text of inner fields is left out. A code that is too long is read to its separator all the
    // same, but its excess is dropped.
    if (nesting == 0 && c >= u' ' && code.size() < kMaxFieldCode) code += c;
  }
  return std::nullopt;
}

void WordDocParser::BeginField(State& state) {
  const auto code = ReadFieldCode();
  if (!code) return;
  ++state.fieldDepth;
  // A link inside the result of another link is not started, so links never nest.
  if (const TextView target = LinkTargetOf(*code); !target.empty() && state.linkDepth == 0) {
    state.linkDepth = state.fieldDepth;
    PushLinkStart(target);
  }

  // The separator stands for an embedded object, unless the result is a picture of it.
  const SourceOffset offset = source.Offset() - document_.CharSize();
  // Reading the code may have left the current run behind. The run found here is used for this
  // test alone and does not replace it.
  const DocRun separator = state.run.Holds(offset) ? state.run : document_.RunAt(offset);
  if (separator.properties.Get(RunProperties::embeddedObject) && source.Peek() != kPictureChar)
    ShowPicture(separator);
}

void WordDocParser::EndField(State& state) {
  if (state.fieldDepth == 0) return;
  // Compares the depth before the decrement. With a link at depth 1 and a field inside it at depth
  // 2, the first end only lowers the depth to 1 and the second closes the link.
  if (state.fieldDepth-- != state.linkDepth) return;
  state.linkDepth = 0;
  PushLinkEnd();
}

void WordDocParser::ShowPicture(const DocRun& run) {
  if (run.properties.Get<SpecialKind>(RunProperties::special) != SpecialKind::Picture) return;
  const auto properties = static_cast<int32_t>(run.properties.bits);
  // Offset and property bits together name the picture: 5120 and 3 give "5120_3".
  const Text name = Format(u"%d_%d", run.pictureOffset, properties);
  AddPicture(name, PictureData::InDecoder, run.pictureOffset, properties);
  PushPicture(name);
  PushChar(kObjectEnd);
}

}  // namespace folivo
