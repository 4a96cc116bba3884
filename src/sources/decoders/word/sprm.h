#pragma once

#include <optional>

#include "base/byte_reader.h"
#include "sources/text_decoder.h"

// Word stores formatting as lists of property modifiers, "sprms": an opcode and its operand.
namespace folivo {

// The opcodes of Word 97 that the reader acts on. The codes of older versions are mapped to them.
enum class Opcode : uint16_t {
  None = 0,
  OleObject = 0x080A,
  Bold = 0x0835,
  Italic = 0x0836,
  Strike = 0x0837,
  Special = 0x0855,
  EmbeddedObject = 0x0856,
  Alignment = 0x2403,
  LogicalAlignment = 0x2461,
  OutlineLevel = 0x2640,
  NoEmphasis = 0x2A32,
  LookOfStyle = 0x2A33,
  Underline = 0x2A3E,
  RaisedOrLowered = 0x2A48,
  CharacterStyle = 0x4A30,
  ObjectLocation = 0x680E,
  PictureLocation = 0x6A03,
  OldPictureLocation = 0xCA03,
};

struct Sprm {
  Opcode opcode;
  ByteView operand;  // with its length, when that varies
};

// The opcode of a one-byte code: of a list before Word 97, or of a piece in any version.
[[nodiscard]] Opcode MapSprm(DecoderType version, uint8_t code);

// Takes the next modifier of a list; nothing at its end, or when the modifier is cut short.
[[nodiscard]] std::optional<Sprm> ReadSprm(DecoderType version, ByteReader& list);

}  // namespace folivo
