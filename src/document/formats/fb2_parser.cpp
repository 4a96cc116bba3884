/*
 * Turns FictionBook markup into text codes, contents entries, anchors and description fields.
 * HandleTag is the centre: inside the description it first feeds the field logic, then applies the
 * rule table, whose handlers push text or change what is hidden. Fb2State links the handlers: the
 * depth of sections gives the contents level, the depth of paragraphs decides how a picture is
 * placed, and inBody tells whether an annotation must be unhidden. The cover page is pushed at the
 * root element, before the cover is known, and Finish corrects it along with the field values.
 */
#include "document/formats/fb2_parser.h"

#include "document/book.h"
#include "document/formats/genres.h"
#include "resources/document_texts.h"

namespace folivo {
namespace {

constexpr TextView kProgramUsed = u"program-used";
constexpr TextView kCustomInfo = u"custom-info";

// GenreName may hand back a view of the very value passed to it, so a new Text is built before the
// field is overwritten.
void TranslateGenres(std::vector<DescriptionField>& description) {
  for (DescriptionField& field : description) {
    if (field.kind == FieldKind::Genre) field.value = Text(GenreName(field.value));
  }
}

}  // namespace

bool DetectFb2(Book& book) { return IsXmlWith(SourceHead(*book.decoder), u"www.gribuser.ru"); }

void Fb2Parser::Begin(const ParseRequest& request) {
  BeginMarkup(BookFormat::Fb2, request);
  subtitlesInContents = format.Get(kSubtitlesInContents);
  sourceEditable = true;
}

// Trimming comes before translation: HandleTag adds a blank after each start tag in the
// description, and a genre code is recognised only where the value begins.
void Fb2Parser::Finish() {
  for (DescriptionField& field : description) field.value = Text(Trim(field.value, u" "));
  TranslateGenres(description);
  DropCoverPageFromCheckpoints();
}

// While a value is being collected no predicate is given, because HandleText has to receive the
// value's characters one by one.
std::optional<PlainCharPredicate> Fb2Parser::PlainChars() const {
  const auto& now = FormatState<Fb2State>().description;
  return now && now->collecting ? std::nullopt : std::optional(kPlainMarkupChars);
}

void Fb2Parser::HandleTag() {
  using P = Fb2Parser;
  using enum AttributeBit;
  using Block = TextElement;
  constexpr auto kAnywhere = TagScope::Anywhere;
  // The rules marked kAnywhere must also work in hidden text: they include the ones that end the
  // hiding, and without them neither the annotation nor the first body would ever be shown. Names
  // are looked up as written, without lower-casing, so FictionBook keeps its capitals.
  static constexpr auto kRules = MakeNameTable<TagRule<P>>({
      {u"description", {&P::BeginDescription, &P::EndDescription, kAnywhere}},
      {u"coverpage", {&P::Unhide, &P::EndCoverPage, kAnywhere}},
      {u"annotation", {&P::BeginAnnotation, &P::EndAnnotation, kAnywhere}},
      {u"book-title", {&P::BeginBookTitle, &P::EndBookTitle, kAnywhere}},
      {u"sequence", {&P::PushSequence, nullptr, kAnywhere}},
      {u"stylesheet", {&P::Hide, &P::Unhide, kAnywhere}},
      {u"binary", {&P::BeginBinary, &P::EndPictureData, kAnywhere}},
      {u"body", {&P::BeginBody, nullptr, kAnywhere}},

      {u"FictionBook", {&P::PushCoverPage}},
      {u"section", {&P::BeginSection, &P::EndSection}},
      {u"title", {&P::BeginTitle, &P::EndBlock<Block::Title>}},
      {u"subtitle", {&P::BeginSubtitle, &P::EndBlock<Block::Subtitle>}},
      {u"cite", {&P::BeginCite, &P::EndBlock<Block::Cite>}},
      {u"epigraph", {&P::BeginBlock<Block::Epigraph>, &P::EndBlock<Block::Epigraph>}},
      {u"text-author", {&P::BeginBlock<Block::TextAuthor>, &P::EndBlock<Block::TextAuthor>}},
      {u"date", {&P::BeginBlock<Block::TextAuthor>, &P::EndBlock<Block::TextAuthor>}},
      {u"announce", {&P::BeginBlock<Block::Announcement>, &P::EndBlock<Block::Announcement>}},
      {u"poem", {&P::BeginBlock<Block::Poem>, &P::EndBlock<Block::Poem>}},
      {u"code", {&P::BeginBlock<Block::Code>, &P::EndBlock<Block::Code>}},

      {u"p", {&P::BeginParagraph, &P::EndParagraph}},
      {u"v", {&P::BeginParagraph, &P::EndParagraph}},
      {u"empty-line", {&P::PushEmptyLine}},
      {u"stanza", {&P::PushEmptyLine}},
      {u"tr", {&P::BeginLine}},
      {u"td", {nullptr, &P::PushBlank}},
      {u"th", {nullptr, &P::PushBlank}},

      {u"strong", {&P::On<Bold>, &P::Off<Bold>}},
      {u"emphasis", {&P::On<Italic>, &P::Off<Italic>}},
      {u"underline", {&P::On<Underline>, &P::Off<Underline>}},
      {u"strikethrough", {&P::On<Strike>, &P::Off<Strike>}},
      {u"sub", {&P::On<Subscript>, &P::Off<Subscript>}},
      {u"sup", {&P::On<Superscript>, &P::Off<Superscript>}},
      {u"a", {&P::BeginReference, &P::EndReference}},
      {u"image", {&P::PushImage}},
  });

  // This runs before the rules, so the description's own start tag finds no state yet and its end
  // tag still finds it. A tag that closes itself is left to the rules, since no end tag would
  // follow to end a value that it began.
  if (auto& now = State().description; now && !tag.ClosesItself()) {
    if (tag.IsEnd()) {
      HandleDescriptionEndTag(*now);
    } else {
      HandleDescriptionStartTag(*now);
    }
    // The elements inside a value, such as the names of an author, stand apart.
    AddDescriptionChar(u' ');
    // Paragraphs inside a value, such as those of a history, are kept on separate lines.
    if (tag.Name() == u"p" && !tag.IsEnd()) AddDescriptionLineBreak();
  }
  ApplyTagRule(kRules);
}

// The description

void Fb2Parser::BeginDescription() {
  // A fresh Description also forgets the section and the custom-info heading of any earlier one.
  State().description = Description();
  Hide();
}

// What lies between the description and the first body stays hidden.
void Fb2Parser::EndDescription() {
  // Ends a field whose own end tag never came, before the state that tracks it is dropped.
  EndDescriptionField();
  State().description.reset();
  Hide();
}

// The order of the tests matters: a section is recognised anywhere in the description, but a field
// only once a section has been entered, because the section chooses the table. Parts of a value,
// such as first-name inside author, are in no table and leave the value open, so the names are
// gathered into one field.
void Fb2Parser::HandleDescriptionStartTag(Description& now) {
  const TextView name = tag.Name();
  if (const Fb2SectionRow* row = FindFb2Section(name)) {
    BeginDescriptionField(row->label, FieldKind::Heading);
    now.section = row->section;
  } else if (name == kCustomInfo) {
    // However many custom-info elements there are, they share one heading; each then becomes a
    // field labelled with its info-type.
    if (!std::exchange(now.customInfoSeen, true))
      BeginDescriptionField(u"Дополнительная информация", FieldKind::Heading);
    const TextView type = tag.FindTagAttribute(u"info-type");
    BeginValue(now, type.empty() ? u"NA" : type, FieldKind::Value);
  } else if (const Fb2Field* field = now.section ? FindFb2Field(*now.section, name) : nullptr) {
    // With attributes, an element such as the date of title-info begins no field.
    if (!(field->onlyWithoutAttributes && tag.HasAttributes())) BeginValue(now, field->label, field->kind);
    // The source stands just past the start tag here, and the end tag's handler stores where that
    // tag starts, so the two offsets enclose the value alone.
    if (name == kProgramUsed) programUsedStart = source.Offset();
  } else if (name == u"id") {
    // Reached outside document-info, whose table has an id of its own. Whatever follows the id
    // within the same author is not collected either.
    EndValue(now);  // it is no part of an author's name
  } else if (name == u"coverpage") {
    // Only the cover in title-info names the book's cover; the one in src-title-info leaves this
    // false.
    now.inCoverPage = now.section == Fb2Section::TitleInfo;
  }
}

void Fb2Parser::HandleDescriptionEndTag(Description& now) {
  const TextView name = tag.Name();
  // The end of a section also ends a value or a cover page left open in it, so neither leaks into
  // the next section.
  if (FindFb2Section(name) != nullptr) {
    EndValue(now);
    now.section.reset();
    now.inCoverPage = false;
  } else if (name == kCustomInfo || (now.section && FindFb2Field(*now.section, name) != nullptr)) {
    EndValue(now);
    if (name == kProgramUsed) programUsedEnd = tagStart;
  } else if (name == u"coverpage") {
    now.inCoverPage = false;
  }
}

void Fb2Parser::BeginValue(Description& now, TextView label, FieldKind kind) {
  BeginDescriptionField(label, kind);
  now.collecting = true;
}

// Headings begin through BeginDescriptionField directly, so the collecting flag follows values
// only.
void Fb2Parser::EndValue(Description& now) {
  EndDescriptionField();
  now.collecting = false;
}

// The pre-scan comes here before it knows whether there is a cover, so the page takes its positions
// in any case. Without a cover they are rebuilt as fillers.
void Fb2Parser::PushCoverPage() {
  // The fillers must number exactly as many positions as the picture and the page mark take, or
  // every position that the pre-scan found after them would shift.
  constexpr size_t kPositions = kCoverPlaceholder.size() + 5;
  if (IsScanning() || !coverName.empty()) {
    // The count taken before the pushes lets PushedSince pick out the cover page's codes alone,
    // for DropCoverPageFromCheckpoints to find again.
    const size_t queued = scanState.pending.PushedCount();
    PushInlinePicture(kCoverPlaceholder);
    PushNewPageMark();
    if (IsScanning()) coverPageCodes_ = scanState.pending.PushedSince(queued);
  } else {
    PushText(Text(kPositions, kFiller));
  }
}

// A checkpoint may fall among the cover page's positions, with the rest of its codes still queued.
void Fb2Parser::DropCoverPageFromCheckpoints() {
  // With a cover the queued codes are right as they are and only the record is dropped; without
  // one, each becomes a filler character, matching what PushCoverPage then pushes.
  if (coverName.empty()) ReplaceAtCheckpoints(coverPageCodes_, {ControlCode::Character, kFiller});
  coverPageCodes_.clear();
}

void Fb2Parser::EndCoverPage() {
  // Text that is already hidden is not hidden once more, as when the end tag comes without a start
  // tag.
  if (!scanState.hidden) Hide();
}

void Fb2Parser::BeginAnnotation() {
  // An annotation in a body is already visible. Only outside one must it be unhidden, and
  // EndAnnotation tests the same flag so that the two calls stay paired.
  if (!State().inBody) Unhide();
  BeginStyledBlock(TextElement::Annotation);
}

void Fb2Parser::EndAnnotation() {
  EndStyledBlock(TextElement::Annotation);
  if (!State().inBody) Hide();
}

void Fb2Parser::BeginBookTitle() {
  // Shown before the block begins and hidden after it ends, so that the whole block, its style
  // included, lies in visible text.
  if (!State().inBody) Unhide();
  BeginSubtitleBlock();
}

void Fb2Parser::EndBookTitle() {
  EndStyledBlock(TextElement::Subtitle);
  if (!State().inBody) Hide();
}

// The text comes from attributes. A name "Saga" with the number 2 gives "Saga - 2", where no-break
// spaces keep the number beside the name; without a number the name stands alone.
void Fb2Parser::PushSequence() {
  PushParagraphStart();
  PushText(tag.FindTagAttribute(u"name"));
  if (const TextView number = tag.FindTagAttribute(u"number"); !number.empty()) {
    PushText(u"\u00A0-\u00A0");
    PushText(number);
  }
  PushParagraphStart();
}

// The bodies

void Fb2Parser::BeginBody() {
  // BeginDescription and EndDescription have each called Hide, so everything is shown at once
  // rather than undone one step at a time.
  ShowAll();
  State().inBody = true;
  // Sections left open in an earlier body would otherwise push this one's titles to deeper
  // contents levels.
  State().sections = 0;
  PushNewPageMark();

  TextView name = tag.FindTagAttribute(u"name");
  // A body without a name is listed under a standard caption, and "footnotes" in any case is
  // replaced by the caption for notes. Other names are kept.
  if (name.empty()) name = DocumentTexts::body;
  if (EqualNoCase(name, u"footnotes")) name = DocumentTexts::notes;
  BeginContentsEntry(0);
  // The name is not part of the body's text, so the contents title is filled in by hand.
  for (const char16_t c : name) AddContentsTitleChar(c);
  EndContentsEntry();
}

void Fb2Parser::BeginSection() {
  State().sections.Enter();
  BeginLine();
}

void Fb2Parser::EndSection() {
  State().sections.Leave();
  if (format.Get(kSectionsOnNewPage)) PushNewPageMark();
}

void Fb2Parser::BeginTitle() {
  // A title directly in the body is at level 0, beside the body's own entry; in a section it is at
  // 1, and in a section within that at 2.
  BeginContentsEntry(State().sections.Value());
  BeginSpacedBlock(TextElement::Title);
  AddAnchorFrom(u"id");
}

void Fb2Parser::BeginSubtitle() {
  BeginSubtitleBlock();
  AddAnchorFrom(u"id");
}

void Fb2Parser::BeginSubtitleBlock() {
  // One level below the title of the same section: at section depth 1 the title is at level 1 and
  // its subtitle at 2. The book title of the description also comes through here.
  if (subtitlesInContents) BeginContentsEntry(State().sections.Value() + 1);
  BeginSpacedBlock(TextElement::Subtitle);
}

void Fb2Parser::BeginCite() {
  BeginSpacedBlock(TextElement::Cite);
  AddAnchorFrom(u"id");
}

void Fb2Parser::BeginLine() {
  AddAnchorFrom(u"id");
  PushParagraphStart();
}

void Fb2Parser::BeginParagraph() {
  // The depth tells PushImage that a picture stands within a line of text.
  State().paragraphs.Enter();
  BeginLine();
  // A paragraph that closes itself has no text, so a second start makes it an empty one.
  if (tag.ClosesItself()) PushParagraphStart();
}

// An emphasis that was left open ends with its paragraph.
void Fb2Parser::EndParagraph() {
  using enum AttributeBit;
  State().paragraphs.Leave();
  // Only attributes that are on get an end code. Link is not among them: an open link is ended by
  // its own tag or by the next reference.
  for (const AttributeBit attribute : {Bold, Italic, Subscript, Superscript, Strike, Underline}) {
    if (scanState.IsOn(attribute)) PushAttribute(attribute, false);
  }
}

void Fb2Parser::BeginReference() {
  // Links do not nest, so one left open ends where the next begins.
  if (scanState.IsOn(AttributeBit::Link)) EndReference();
  // The name is sought from its colon on, because the namespace prefix differs between files, as
  // in l:href and xlink:href.
  const TextView reference = tag.FindTagAttribute(u":href");
  if (reference.empty()) return PushBlank();
  BeginLink(reference);
  State().inNoteReference = format.Get(kNotesAsIndexes) && NoteNumberFollows();
  // The superscript begins inside the link, so EndReference switches it off before it ends the
  // link.
  if (State().inNoteReference) PushAttribute(AttributeBit::Superscript, true);
}

void Fb2Parser::EndReference() {
  if (std::exchange(State().inNoteReference, false)) PushAttribute(AttributeBit::Superscript, false);
  PushLinkEnd();
}

// The text of the link is no more than "12" or "[12]".
bool Fb2Parser::NoteNumberFollows() {
  // The reading below is only a look ahead; the link's text is still to be parsed from where it
  // starts.
  const Lookahead lookahead(source);
  char16_t c = source.Read();
  while (!source.AtEnd() && (IsAsciiDigit(c) || c <= u' ' || c == u'[' || c == u']')) c = source.Read();
  // For "[12]</a>" the loop stops at "<", and "/" and "a" follow, so it is a note number. For
  // "12b</a>" it stops at "b" and the answer is no. An empty link passes too.
  return c == u'<' && source.Read() == u'/' && source.Read() == u'a';
}

void Fb2Parser::PushImage() {
  const TextView reference = tag.FindTagAttribute(u":href");
  if (reference.size() < kMinReferenceLength) {
    PushBlank();
  } else if (State().description && State().description->inCoverPage) {
    // The first picture of the cover page names the cover and pushes nothing, as PushCoverPage has
    // already taken its place. The name is stored without its hash and in lower case.
    if (coverName.empty()) coverName = AsciiToLower(WithoutHash(reference));
  } else if (State().paragraphs) {
    PushInlinePicture(reference);
  } else {
    PushBlockPicture(reference);
  }
}

}  // namespace folivo
