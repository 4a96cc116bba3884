/*
 * Turns the XML of a Word document into document codes. ParseParts gathers the named styles and
 * the relationships that lead from ids to picture files. HandleTag then collects paragraph and run
 * properties in DocxState without pushing anything. Only when text, a hyphen or a picture arrives
 * does BeginDocxParagraph start the paragraph with what has been collected.
 */
#include "document/formats/docx_parser.h"

#include "document/book.h"

namespace folivo {
namespace {

constexpr TextView kValue = u"w:val";

// The namespaces of the newer drawings whose text boxes and pictures are read as any others are.
constexpr TextView kReadNamespaces[] = {u"wps", u"wpg", u"wpc", u"wp14"};

}  // namespace

bool DetectDocx(Book& book) { return book.stream->kind == StreamKind::Docx; }

void DocxParser::ParseParts() {
  ReadXmlPart(u"word\\styles.xml", [this] {
    if (tag.Name() == u"w:style") ReadStyle();
  });
  // This waits until all styles are read, because a style may be based on one that comes later.
  styleList_.ResolveInheritance();
  // Ids are unique only within one part, and the first entry for an id is kept, so the document's
  // own relationships must be read before those of the package.
  ReadRelationships(u"word\\_rels\\document.xml.rels", u"word\\");
  ReadRelationships(u"_rels\\.rels", u"");
}

void DocxParser::ReadStyle() {
  StyleEntry style{.name = tag.Keyword(u"w:styleid")};
  while (ReadTagInside(u"w:style")) {
    // An end tag carries no value, and ReadRunProperty takes a missing value as on. The end of a
    // w:b with the value 0 would therefore turn bold on again.
    if (tag.IsEnd()) continue;
    if (tag.Name() == u"w:basedOn") style.parentName = tag.Keyword(kValue);
    ReadParagraphProperty(style.formatting);
    ReadRunProperty(style.formatting);
  }
  styleList_.AddStyleEntry(std::move(style));
}

void DocxParser::ReadRelationships(TextView partName, TextView baseFolder) {
  ReadXmlPart(partName, [&] {
    if (tag.Name() != u"Relationship") return;
    const Text id = tag.Keyword(u"id");
    const Text target = tag.Keyword(u"target");
    if (id.empty() || target.empty()) return;
    // A target is relative to its part's folder unless it starts with a slash: "media/image1.png"
    // becomes "word\media/image1.png".
    relationships_.try_emplace(id, target.starts_with(u'/') ? target : Text(baseFolder) + target);
  });
}

void DocxParser::ReadParagraphProperty(Formatting& formatting) const {
  if (tag.Name() == u"w:jc") {
    formatting.alignment = AlignmentNamed(tag.Keyword(kValue));
  } else if (tag.Name() == u"w:outlineLvl") {
    formatting.headingLevel = HeadingLevelOfOutline(LeadingNumber(tag.FindTagAttribute(kValue)).value_or(-1));
  }
}

void DocxParser::ReadRunProperty(Formatting& formatting) const {
  static constexpr auto kSwitches = MakeNameTable<std::optional<bool> Formatting::*>({
      {u"w:b", &Formatting::bold},
      {u"w:i", &Formatting::italic},
      {u"w:strike", &Formatting::strike},
  });
  if (const auto* property = kSwitches.Find(tag.Name())) {
    const Text value = tag.Keyword(kValue);
    // A bare w:b means on. Any value not listed here, such as 0, stores false rather than leaving
    // the field unset, so a run can switch off what its paragraph's style switches on.
    formatting.** property = value.empty() || value == u"1" || value == u"on" || value == u"true";
  } else if (tag.Name() == u"w:u") {
    // Without a value it only says what colour a line would have.
    const Text value = tag.Keyword(kValue);
    formatting.underline = value.empty() ? formatting.underline.value_or(false) : value != u"none";
  }
}

Formatting DocxParser::NamedFormatting() const {
  const StyleEntry* style = styleList_.FindStyleEntry(tag.Keyword(kValue));
  // A style that is not in the list counts as one that says nothing.
  return style != nullptr ? style->formatting : Formatting();
}

void DocxParser::HandleTag() {
  // This comes first so that tags in a branch that is not read change neither the text nor the
  // collected properties.
  if (HandleAlternatives()) return;
  using P = DocxParser;
  constexpr auto kAnywhere = TagScope::Anywhere;
  constexpr auto kInParagraph = &DocxState::inParagraphProperties;
  constexpr auto kInRun = &DocxState::inRunProperties;
  constexpr TagRule<P> kNotText{&P::Hide, &P::Unhide, kAnywhere};
  static constexpr auto kRules = MakeNameTable<TagRule<P>>({
      {u"w:body", {&P::Unhide, &P::Hide, kAnywhere}},
      {u"w:p", {&P::BeginParagraph, &P::ResetParagraph, kAnywhere}},
      {u"w:r", {&P::BeginRun, nullptr, kAnywhere}},
      {u"w:pPr", {&P::Set<kInParagraph, true>, &P::Set<kInParagraph, false>, kAnywhere}},
      {u"w:rPr", {&P::Set<kInRun, true>, &P::Set<kInRun, false>, kAnywhere}},

      // The instructions of fields, and the place and size of drawings.
      {u"w:instrText", kNotText},
      {u"w:delInstrText", kNotText},
      {u"wp:posOffset", kNotText},
      {u"wp:align", kNotText},
      {u"wp14:pctPosHOffset", kNotText},
      {u"wp14:pctPosVOffset", kNotText},
      {u"wp14:pctWidth", kNotText},
      {u"wp14:pctHeight", kNotText},

      {u"w:pStyle", {&P::UseParagraphStyle}},
      {u"w:rStyle", {&P::UseRunStyle}},
      {u"w:t", {&P::BeginText}},
      {u"w:delText", {&P::BeginText}},
      {u"w:tab", {&P::PushBlank}},
      {u"w:ptab", {&P::PushBlank}},
      {u"w:br", {&P::PushLineBreak}},
      {u"w:cr", {&P::PushLineBreak}},
      {u"w:noBreakHyphen", {&P::PushHyphen}},
      {u"w:bookmarkStart", {&P::AddBookmark}},
      {u"w:hyperlink", {&P::BeginHyperlink, &P::PushLinkEnd}},
      {u"a:blip", {&P::PushDrawing}},
      {u"v:imagedata", {&P::PushShapeImage}},
  });
  if (ApplyTagRule(kRules) || tag.IsEnd()) return;

  DocxState& state = State();
  // Run properties are tested first because a w:rPr may stand inside a w:pPr; both flags are then
  // set, and the tag belongs to the inner one.
  if (state.inRunProperties) {
    ReadRunProperty(state.run);
  } else if (state.inParagraphProperties) {
    ReadParagraphProperty(state.paragraph);
  } else if (!scanState.hidden && !tag.FindTagAttribute(u"xml:space").empty()) {
    PushBlank();
  }
}

// The first choice whose namespaces are all read is read, else the fallback. The branches that are not
// read are hidden, and their tags do nothing.
bool DocxParser::HandleAlternatives() {
  Alternatives& alternatives = State().alternatives;
  const TextView name = tag.Name();
  const bool isBranch = name == u"mc:Choice" || name == u"mc:Fallback";
  const bool starts = !tag.IsEnd();
  // A tag that closes itself both starts and ends its branch.
  const bool ends = tag.IsEnd() || tag.ClosesItself();
  if (alternatives.passedOver) {
    // Branches nested in a hidden one are counted, so that only the end of the outermost shows
    // text again. A choice inside a hidden choice takes the depth from 1 to 2 and back, and Unhide
    // waits for 0.
    if (isBranch && starts) alternatives.passedOver.Enter();
    if (isBranch && ends) {
      alternatives.passedOver.Leave();
      if (!alternatives.passedOver) Unhide();
    }
    return true;
  }
  if (name == u"mc:AlternateContent") {
    // After its end the branch around it goes on, and that one is being read.
    alternatives.branchRead = ends;
    return true;
  }
  // The end of a branch that was read needs no more work. Other tags are left to HandleTag.
  if (!isBranch || !starts) return isBranch;
  // After a choice that needs only wps has been read, the fallback beside it is passed over, so
  // the same drawing does not appear twice.
  if (!alternatives.branchRead && (name == u"mc:Fallback" || ReadsChoice())) {
    alternatives.branchRead = true;
  } else if (!ends) {
    alternatives.passedOver.Enter();
    Hide();
  }
  return true;
}

bool DocxParser::ReadsChoice() const {
  // The prefixes are separated by blanks and all of them must be known: "wps wp14" passes, while
  // one unknown prefix refuses the choice. A choice that requires nothing passes.
  for (TextView rest = tag.FindTagAttribute(u"requires"); !(rest = Trim(rest)).empty();) {
    const TextView prefix = rest.substr(0, rest.find_first_of(u" \t\r\n"));
    if (std::ranges::find(kReadNamespaces, prefix) == std::end(kReadNamespaces)) return false;
    rest.remove_prefix(prefix.size());
  }
  return true;
}

// Text follows the end of a paragraph only where that was the last one of a text box.
void DocxParser::ResetParagraph() {
  // A text box puts paragraphs inside a branch, so the state of the alternatives must outlive
  // them. Everything else collected for the paragraph and its runs starts afresh.
  State() = {.paragraphPending = true, .alternatives = State().alternatives};
}

void DocxParser::BeginParagraph() {
  ResetParagraph();
  // Only a bare paragraph tag gives an empty line. Any other paragraph without content stays
  // pending and shows nothing.
  if (tag.ClosesItself() && !tag.HasAttributes() && !scanState.hidden) PushEmptyLine();
}

void DocxParser::BeginDocxParagraph() {
  // The exchange lets only the first content of a paragraph start it, by which time its properties
  // have been read. Later runs find nothing pending.
  if (!std::exchange(State().paragraphPending, false)) return;
  const Formatting& paragraph = State().paragraph;
  const int level = paragraph.headingLevel.value_or(0);
  const auto heading = HeadingElement(level, format);
  PushOutlineParagraph(level, heading ? styles[*heading] : StyleOfAlignment(paragraph.alignment));
}

// Nearly every style is left-aligned, so that counts only where the paragraph itself says it.
void DocxParser::UseParagraphStyle() {
  Formatting& paragraph = State().paragraph;
  // This replaces all that was collected for the paragraph, so properties that follow w:pStyle
  // override the style, and any before it would be lost.
  paragraph = NamedFormatting();
  // A w:jc that comes later can still set left alignment, which then counts.
  if (paragraph.alignment == Alignment::Left) paragraph.alignment.reset();
}

void DocxParser::BeginText() {
  BeginDocxParagraph();
  Formatting shown = State().run;
  // The run's own settings win, and the paragraph's style supplies what the run leaves open.
  shown.InheritFrom(State().paragraph);
  PushEmphasis(shown);
}

void DocxParser::PushLineBreak() {
  // Before the first text there is no line to break, as the paragraph itself has yet to start.
  if (!State().paragraphPending) PushParagraph();
}

void DocxParser::PushHyphen() {
  BeginDocxParagraph();
  PushChar(u'-');
}

void DocxParser::PushRelatedPicture(TextView attribute) {
  const auto related = relationships_.find(tag.Keyword(attribute));
  // An unknown id leaves a blank and does not start the paragraph.
  if (related == relationships_.end()) return PushBlank();
  BeginDocxParagraph();
  PushInlinePicture(related->second);
}

}  // namespace folivo
