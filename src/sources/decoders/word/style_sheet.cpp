#include "sources/decoders/word/style_sheet.h"

#include "sources/decoders/word/run_formatter.h"

namespace folivo {
namespace {

constexpr size_t kNoStyle = 4095;
constexpr size_t kHeadingLevels = 9;

struct StyleDefinition {
  size_t basedOn = kNoStyle;
  int headingLevel = 0;
  ByteView paragraphModifiers;
  ByteView characterModifiers;
  ByteView characterBlock;  // Word 2 has this in place of the modifiers
};

// Each list has its size before it and starts at an even place.
ByteView ReadModifierList(ByteReader& entry) {
  entry.Skip(entry.Position() % 2);
  return entry.TakeUpTo(entry.U16Le());
}

StyleDefinition ReadStyle(DecoderType version, ByteView bytes, size_t fixedPartSize) {
  constexpr BitField kKind{0, 4}, kBasedOn{4, 12};
  constexpr uint32_t kParagraphStyle = 1, kCharacterStyle = 2;
  ByteReader entry(bytes);
  const uint16_t word = entry.At(2).U16Le();
  if (!entry.Ok()) return {};
  StyleDefinition style{.basedOn = kBasedOn.Extract(word)};

  entry.At(fixedPartSize);
  const size_t terminatedNameSize =
      version == DecoderType::Word97 ? (entry.U16Le() + 1) * sizeof(char16_t) : entry.U8() + 1;
  entry.Skip(terminatedNameSize);

  const uint32_t kind = kKind.Extract(word);
  if (kind == kParagraphStyle) {
    // The list begins with the style's own index.
    style.paragraphModifiers = ByteReader(ReadModifierList(entry)).Skip(sizeof(uint16_t)).TakeRest();
  }
  if (kind == kParagraphStyle || kind == kCharacterStyle) style.characterModifiers = ReadModifierList(entry);
  return style;
}

std::vector<StyleDefinition> ReadStyles(DecoderType version, ByteView styleSheet) {
  ByteReader sheet(styleSheet);
  ByteReader header(sheet.Take(sheet.U16Le()));
  std::vector<StyleDefinition> styles(std::min<size_t>(header.U16Le(), kNoStyle));
  const size_t fixedPartSize = header.U16Le();
  for (size_t i = 0; i < styles.size(); ++i) {
    const ByteView entry = sheet.Take(sheet.U16Le());
    styles[i] = ReadStyle(version, entry, fixedPartSize);
    // The built-in heading styles have their levels as their indexes.
    if (!entry.empty() && i <= kHeadingLevels) styles[i].headingLevel = static_cast<int>(i);
  }
  return styles;
}

// One of the tables of a Word 2 style sheet: for each style a block that begins with its length.
class Word2Blocks {
 public:
  explicit Word2Blocks(ByteReader& sheet) : blocks_(sheet.Take(sheet.U16Le() - sizeof(uint16_t))) {}

  // Empty for a style that is not defined.
  [[nodiscard]] ByteView Next() {
    const uint8_t length = ByteReader(blocks_).U8();
    if (length != UINT8_MAX) return blocks_.Take(1 + length);
    blocks_.Skip(1);
    return {};
  }

 private:
  ByteReader blocks_;
};

// Indexed by style code. The built-in styles come first in the sheet and have the highest codes.
std::vector<StyleDefinition> ReadWord2Styles(ByteView styleSheet) {
  constexpr size_t kCodes = 256, kParagraphModifiersAt = 8;
  constexpr uint8_t kNone = 222, kHeading1 = 254, kHeading9 = 246;
  ByteReader sheet(styleSheet);
  const size_t builtInCount = sheet.U16Le();
  Word2Blocks names(sheet);
  Word2Blocks characterBlocks(sheet);
  Word2Blocks paragraphBlocks(sheet);
  const size_t count = std::min<size_t>(sheet.U16Le(), kCodes);

  std::vector<StyleDefinition> styles(kCodes);
  for (size_t i = 0; i < count; ++i) {
    const auto code = static_cast<uint8_t>(i - builtInCount);
    const uint8_t basedOn = sheet.Skip(1).U8();
    const StyleDefinition style{
        .basedOn = basedOn == kNone ? kNoStyle : basedOn,
        .headingLevel = code >= kHeading9 && code <= kHeading1 ? kHeading1 - code + 1 : 0,
        .paragraphModifiers = ByteReader(paragraphBlocks.Next()).Skip(kParagraphModifiersAt).TakeRest(),
        .characterBlock = characterBlocks.Next(),
    };
    if (!names.Next().empty() && code != kNone) styles[code] = style;
  }
  return styles;
}

class MaskBuilder {
 public:
  MaskBuilder(DecoderType version, std::vector<StyleDefinition> styles)
      : version_(version), styles_(std::move(styles)), masks_(styles_.size()), visited_(styles_.size()) {}

  [[nodiscard]] std::vector<StyleMask> Build() && {
    for (size_t i = 0; i < styles_.size(); ++i) MaskOf(i);
    return std::move(masks_);
  }

 private:
  // A style that is met again while its own mask is being made still has the one that changes
  // nothing, which ends a cycle.
  StyleMask MaskOf(size_t index) {
    if (index >= styles_.size()) return {};
    if (visited_[index]) return masks_[index];
    visited_[index] = true;
    const StyleMask base = MaskOf(styles_[index].basedOn);
    const uint32_t fromClear = ApplyStyle(styles_[index], base, {{0}}).bits;
    const uint32_t fromSet = ApplyStyle(styles_[index], base, {{UINT32_MAX}}).bits;
    return masks_[index] = {.keep = fromClear ^ fromSet, .flip = fromClear};
  }

  [[nodiscard]] RunProperties ApplyStyle(const StyleDefinition& style, StyleMask base,
                                         RunProperties start) const {
    RunFormatter formatter(version_, {}, start);
    formatter.properties = base.AppliedTo(start);
    if (style.headingLevel != 0) formatter.properties.Set(RunProperties::headingLevel, style.headingLevel);
    formatter.ApplyGrpprl(style.paragraphModifiers);
    formatter.ApplyGrpprl(style.characterModifiers);
    formatter.ApplyChpx(style.characterBlock);
    return formatter.properties;
  }

  DecoderType version_;
  std::vector<StyleDefinition> styles_;
  std::vector<StyleMask> masks_;
  std::vector<bool> visited_;
};

}  // namespace

std::vector<StyleMask> BuildStyleMasks(DecoderType version, ByteView styleSheet) {
  auto styles = version == DecoderType::Word2 ? ReadWord2Styles(styleSheet) : ReadStyles(version, styleSheet);
  return MaskBuilder(version, std::move(styles)).Build();
}

}  // namespace folivo
