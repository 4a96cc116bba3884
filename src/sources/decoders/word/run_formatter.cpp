/*
 * Applies paragraph, character and piece formatting to one set of run properties, each call
 * building on what the earlier ones left. The block formats differ by version: Word for DOS has
 * fixed fields, Word 2 has fixed fields for characters, and the rest are lists of modifiers that
 * end up in ApplySprm. Beside the properties, style_ keeps the result of the last style, to which
 * toggles and differences refer, so a style has to be applied before the changes made on top of
 * it.
 */
#include "sources/decoders/word/run_formatter.h"

#include "state/text_style_word.h"

namespace folivo {
namespace {

using P = RunProperties;

constexpr int kHeadingLevels = 9;

// Byte n of a block of fixed fields, its length being byte 0. Fields at their default are left off the end.
uint8_t FieldByte(ByteView block, size_t n) { return n < block.size() && n <= block[0] ? block[n] : 0; }

}  // namespace

void RunFormatter::ApplyPapx(ByteView block) {
  if (block.empty()) return;
  if (version_ == DecoderType::WordDos) return ApplyDosPapx(block);

  ByteReader reader(block);
  size_t words = reader.U8();
  // After a zero byte the next one holds the count. It counts 16-bit words: 3 in Word 6 means 6
  // bytes, 2 for the style and 4 for modifiers.
  if (words == 0 && version_ != DecoderType::Word2) words = reader.U8();
  ByteReader papx(reader.TakeUpTo(words * sizeof(uint16_t)));

  constexpr size_t kWord2HeightSize = 6;
  const size_t style = version_ == DecoderType::Word2 ? papx.U8() : papx.U16Le();
  if (!papx.Ok()) return;
  ApplyStyleMask(style);
  if (version_ == DecoderType::Word2) papx.Skip(kWord2HeightSize);
  ApplyGrpprl(papx.TakeRest());
}

void RunFormatter::ApplyChpx(ByteView block) {
  if (version_ == DecoderType::WordDos) return ApplyDosChpx(block);
  if (version_ == DecoderType::Word2) return ApplyWord2Chpx(block);
  ByteReader reader(block);
  ApplyGrpprl(reader.TakeUpTo(reader.U8()));
}

// Bit 0 chooses between the number of a modifier list and a single modifier with a one-byte
// operand. 0x0007 names list 3; in Word 6, 0x01AA is code 85 with operand 1, which turns bold on.
// A modifier of 0 maps to no opcode and changes nothing.
void RunFormatter::ApplyPrm(uint16_t modifier, const PieceTable& pieces) {
  constexpr BitField kNamesList{0}, kList{1, 15}, kCode{1, 7}, kOperand{8, 8};
  if (kNamesList.Extract(modifier)) return ApplyGrpprl(pieces.ModifierList(kList.Extract(modifier)));
  const uint8_t operand = kOperand.Extract(modifier);
  ApplySprm({MapSprm(version_, kCode.Extract(modifier)), {&operand, 1}});
}

void RunFormatter::ApplyGrpprl(ByteView list) {
  ByteReader reader(list);
  while (const auto sprm = ReadSprm(version_, reader)) ApplySprm(*sprm);
}

void RunFormatter::ApplySprm(const Sprm& sprm) {
  constexpr uint8_t kRaised = 1, kLowered = 2;
  ByteReader operand(sprm.operand);
  // Read through a reader of its own, so that operand still stands at the start for the wider
  // reads below.
  const uint8_t value = ByteReader(sprm.operand).U8();
  switch (sprm.opcode) {
    case Opcode::Bold:
      return SetToggle(P::bold, value);
    case Opcode::Italic:
      return SetToggle(P::italic, value);
    case Opcode::Strike:
      return SetToggle(P::strike, value);
    case Opcode::Underline:
      return properties.Set(P::underline, value != 0);
    case Opcode::RaisedOrLowered:
      // Other values change nothing, so they do not take back an earlier raising or lowering.
      if (value == kRaised || value == kLowered)
        properties.Set(value == kRaised ? P::superscript : P::subscript, true);
      return;
    case Opcode::NoEmphasis:
      return properties.Set(P::emphasis, 0);
    case Opcode::LookOfStyle:
      return properties.Set(P::characterLook, style_.Get(P::characterLook));
    case Opcode::CharacterStyle:
      return ApplyStyleMask(operand.U16Le());
    case Opcode::Alignment:
    case Opcode::LogicalAlignment:
      return SetAlignment(value);
    case Opcode::OutlineLevel:
      return SetOutlineLevel(value);
    case Opcode::Special:
      return properties.Set(P::special, value != 0 ? SpecialKind::Picture : SpecialKind::None);
    case Opcode::EmbeddedObject:
      return properties.Set(P::embeddedObject, value);
    case Opcode::OleObject:
      return properties.Set(P::oleObject, value);
    // Unlike a picture's location, this does not mark the run as special.
    case Opcode::ObjectLocation:
      pictureOffset = operand.I32Le();
      return;
    case Opcode::PictureLocation:
      return SetPicture(operand.I32Le());
    case Opcode::OldPictureLocation:
      if (operand.U8() == sizeof(int32_t)) SetPicture(operand.I32Le());
      return;
    case Opcode::None:
      return;
  }
}

// The result also becomes the new reference for toggles. An unknown index leaves both as they
// were.
void RunFormatter::ApplyStyleMask(size_t index) {
  if (index < styles_.size()) style_ = properties = styles_[index].AppliedTo(properties);
}

void RunFormatter::ApplyDosPapx(ByteView block) {
  constexpr uint8_t kFootnoteTextStyle = 79;
  constexpr BitField kAlignment{0, 2}, kLevel{0, 7}, kRunningHead{0, 4}, kGraphics{4};
  if (FieldByte(block, 1) == kFootnoteTextStyle) properties.Set(P::special, SpecialKind::FootnoteText);
  SetAlignment(kAlignment.Extract(FieldByte(block, 2)));
  // Levels from 9 up are not headings and leave the property alone.
  if (const int level = kLevel.Extract(FieldByte(block, 4)); level < kHeadingLevels)
    properties.Set(P::headingLevel, level);
  // These come after the footnote style because they replace the special kind that it set.
  if (kRunningHead.Extract(FieldByte(block, 17))) properties.Set(P::special, SpecialKind::Picture);
  if (kGraphics.Extract(FieldByte(block, 17))) {
    SetPicture(0);
    properties.Set(P::pictureBytes, true);
  }
}

void RunFormatter::ApplyDosChpx(ByteView block) {
  constexpr uint8_t kFootnoteReferenceStyle = 27, kPageStyle = 39, kDateStyle = 57, kTimeStyle = 59;
  const uint8_t style = FieldByte(block, 1);
  if (style == kFootnoteReferenceStyle) properties.Set(P::special, SpecialKind::FootnoteReference);
  if (style == kPageStyle || style == kDateStyle || style == kTimeStyle)
    properties.Set(P::special, SpecialKind::Picture);

  // Bit 0 of the byte is bold and bit 1 italic; the whole byte is passed on, which counts on Set
  // keeping just the field's own bit.
  properties.Set(P::bold, FieldByte(block, 2));
  properties.Set(P::italic, FieldByte(block, 2) >> 1);
  properties.Set(P::underline, FieldByte(block, 4));
  properties.Set(P::strike, FieldByte(block, 4) >> 1);
  // The byte is signed: 250 is -6, a lowered run. Setting both properties clears the one that does
  // not apply.
  const auto raisedBy = static_cast<int8_t>(FieldByte(block, 6));
  properties.Set(P::superscript, raisedBy > 0);
  properties.Set(P::subscript, raisedBy < 0);
}

// A bit that is set says that the run differs from its style.
void RunFormatter::ApplyWord2Chpx(ByteView block) {
  static constexpr struct {
    size_t byte;
    uint8_t mask;
    BitField property;
  } kDifferences[] = {
      {1, 0x1, P::bold},    {1, 0x2, P::italic}, {1, 0x4, P::strike},
      {2, 0x2, P::special}, {2, 0x4, P::strike}, {2, 0x8, P::embeddedObject},
  };
  // Strike has two rows, but as each sets it to the opposite of the style instead of flipping it,
  // both bits together do not cancel out. For special, the opposite of none is 1, which is
  // Picture.
  for (const auto& difference : kDifferences) {
    if (FieldByte(block, difference.byte) & difference.mask) SetUnlikeStyle(difference.property);
  }
}

// 0 and 1 are absolute, while 128 and 129 depend on the style: under a bold style, 129 makes the
// run not bold. Other operands are ignored.
void RunFormatter::SetToggle(BitField flag, uint8_t operand) {
  constexpr uint8_t kAsStyle = 128, kUnlikeStyle = 129;
  if (operand <= 1) properties.Set(flag, operand);
  if (operand == kAsStyle) properties.Set(flag, style_.Get(flag));
  if (operand == kUnlikeStyle) SetUnlikeStyle(flag);
}

void RunFormatter::SetAlignment(uint8_t stored) {
  constexpr Alignment kAlignments[] = {Alignment::Left, Alignment::Centred, Alignment::Right,
                                       Alignment::Justified};
  if (stored < std::size(kAlignments)) properties.Set(P::alignment, kAlignments[stored]);
}

// Only the built-in heading styles make headings; an outline level moves one or takes it back.
void RunFormatter::SetOutlineLevel(uint8_t level) {
  // Stored levels count from 0, so 2 gives heading 3, and 9 makes body text. After that a further
  // level has no effect, as the heading level is then 0.
  if (properties.Get(P::headingLevel) != 0)
    properties.Set(P::headingLevel, level < kHeadingLevels ? level + 1 : 0);
}

void RunFormatter::SetPicture(int32_t offset) {
  properties.Set(P::special, SpecialKind::Picture);
  pictureOffset = offset;
}

}  // namespace folivo
