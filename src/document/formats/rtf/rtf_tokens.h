#pragma once

#include <optional>
#include <vector>

#include "sources/charsets/char_reader.h"

namespace folivo {

enum class RtfCode : uint8_t {
  Ignored,
  Character,
  GroupStart,
  GroupEnd,

  Unicode,
  SubstituteCount,  // of the characters after a Unicode one that stand in for it in older readers
  Binary,

  Bold,
  Italic,
  Strike,
  Underline,
  NoUnderline,
  Superscript,
  Subscript,
  OnBaseline,
  Plain,

  ParagraphEnd,
  Break,  // of a page, a column, a section or a table row
  ParagraphDefaults,
  AlignLeft,
  AlignRight,
  AlignCentre,
  Justify,
  Style,
  OutlineLevel,

  // Words that say what their group is.
  Optional,  // "\*": the group is for readers that know its next word
  Hidden,
  Shown,  // a group of text that an optional word introduces: a shape's picture, a field's result
  ShapeProperty,
  Picture,
  StyleSheet,
  Info,
  Title,
  Author,
  Comment,
  TwoVersions,  // of a text: in the code page first, then in Unicode
};

struct RtfToken {
  RtfCode code = RtfCode::Ignored;
  char16_t character = 0;
  std::optional<int> parameter;

  // A switch is on unless its parameter is 0.
  [[nodiscard]] bool IsOn() const { return parameter != 0; }
};

// Reads the control word or symbol after a backslash.
[[nodiscard]] RtfToken ReadControlWord(CharReader& source);

// The token that begins with the character just read. A Unicode character is read with its substitutes.
[[nodiscard]] RtfToken ReadRtfToken(CharReader& source, char16_t first, int substituteCount);

// These stop before the brace that closes the current group, and before any brace.
void SkipRtfGroup(CharReader& source);
void SkipToRtfBrace(CharReader& source);

// The tokens up to the brace that closes the current group, which is left to be read.
class RtfGroupReader {
 public:
  RtfGroupReader(CharReader& source, int substituteCount)
      : source_(source), substituteCounts_{substituteCount} {}

  [[nodiscard]] std::optional<RtfToken> Next();

  // Of the groups inside that one that are open after the last token.
  [[nodiscard]] size_t Nesting() const { return substituteCounts_.size() - 1; }

 private:
  CharReader& source_;
  std::vector<int> substituteCounts_;
};

}  // namespace folivo
