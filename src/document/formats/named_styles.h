#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "state/format_code.h"
#include "state/text_style_word.h"

// The formatting that the documents of word processors share.
namespace folivo {

// The options of these formats.
inline constexpr BitField kUseLeftAlignment = FormatCode::option1;
inline constexpr BitField kKeepHeadingStyle = FormatCode::option2;

// Centred between both standard indents; the second also has the colour of titles and a shadow.
inline constexpr TextStyleWord kCentredStyle{{0x3600000}};
inline constexpr TextStyleWord kCentredTitleStyle{{0x3640020}};

// The style that shows an alignment; none where the paragraph keeps the base style.
[[nodiscard]] std::optional<TextStyleWord> AlignedStyle(Alignment alignment, FormatCode format,
                                                        TextStyleWord centred);

// The element whose style a heading takes; none where it shows its own alignment.
[[nodiscard]] std::optional<TextElement> HeadingElement(int headingLevel, FormatCode format);

// What a style, a paragraph or a run says. What it leaves open is inherited.
struct Formatting {
  std::optional<bool> italic, bold, underline, strike;
  std::optional<Alignment> alignment;
  std::optional<uint8_t> headingLevel;  // 0 is body text

  void InheritFrom(const Formatting& parent);
};

// The heading level of an outline level, which counts from 0. Only the first three make headings.
[[nodiscard]] constexpr uint8_t HeadingLevelOfOutline(int outlineLevel) {
  return outlineLevel >= 0 && outlineLevel < 3 ? outlineLevel + 1 : 0;
}

struct StyleEntry {
  Text name;
  Text parentName;  // empty when it is based on none
  Formatting formatting;
  int32_t definedAt = 0;  // the offset in the source; 0 for a style of an auxiliary part
};

class StyleList {
 public:
  // The style inherits at once from a parent that is in the list. Of equal names the first counts.
  void AddStyleEntry(StyleEntry entry);

  // Lets styles inherit from parents that were added after them, too; a cycle ends where it closes.
  // This changes styles, so it belongs before the pre-scan.
  void ResolveInheritance();

  // A style that the source defines beyond `offset` is not found: a rebuilt block must not know
  // more than the pre-scan did. Good until the next style is added.
  [[nodiscard]] const StyleEntry* FindStyleEntry(TextView name, int32_t offset = INT32_MAX) const;

 private:
  [[nodiscard]] std::optional<size_t> IndexOf(TextView name) const;

  std::vector<StyleEntry> entries_;
  std::unordered_map<Text, size_t> indexes_;
};

}  // namespace folivo
