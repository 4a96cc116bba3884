#pragma once

#include "base/text.h"
#include "state/text_style_word.h"

// A document is a sequence of 16-bit characters, each with a 32-bit attribute word. Marks and
// fillers take positions as text does.
namespace folivo {

using Position = int32_t;

// The characters with a fixed meaning; every other value is text.
inline constexpr char16_t kFiller = 0;  // shows nothing
inline constexpr char16_t kParagraphMark =
    10;                                     // its attribute is the style of the paragraph that starts here
inline constexpr char16_t kStyleMark = 16;  // its attribute is the StyleWord in force from here on
inline constexpr char16_t kLinkTargetChar = 23;   // its attribute is a character of the next link's target
inline constexpr char16_t kPictureNameChar = 24;  // its attribute is a character of the next picture's name
inline constexpr char16_t kFirstObjectChar = 0xFFFB;  // from here up nothing is text
inline constexpr char16_t kNewPageMark = 0xFFFD;
inline constexpr char16_t kPictureObject = 0xFFFE;
inline constexpr char16_t kObjectEnd = 0xFFFF;  // follows a link or a picture

// In a source, as word processors once wrote it; it reads as "-".
inline constexpr char16_t kNoBreakHyphen = 30;

// The picture name that stands for BookParser::coverName.
inline constexpr TextView kCoverPlaceholder = u"+++";

// The attribute of a paragraph mark.
using ParagraphStyleWord = TextStyleWord;

// The attribute of a style mark: the paragraph's look together with the emphasis of the text.
struct StyleWord : BitWord {
  // These mean what the fields of TextStyleWord mean.
  static constexpr ScatteredBitField font{22, 0, 10}, italicMode{5, 2}, boldMode{6, 3}, shadow{4, 11};
  static constexpr ScatteredBitField colour{23, 30, 31};
  static constexpr BitField sizeStep{26, 3};

  static constexpr BitField italicInverted{16}, boldInverted{17}, superscript{18}, subscript{19};
  static constexpr BitField strike{20}, underline{21}, link{24}, baseText{29};
  static constexpr BitField picture{25};  // only in the cell of a picture object

  // The fields that the two words have in common.
  [[nodiscard]] static constexpr StyleWord LookOf(TextStyleWord style) {
    StyleWord word;
    word.Set(font, style.Get(TextStyleWord::font));
    word.Set(italicMode, style.Get(TextStyleWord::italicMode));
    word.Set(boldMode, style.Get(TextStyleWord::boldMode));
    word.Set(colour, style.Get(TextStyleWord::colour));
    word.Set(sizeStep, style.Get(TextStyleWord::sizeStep));
    word.Set(shadow, style.Get(TextStyleWord::shadow));
    return word;
  }
};

inline constexpr StyleWord kBodyTextStyle{{StyleWord::baseText.Mask()}};

enum class BreakClass { Letter, Blank, Break };

// The classes that line breaking, selection and the dictionary look-up share.
[[nodiscard]] constexpr BreakClass CharBreakClass(char16_t c) {
  constexpr TextView kBreaks = u"\n\r!\"#()+,./:;?@\\_|\u2014\u2026\u3000";
  if (c == u' ') return BreakClass::Blank;
  if (c > u'|' && c < u'\u2014') return BreakClass::Letter;
  return kBreaks.find(c) == TextView::npos ? BreakClass::Letter : BreakClass::Break;
}

}  // namespace folivo
