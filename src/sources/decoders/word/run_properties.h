#pragma once

#include "base/bit_field.h"
#include "sources/book_file.h"

namespace folivo {

enum class SpecialKind {
  None,
  Picture,  // or another special character
  FootnoteReference,
  FootnoteText,
  EndnoteReference,
  EndnoteText,
  AnnotationReference,
  AnnotationText,
};

// The formatting of a run of Word text, as far as the reader shows it.
struct RunProperties : BitWord {
  static constexpr BitField startsParagraph{0};
  static constexpr BitField alignment{1, 2};     // Alignment
  static constexpr BitField headingLevel{4, 4};  // 1 to 9; 0 is body text
  static constexpr BitField bold{8}, italic{9}, strike{10}, underline{11}, subscript{12}, superscript{13};
  static constexpr BitField emphasis{8, 4}, characterLook{8, 6};  // the first four of those, and all six
  static constexpr BitField special{14, 3};                       // SpecialKind
  static constexpr BitField embeddedObject{17}, oleObject{18};
  static constexpr BitField pictureBytes{19};  // the run is not text: Word for DOS stores pictures among it
};

// A stretch of the source with the same properties.
struct DocRun {
  SourceOffset start = 0;
  SourceOffset end = 0;
  RunProperties properties;
  int32_t pictureOffset = -1;  // in the data stream; of a note, its number

  [[nodiscard]] bool Holds(SourceOffset offset) const { return offset >= start && offset < end; }
};

// What a style does: it keeps, clears, sets or inverts each bit of the properties.
struct StyleMask {
  uint32_t keep = UINT32_MAX;
  uint32_t flip = 0;

  [[nodiscard]] RunProperties AppliedTo(RunProperties properties) const {
    return {{(properties.bits & keep) ^ flip}};
  }
};

}  // namespace folivo
