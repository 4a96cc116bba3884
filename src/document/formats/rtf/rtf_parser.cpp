/*
 * Turns RTF into the characters and codes of a book. NextChar reads one token at a time: control
 * words only change the State, and the next character of text makes PrepareForText emit the
 * pending paragraph and attributes before it. Braces save and restore the formatting through a
 * stack of groups. Style sheet and description are read during the scan alone, and otherwise
 * skipped. Whatever handles a destination leaves the group's closing brace unread, so that it
 * still reaches CloseGroup.
 */
#include "document/formats/rtf/rtf_parser.h"

#include "base/format.h"
#include "document/book.h"
#include "resources/document_texts.h"
#include "sources/charsets/detect_code_page.h"

namespace folivo {
namespace {

constexpr size_t kDetectionSize = 2048;
constexpr size_t kFirstCodePageChoice = 3;
constexpr size_t kMaxStyleName = 255;

// Entries of a StyleList are found by name, so a style's number serves as its name in decimal:
// style 2 is "2".
Text StyleKey(int number) { return Format(u"%d", number); }

// Blanks around the name and its case do not matter: " Heading 2" gives 2. "heading 4" gives
// nothing, as only three levels are tried.
std::optional<uint8_t> HeadingLevelOfName(TextView name) {
  for (const uint8_t level : {1, 2, 3}) {
    if (EqualNoCase(Trim(name), Format(u"heading %d", level))) return level;
  }
  return std::nullopt;
}

// An empty label means that the code is no description field; ReadInfo relies on this to tell
// fields from other words.
TextView InfoLabel(RtfCode code) {
  switch (code) {
    case RtfCode::Title:
      return DocumentTexts::titleLabel;
    case RtfCode::Author:
      return DocumentTexts::authorLabel;
    case RtfCode::Comment:
      return DocumentTexts::sourceUrlLabel;
    default:
      return {};
  }
}

// Each byte becomes one character, with no code page applied, which is enough to find the ASCII
// words of RTF.
Text LowerCaseHead(Book& book) {
  const Bytes bytes = book.decoder->ReadBytes(0, kDetectionSize);
  return AsciiToLower(Text(bytes.begin(), bytes.end()));
}

// An editor that saves the file as UTF-8 may put the mark before it; RTF itself is made of bytes.
size_t MarkBytesBefore(TextDecoder& decoder) {
  constexpr size_t kUtf8MarkSize = 3;
  return DetectByteOrderMark(decoder.ReadBytes(0, kUtf8MarkSize)) == kCodePageUtf8 ? kUtf8MarkSize : 0;
}

}  // namespace

bool DetectRtf(Book& book) {
  if (book.decoder->type != DecoderType::PassThrough) return false;
  const Text head = LowerCaseHead(book);
  return Contains(head, u"\\rtf") && Contains(head, u"\\fonttbl");
}

bool BeginsAsRtf(Book& book) {
  const Text head = LowerCaseHead(book);
  TextView rest = TextView(head).substr(MarkBytesBefore(*book.decoder));
  // If the head is all white space, the search returns npos; the minimum then removes just what is
  // there and leaves an empty view.
  rest.remove_prefix(std::min(rest.find_first_not_of(u" \t\r\n"), rest.size()));
  return rest.starts_with(u"{\\rtf");
}

// The current group stays in place as the copy that the new one starts from. Beyond the limit
// nothing is saved, so CloseGroup must use up that count before it takes anything from the stack.
void RtfParser::State::OpenGroup() {
  attributesChanged = true;
  if (outerGroups.size() < ScanState::kMaxNesting) {
    outerGroups.push_back(group);
  } else {
    ++groupsTooDeep;
  }
}

void RtfParser::State::CloseGroup() {
  attributesChanged = true;
  if (groupsTooDeep > 0) {
    --groupsTooDeep;
  } else if (!outerGroups.empty()) {
    // A closing brace without an opening one finds the stack empty and leaves the formatting as it
    // is.
    group = outerGroups.back();
    outerGroups.pop_back();
  }
}

void RtfParser::State::SetAttribute(AttributeBit attribute, bool on) {
  group.attributes[static_cast<size_t>(attribute)] = on;
  attributesChanged = true;
}

void RtfParser::State::ClearAttributes() {
  group.attributes.reset();
  attributesChanged = true;
}

// The first call asks for a break; a second one before any text also asks for an empty paragraph,
// and further ones add nothing. So \par\par\par leaves one empty paragraph, not two.
void RtfParser::State::EndParagraph() { emptyParagraphPending |= std::exchange(breakPending, true); }

void RtfParser::State::Align(Alignment alignment) {
  // Alignment belongs to a whole paragraph, so a change of it has to begin a new one.
  group.alignment = alignment;
  breakPending = true;
}

void RtfParser::Begin(const ParseRequest& request) {
  UseCodePage(request.ByteCodePage(), kFirstCodePageChoice);
  SetFormatOptions(BookFormat::Rtf, request.options);
  // The bytes of the mark are read past here, or they would come out as text before the first
  // brace.
  for (size_t mark = MarkBytesBefore(decoder); mark > 0; --mark) source.Read();
}

std::optional<PlainCharPredicate> RtfParser::PlainChars() const {
  const State& state = FormatState<State>();
  // While something is pending no character counts as plain, so the next one has to pass through
  // NextChar, which emits the codes first.
  if (state.breakPending || state.attributesChanged) return std::nullopt;
  return PlainCharPredicate{{'\\', '{', '}'}};
}

std::optional<char16_t> RtfParser::NextChar(char16_t c) {
  State& state = FormatState<State>();
  const RtfToken token = ReadRtfToken(source, c, state.group.substituteCount);
  if (token.code != RtfCode::Character) {
    HandleControlWord(token, state);
    return std::nullopt;
  }
  // With nothing pending the character is returned directly. Otherwise it is pushed behind the
  // codes, because returning it would not keep that order.
  if (!state.breakPending && !state.attributesChanged) return token.character;
  PrepareForText(state);
  PushChar(token.character);
  return std::nullopt;
}

void RtfParser::HandleControlWord(const RtfToken& token, State& state) {
  switch (token.code) {
    case RtfCode::GroupStart:
      return state.OpenGroup();
    case RtfCode::GroupEnd:
      return state.CloseGroup();
    case RtfCode::SubstituteCount:
      state.group.substituteCount = token.parameter.value_or(state.group.substituteCount);
      return;

    case RtfCode::Bold:
      return state.SetAttribute(AttributeBit::Bold, token.IsOn());
    case RtfCode::Italic:
      return state.SetAttribute(AttributeBit::Italic, token.IsOn());
    case RtfCode::Strike:
      return state.SetAttribute(AttributeBit::Strike, token.IsOn());
    case RtfCode::Underline:
      return state.SetAttribute(AttributeBit::Underline, token.IsOn());
    case RtfCode::NoUnderline:
      return state.SetAttribute(AttributeBit::Underline, false);
    case RtfCode::Superscript:
      return state.SetAttribute(AttributeBit::Superscript, token.IsOn());
    case RtfCode::Subscript:
      return state.SetAttribute(AttributeBit::Subscript, token.IsOn());
    case RtfCode::OnBaseline:
      state.SetAttribute(AttributeBit::Superscript, false);
      return state.SetAttribute(AttributeBit::Subscript, false);
    case RtfCode::Plain:
      return state.ClearAttributes();

    case RtfCode::ParagraphEnd:
      return state.EndParagraph();
    case RtfCode::Break:
      // Unlike EndParagraph, this never asks for an empty paragraph: \par\page gives a single
      // break.
      state.breakPending = true;
      return;
    case RtfCode::ParagraphDefaults:
      state.EndParagraph();
      // The level is kept outside the group, so a closing brace does not bring back an earlier
      // one.
      state.headingLevel = 0;
      state.group.alignment = Alignment::Justified;
      return state.ClearAttributes();
    case RtfCode::AlignLeft:
      return state.Align(Alignment::Left);
    case RtfCode::AlignRight:
      return state.Align(Alignment::Right);
    case RtfCode::AlignCentre:
      return state.Align(Alignment::Centred);
    case RtfCode::Justify:
      return state.Align(Alignment::Justified);
    case RtfCode::Style:
      state.headingLevel = HeadingLevelOfStyle(token.parameter.value_or(0));
      return;
    case RtfCode::OutlineLevel:
      state.headingLevel = HeadingLevelOfOutline(token.parameter.value_or(0));
      return;

    default:
      return HandleDestination(token.code, state);
  }
}

void RtfParser::HandleDestination(RtfCode code, State& state) {
  switch (code) {
    case RtfCode::Picture:
      return ReadPicture(state);
    case RtfCode::ShapeProperty:
      // Only the text up to the next brace is passed over. Groups inside the property are still
      // read, so a picture in one is found.
      return SkipToRtfBrace(source);
    case RtfCode::Hidden:
      return SkipRtfGroup(source);
    case RtfCode::Optional:
      // The word after \* decides: {\*\shppict ...} is read on, while a group whose word is not
      // marked Shown is skipped whole.
      if (source.Peek() == u'\\' && ReadRtfToken(source, source.Read(), 0).code == RtfCode::Shown) return;
      return SkipRtfGroup(source);
    case RtfCode::StyleSheet:
    case RtfCode::Info: {
      if (!IsScanning()) return SkipRtfGroup(source);
      RtfGroupReader group(source, state.group.substituteCount);
      {
        // A rebuild only skips the group, and both must end at the same brace.
        const Lookahead lookahead(source);
        code == RtfCode::Info ? ReadInfo(std::move(group)) : ReadStyleSheet(std::move(group));
      }
      return SkipRtfGroup(source);
    }
    default:
      return;
  }
}

// The paragraph must come first, and the refresh after the attributes are copied to the scan
// state, so that it applies to the text that follows.
void RtfParser::PrepareForText(State& state) {
  if (state.breakPending) BeginParagraph(state);
  for (size_t i = 0; i < kAttributeCount; ++i) scanState.attributes[i] = state.group.attributes.test(i);
  PushCode(ControlCode::StyleRefresh);
  state.attributesChanged = false;
}

void RtfParser::BeginParagraph(State& state) {
  const bool asTitle = HeadingElement(state.headingLevel, format).has_value();
  PushOutlineParagraph(state.headingLevel, asTitle
                                               ? styles[TextElement::Title]
                                               : AlignedStyle(state.group.alignment, format, kCentredStyle));
  // The second start leaves the paragraph just begun empty and puts the text into the next.
  if (state.emptyParagraphPending) PushCode(ControlCode::ParagraphStart);
  state.breakPending = state.emptyParagraphPending = false;
}

int RtfParser::HeadingLevelOfStyle(int number) const {
  const StyleEntry* style = headingStyles_.FindStyleEntry(StyleKey(number), source.Offset());
  return style == nullptr ? 0 : style->formatting.headingLevel.value_or(0);
}

void RtfParser::ReadStyleSheet(RtfGroupReader group) {
  // The first entry may omit its number and then counts as style 0. Later entries start without
  // one, and are dropped if they give none.
  std::optional<int> number = 0;
  uint8_t level = 0;
  Text name;
  while (const auto token = group.Next()) {
    if (token->code == RtfCode::Optional) SkipRtfGroup(source);
    if (token->code == RtfCode::Style) number = token->parameter;
    if (token->code == RtfCode::OutlineLevel) level = HeadingLevelOfOutline(token->parameter.value_or(0));
    if (token->code != RtfCode::Character) continue;
    if (token->character != u';') {
      if (name.size() < kMaxStyleName) name += token->character;
      continue;
    }

    // A semicolon ends an entry. A heading name outranks the outline level: "heading 2" gives 2
    // whatever \outlinelevel said, and another name keeps the level from that word.
    level = HeadingLevelOfName(name).value_or(level);
    if (number && level != 0 && !Trim(name).empty()) {
      headingStyles_.AddStyleEntry(
          {.name = StyleKey(*number), .formatting = {.headingLevel = level}, .definedAt = source.Offset()});
    }
    number.reset();
    level = 0;
    name.clear();
  }
}

void RtfParser::ReadInfo(RtfGroupReader group) {
  std::optional<size_t> fieldNesting;
  bool unicodeFollows = false;
  while (const auto token = group.Next()) {
    if (token->code == RtfCode::TwoVersions) unicodeFollows = true;
    if (token->code == RtfCode::GroupStart && std::exchange(unicodeFollows, false)) SkipRtfGroup(source);

    if (!fieldNesting && !InfoLabel(token->code).empty()) {
      BeginDescriptionField(InfoLabel(token->code));
      fieldNesting = group.Nesting();
    } else if (fieldNesting > group.Nesting()) {
      EndDescriptionField();
      fieldNesting.reset();
    } else if (fieldNesting == group.Nesting() && token->code == RtfCode::Character) {
      AddDescriptionChar(token->character);
    }
  }
  // A field still open when the group or the source ends is closed here.
  EndDescriptionField();
}

// The hexadecimal digits are the first text of the group itself.
void RtfParser::ReadPicture(State& state) {
  RtfGroupReader group(source, 0);
  for (SourceOffset start = source.Offset(); const auto token = group.Next(); start = source.Offset()) {
    // Words, blanks and nested groups are passed until the first digit, whose offset is the start.
    // If the group ends before one comes, no picture is added.
    if (group.Nesting() > 0 || token->character <= u' ') continue;
    SkipRtfGroup(source);
    const Text name = Format(u"$$$%x", start);
    AddPicture(name, PictureData::HexDigits, start, source.Offset());
    // Changed attributes alone can wait for the next text; a picture only needs its paragraph
    // begun.
    if (state.breakPending) PrepareForText(state);
    PushPicture(name);
    return PushChar(kObjectEnd);
  }
}

}  // namespace folivo
