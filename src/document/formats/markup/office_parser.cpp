/*
 * Adds what word-processor XML needs on top of the tag reader: blanks that depend on an open link,
 * alignments turned into styles and contents entries, and emphasis set as a whole. The link bit in
 * the scan state steers both MapChar and PlainChars, which have to agree.
 */
#include "document/formats/markup/office_parser.h"

namespace folivo {

char16_t OfficeParser::MapChar(char16_t c) const {
  c = MarkupParser::MapChar(c);
  if (c != u' ' && c != kNoBreakSpace) return c;
  return scanState.IsOn(AttributeBit::Link) ? kNoBreakSpace : u' ';
}

std::optional<PlainCharPredicate> OfficeParser::PlainChars() const {
  // Inside a link each blank has to pass through MapChar, so no run may count as plain.
  if (scanState.IsOn(AttributeBit::Link)) return std::nullopt;
  // No-break spaces stay out of plain runs, since MapChar turns them into ordinary blanks here.
  return PlainCharPredicate{.except = kPlainMarkupChars.except, .noBreakSpace = false};
}

std::optional<Alignment> OfficeParser::AlignmentNamed(TextView keyword) {
  static constexpr auto kAlignments = MakeNameTable<Alignment>({
      {u"center", Alignment::Centred},
      {u"left", Alignment::Left},
      {u"start", Alignment::Left},
      {u"right", Alignment::Right},
      {u"end", Alignment::Right},
      {u"both", Alignment::Justified},
      {u"justify", Alignment::Justified},
  });
  const Alignment* alignment = kAlignments.Find(keyword);
  return alignment != nullptr ? std::optional(*alignment) : std::nullopt;
}

std::optional<ParagraphStyleWord> OfficeParser::StyleOfAlignment(std::optional<Alignment> alignment) const {
  return alignment ? AlignedStyle(*alignment, format, kCentredTitleStyle) : std::nullopt;
}

void OfficeParser::BeginAlignedParagraph(std::optional<Alignment> alignment) {
  PushCode(ControlCode::PopStyle);
  EndContentsEntry();
  if (alignment == Alignment::Centred) BeginContentsEntry();
  if (const auto style = StyleOfAlignment(alignment)) PushStyle(*style);
  PushParagraphStart();
}

void OfficeParser::PushEmphasis(const Formatting& formatting) {
  // What the formatting leaves open is switched off. The bits are set directly, and one refresh
  // code then covers all four.
  scanState[AttributeBit::Italic] = formatting.italic.value_or(false);
  scanState[AttributeBit::Bold] = formatting.bold.value_or(false);
  scanState[AttributeBit::Underline] = formatting.underline.value_or(false);
  scanState[AttributeBit::Strike] = formatting.strike.value_or(false);
  PushCode(ControlCode::StyleRefresh);
}

void OfficeParser::BeginXlink() {
  // A link still open ends first, even when the new reference names no target.
  EndOpenLink();
  BeginLink(tag.FindTagAttribute(u"xlink:href"));
}

}  // namespace folivo
