#include "sources/decoders/word/sprm.h"

namespace folivo {
namespace {

// The size of an operand is a number of bytes, or one of these.
constexpr int kCounted = -1;          // a byte, and as many more as it says
constexpr int kTabChanges = -2;       // likewise, but 255 stands for two counted lists
constexpr int kTableDefinition = -3;  // a 16-bit word that says one more than the bytes that follow

constexpr struct {
  uint8_t code;
  Opcode opcode;
} kWord6Opcodes[] = {
    {5, Opcode::Alignment},
    {65, Opcode::Strike},  // text that a revision deletes
    {68, Opcode::OldPictureLocation},
    {75, Opcode::OleObject},
    {80, Opcode::CharacterStyle},
    {83, Opcode::LookOfStyle},
    {85, Opcode::Bold},
    {86, Opcode::Italic},
    {87, Opcode::Strike},
    {94, Opcode::Underline},
    {104, Opcode::RaisedOrLowered},
    {117, Opcode::Special},
    {118, Opcode::EmbeddedObject},
};

// By the code of Word 6.
constexpr std::array<int8_t, 256> kWord6OperandSizes = [] {
  std::array<int8_t, 256> sizes{};
  sizes.fill(1);
  const auto set = [&](int8_t size, std::initializer_list<int> codes) {
    for (const int code : codes) sizes[code] = size;
  };
  set(0, {0, 83});
  set(2, {2, 16, 17, 18, 19, 21, 22, 26, 27, 28, 30, 31, 32, 33, 34, 35, 36});   // paragraphs
  set(2, {38, 39, 40, 41, 42, 43, 45, 46, 47, 48, 49});                          // their borders and frames
  set(2, {69, 72, 80, 93, 96, 97, 99, 101, 107, 109, 110, 121, 122, 123, 124});  // characters and pictures
  set(2, {140, 141, 144, 145, 148, 149, 154, 155, 156, 157, 160, 161});          // sections
  set(2, {164, 165, 166, 167, 168, 169, 170, 171});                              // their pages
  set(2, {182, 183, 184, 189, 195, 197, 198});                                   // tables
  set(3, {73, 95, 136, 137});
  set(4, {20, 70, 192, 194, 196, 200});
  set(5, {193, 199});
  set(12, {187});
  set(kCounted, {3, 12, 15, 52, 68, 74, 81, 82, 103, 105, 106, 108, 120, 133, 191});
  set(kTabChanges, {23});
  set(kTableDefinition, {188, 190});
  return sizes;
}();

// Word 6 renumbered the codes of Word 2 to make room for new ones.
uint8_t Word6Code(DecoderType version, uint8_t code) {
  constexpr uint8_t kUnknown = 255;
  if (version != DecoderType::Word2 || code < 53) return code;
  if (code <= 56) return code + 12;
  if (code <= 145) return code + 25;
  return code <= 164 ? code + 36 : kUnknown;
}

int OldOperandSize(DecoderType version, uint8_t code) {
  constexpr uint8_t kParagraphStyle = 2, kLineSpacing = 20;
  if (version == DecoderType::Word2 && code == kParagraphStyle) return 1;
  if (version == DecoderType::Word2 && code == kLineSpacing) return 2;
  return kWord6OperandSizes[Word6Code(version, code)];
}

// The top three bits of an opcode tell the size, but for the tab changes and the table definitions.
int Word97OperandSize(uint16_t opcode) {
  constexpr int kSizes[] = {1, 1, 2, 4, 2, 2, kCounted, 3};
  constexpr uint16_t kChangeTabs = 0xC615, kDefineOldTable = 0xD606, kDefineTable = 0xD608;
  if (opcode == kChangeTabs) return kTabChanges;
  if (opcode == kDefineOldTable || opcode == kDefineTable) return kTableDefinition;
  return kSizes[opcode >> 13];
}

size_t OperandLength(int size, ByteReader operand) {
  constexpr size_t kDeletedTabSize = 4, kAddedTabSize = 3;
  if (size >= 0) return size;
  if (size == kTableDefinition) return 1 + operand.U16Le();
  const size_t count = operand.U8();
  if (size == kCounted || count != UINT8_MAX) return 1 + count;
  const size_t deleted = operand.U8() * kDeletedTabSize;
  const size_t added = operand.Skip(deleted).U8() * kAddedTabSize;
  return 3 + deleted + added;
}

}  // namespace

Opcode MapSprm(DecoderType version, uint8_t code) {
  constexpr uint8_t kOutlineLevelOfPiece = 120;
  if (version == DecoderType::Word97 && code == kOutlineLevelOfPiece) return Opcode::OutlineLevel;
  code = Word6Code(version, code);
  for (const auto& row : kWord6Opcodes) {
    if (row.code == code) return row.opcode;
  }
  return Opcode::None;
}

std::optional<Sprm> ReadSprm(DecoderType version, ByteReader& list) {
  const bool word97 = version == DecoderType::Word97;
  const uint16_t code = word97 ? list.U16Le() : list.U8();
  const int size = word97 ? Word97OperandSize(code) : OldOperandSize(version, code);
  const Sprm sprm{word97 ? Opcode{code} : MapSprm(version, code), list.Take(OperandLength(size, list))};
  return list.Ok() ? std::optional(sprm) : std::nullopt;
}

}  // namespace folivo
