#include "document/book_parser.h"

#include "base/format.h"
#include "document/book.h"
#include "document/format_table.h"
#include "state/code_page_choices.h"

namespace folivo {
namespace {

constexpr BookFeature kBookmarkFeatures[] = {BookFeature::Bookmarks, BookFeature::NextBookmark,
                                             BookFeature::PreviousBookmark};

uint8_t RememberedOptions(SettingsRecord& settings, BookFormat kind) {
  const FormatCode* remembered = settings.RememberedFormat(kind);
  return remembered ? remembered->Get<uint8_t>(FormatCode::rememberedOptions) : 0;
}

}  // namespace

int ParseRequest::ByteCodePage() const {
  for (const int wanted : {codePage.value_or(defaultCodePage), defaultCodePage}) {
    if (wanted != kCodePageUtf8 && !IsUtf16CodePage(wanted)) return wanted;
  }
  return AnsiCodePage();
}

BookParser::BookParser(Book& book)
    : book(book),
      stream(*book.stream),
      decoder(*book.decoder),
      styles{book.settings.baseStyle, book.settings.textStyles} {}

void BookParser::Parse(const ParseRequest& request) {
  // Every document begins with the base style, unless its format drops these two codes.
  PushParagraph();
  Begin(request);
  scanning_ = true;
  ParseParts();
  ScanSource();
  scanning_ = titleOpen_ = false;

  FinishContents();
  Finish();
  TakeTitleAuthor();
  if (!book.readError) LoadMarks();
}

Text BookParser::CompanionPath() const { return folivo::CompanionPath(book.path, book.entryName); }

void BookParser::LoadMarks() {
  marks.Load(CompanionPath(), length);
  if (!marks.Bookmarks().empty()) AnnounceBookmarks();
}

void BookParser::AddBookmark(TextView title, Position position) {
  marks.AddBookmark(title, position, book.clock.LocalTime());
  AnnounceBookmarks();
}

void BookParser::RemoveBookmark(size_t index) {
  marks.RemoveBookmark(index);
  if (marks.Bookmarks().empty()) std::ranges::for_each(kBookmarkFeatures, book.onWithdraw);
}

void BookParser::AnnounceBookmarks() const { std::ranges::for_each(kBookmarkFeatures, book.onNotify); }

void BookParser::UseCodePage(int wanted, size_t firstChoice) {
  codePage = ChooseCodePage(wanted, firstChoice);
  source = CharReader(decoder, codePage);
}

void BookParser::SetFormatOptions(BookFormat kind, std::optional<uint8_t> options) {
  format = FormatCode::Of(kind, options.value_or(RememberedOptions(book.settings, kind)));
  if (stream.kind == StreamKind::Chm) format.Set(FormatCode::insideChm, true);
}

void BookParser::ReadPart(Bytes part, int partCodePage, const std::function<void(char16_t)>& feed) {
  const int ownCodePage = std::exchange(codePage, ChooseCodePage(partCodePage));
  CharReader ownSource = std::exchange(source, CharReader(std::move(part), codePage));
  while (!source.AtEnd()) feed(source.Read());
  source = std::move(ownSource);
  codePage = ownCodePage;
}

void BookParser::PushText(TextView text) {
  for (const char16_t c : text) PushChar(c);
}

void BookParser::PushAttribute(AttributeBit attribute, bool on) {
  PushCode(on ? ControlCode::AttributeOn : ControlCode::AttributeOff, static_cast<uint32_t>(attribute));
}

void BookParser::PushParagraph() {
  PushCode(ControlCode::ParagraphStart);
  PushCode(ControlCode::StyleRefresh);
}

void BookParser::PushNewPageMark() {
  PushCode(ControlCode::ParagraphStart);
  PushChar(kNewPageMark);
  PushCode(ControlCode::ParagraphStart);
}

void BookParser::PushLinkStart(TextView target) {
  for (const char16_t c : target) PushCode(ControlCode::LinkTarget, c);
  PushAttribute(AttributeBit::Link, true);
}

void BookParser::PushLinkEnd() {
  PushAttribute(AttributeBit::Link, false);
  PushChar(kObjectEnd);
}

void BookParser::PushPicture(TextView name) {
  for (const char16_t c : name) PushCode(ControlCode::PictureName, c);
  PushChar(kPictureObject);
}

void BookParser::BeginStyledBlock(TextElement element) {
  PushStyle(styles[element]);
  PushParagraph();
}

void BookParser::EndStyledBlock(TextElement element) {
  PushCode(ControlCode::PopStyle);
  if (element == TextElement::Title || (element == TextElement::Subtitle && subtitlesInContents))
    EndContentsEntry();
  PushParagraph();
}

void BookParser::PushOutlineParagraph(int headingLevel, std::optional<ParagraphStyleWord> style) {
  const int previousLevel = std::exchange(scanState.sectionDepth, headingLevel);
  scanState.styles.clear();
  if (style) PushStyle(*style);
  PushCode(ControlCode::ParagraphStart);
  if ((previousLevel == 0) != (headingLevel == 0)) PushCode(ControlCode::ParagraphStart);
  if (previousLevel == headingLevel) return;
  EndContentsEntry();
  if (headingLevel != 0) BeginContentsEntry();
}

Text BookParser::Describe() const {
  const FormatRow& row = FormatRowOf(format.Kind());
  Text options;
  for (size_t i = 0; i < row.options.size(); ++i) {
    if (row.options[i].empty()) continue;
    options += Format(u"%s: %s\r\n", row.options[i], format.Get(kFormatOptionBits[i]) ? u"ON" : u"OFF");
  }
  return Format(u"%s\r\n%s %d symbols, %s", row.name, options, length, ShortCodePageName(codePage, u"cp %d"));
}

}  // namespace folivo
