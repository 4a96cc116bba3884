#pragma once

#include "sources/decoders/word/piece_table.h"
#include "sources/decoders/word/run_properties.h"
#include "sources/decoders/word/sprm.h"

namespace folivo {

// Works out the properties of a run from the formatting that applies to it, layer by layer. A
// property block begins with its length and may be followed by other bytes; an empty one does nothing.
class RunFormatter {
 public:
  RunFormatter(DecoderType version, std::span<const StyleMask> styles, RunProperties start = {})
      : properties(start), version_(version), styles_(styles), style_(start) {}

  void ApplyPapx(ByteView block);                              // of the paragraph
  void ApplyChpx(ByteView block);                              // of the characters
  void ApplyPrm(uint16_t modifier, const PieceTable& pieces);  // of the piece
  void ApplyGrpprl(ByteView list);                             // a list of modifiers

  RunProperties properties;
  int32_t pictureOffset = -1;

 private:
  void ApplySprm(const Sprm& sprm);
  void ApplyStyleMask(size_t index);
  void ApplyDosPapx(ByteView block);
  void ApplyDosChpx(ByteView block);
  void ApplyWord2Chpx(ByteView block);

  void SetToggle(BitField flag, uint8_t operand);
  void SetUnlikeStyle(BitField flag) { properties.Set(flag, !style_.Get(flag)); }
  void SetAlignment(uint8_t stored);
  void SetOutlineLevel(uint8_t level);
  void SetPicture(int32_t offset);

  DecoderType version_;
  std::span<const StyleMask> styles_;
  RunProperties style_;  // as the styles alone made them, which toggles refer to
};

}  // namespace folivo
