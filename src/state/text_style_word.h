#pragma once

#include "base/bit_field.h"

namespace folivo {

enum class Indent { None, Standard, Custom1, Custom2 };
enum class Alignment { Justified, Left, Right, Centred };

// What a style does to the italic or the bold of the text that it covers.
enum class EmphasisMode { AsText, Inverted, Never, Always };

// The style of one kind of text element, as the settings and profile files hold it.
struct TextStyleWord : BitWord {
  static constexpr ScatteredBitField leftIndent{21, 0}, rightIndent{22, 1};  // Indent
  static constexpr ScatteredBitField italicMode{16, 2}, boldMode{17, 3};     // EmphasisMode
  static constexpr ScatteredBitField font{19, 4, 8};    // FontRole up to User4; more reads as Main
  static constexpr ScatteredBitField shadow{5, 9};      // strength
  static constexpr ScatteredBitField colour{18, 7, 6};  // 0 default, 1 titles, 2 to 7 the user colours
  static constexpr BitField allowHyphenation{20}, firstLineIndent{23};
  static constexpr BitField alignment{24, 2};  // Alignment
  static constexpr BitField sizeStep{26, 3};   // 0 default, else the step plus kSizeStepBias
  static constexpr BitField baseText{29};      // only in the style of plain text

  static constexpr int kSizeStepBias = 3;
};

// The elements that have a style, in the order of SettingsRecord::textStyles.
enum class TextElement {
  Title,
  Subtitle,
  Annotation,
  Epigraph,
  TextAuthor,
  Cite,
  Announcement,
  Poem,
  Code,
  ClockUnderText,
  FirstLetter,
  Italic,
  Bold,
  BoldItalic,
};
inline constexpr int kTextElementCount = 14;

}  // namespace folivo
