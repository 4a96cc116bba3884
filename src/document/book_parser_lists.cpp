// The contents, anchors, pictures and description fields that the pre-scan collects.

#include <algorithm>

#include "document/book.h"
#include "document/book_parser.h"
#include "resources/document_texts.h"

namespace folivo {
namespace {

constexpr Tick kPictureLifetimeMs = 120'000;

// A blank neither begins a text nor follows another.
void AppendCollapsingBlanks(Text& text, char16_t c) {
  // Control characters and object marks count as blanks, so "A", a line break, a blank and "B"
  // become "A B".
  if (c < u' ' || c >= kFirstObjectChar) c = u' ';
  if (c != u' ' || (!text.empty() && text.back() != u' ')) text += c;
}

// The first field with the label wins, and a missing one gives an empty text. Each line break from
// AddDescriptionLineBreak turns into two blanks, since both of its characters are replaced.
Text FieldValue(const std::vector<DescriptionField>& description, TextView label) {
  const auto field = std::ranges::find(description, label, &DescriptionField::label);
  Text value = field == description.end() ? Text() : field->value;
  std::ranges::replace_if(
      value, [](char16_t c) { return c < u' '; }, u' ');
  return value;
}

}  // namespace

void BookParser::BeginContentsEntry(int depth) {
  // A rebuild parses the same source again, so entries are added only while scanning_ is set. A
  // heading inside an open title begins no entry of its own, and its text goes on filling the open
  // one.
  if (!scanning_ || titleOpen_ || format.Get(FormatCode::insideChm)) return;
  contents.push_back({.depth = depth});
  titleOpen_ = true;
}

void BookParser::AddContentsTitleChar(char16_t c) {
  if (!titleOpen_ || contents.back().title.size() >= ContentsEntry::kMaxTitleLength) return;
  ContentsEntry& entry = contents.back();
  AppendCollapsingBlanks(entry.title, c);
  // Leading blanks leave the title empty, so the entry points at its first real character.
  // ScanStep has already counted a character read from the source, hence length - 1.
  if (entry.position < 0 && !entry.title.empty()) entry.position = std::max(length - 1, 0);
}

void BookParser::EndContentsEntry() {
  // The exchange makes an end without an open title do nothing.
  if (!std::exchange(titleOpen_, false)) return;
  ContentsEntry& entry = contents.back();
  // An entry without text still needs a place and something to show, so it gets the current length
  // and an ellipsis.
  if (entry.position < 0) entry.position = length;
  if (entry.title.empty()) entry.title = kEllipsis;
}

void BookParser::FinishContents() {
  // A last entry without a position was still open, with no text, when the scan stopped. It is
  // dropped unless it is the only one.
  if (contents.size() > 1 && contents.back().position < 0) contents.pop_back();
  if (contents.empty()) {
    // The contents command then opens the archive's own contents file.
    if (stream.kind == StreamKind::Chm && book.chmHasContents) book.onNotify(BookFeature::Contents);
    return;
  }

  // Depths become relative to the shallowest entry: 2, 3, 2 turns into 0, 1, 0.
  const int shallowest = std::ranges::min_element(contents, {}, &ContentsEntry::depth)->depth;
  for (ContentsEntry& entry : contents) {
    entry.depth -= shallowest;
    entry.position = std::max(entry.position, 0);
  }
  for (const auto feature : {BookFeature::Contents, BookFeature::NextTitle, BookFeature::PreviousTitle}) {
    book.onNotify(feature);
  }
}

void BookParser::AddAnchor(TextView name, Position position) {
  if (scanning_ && !name.empty()) anchors.push_back({Text(name), position});
}

// Case is ignored and the first of several equal names wins. The pointer leads into anchors, so
// adding an anchor may invalidate it.
const Anchor* BookParser::FindAnchor(TextView name) const {
  const auto found =
      std::ranges::find_if(anchors, [&](const Anchor& anchor) { return EqualNoCase(anchor.name, name); });
  return found == anchors.end() ? nullptr : &*found;
}

void BookParser::AddPicture(TextView name, PictureData dataKind, SourceOffset start, SourceOffset end) {
  if (scanning_) pictures.push_back({Text(name), dataKind, start, end});
}

void BookParser::EndPicture(SourceOffset end) {
  // Only the newest picture can be waiting for its end; one added with a known end keeps it.
  if (scanning_ && !pictures.empty() && pictures.back().sourceEnd == -1) pictures.back().sourceEnd = end;
}

void BookParser::ReleasePictureBitmaps() {
  const auto release = [](PictureEntry& picture) {
    // Bitmaps of other kinds are kept. The entry itself stays in the list, so positions in the
    // list do not shift.
    if (picture.kind == PictureKind::Png || picture.kind == PictureKind::Gif) picture.bitmap = {};
  };
  std::ranges::for_each(pictures, release);
  release(namedPicture);
}

void BookParser::ExpirePictureBitmaps() {
  const Tick now = book.clock.Now();
  for (PictureEntry& picture : pictures) {
    // A bitmap goes only when more than two minutes have passed since it was last drawn.
    // namedPicture is not in the list and is left alone here.
    if (!picture.bitmap.IsEmpty() && now - picture.lastDrawn > kPictureLifetimeMs) picture.bitmap = {};
  }
}

void BookParser::BeginDescriptionField(TextView label, FieldKind kind) {
  if (!scanning_ || (!description.empty() && description.back().open)) return;
  // A heading is closed from the start because it has no value to gather, so the next field can
  // begin at once. Any other field blocks new ones until EndDescriptionField.
  description.push_back({.label = Text(label), .kind = kind, .open = kind != FieldKind::Heading});
}

// Null means that no field is open, which lets the methods below ignore stray text and ends. The
// pointer holds only until the next field is added.
Text* BookParser::OpenDescriptionValue() {
  return scanning_ && !description.empty() && description.back().open ? &description.back().value : nullptr;
}

void BookParser::AddDescriptionChar(char16_t c) {
  if (Text* value = OpenDescriptionValue()) AppendCollapsingBlanks(*value, c);
}

void BookParser::AddDescriptionLineBreak() {
  if (Text* value = OpenDescriptionValue()) *value += u"\r\n";
}

void BookParser::EndDescriptionField() {
  if (OpenDescriptionValue() != nullptr) description.back().open = false;
}

// A missing field leaves the book's author or title empty, replacing any earlier value.
void BookParser::TakeTitleAuthor() {
  book.author = FieldValue(description, DocumentTexts::authorLabel);
  book.title = FieldValue(description, DocumentTexts::titleLabel);
}

}  // namespace folivo
