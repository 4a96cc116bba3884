#pragma once

#include "base/bit_field.h"

namespace folivo {

enum class BookFormat : uint8_t {
  None = 0x0,
  PlainText = 0x1,
  Html = 0x2,
  Fb2 = 0x3,
  Rtf = 0x4,
  Word = 0x5,
  Tcr = 0x7,
  Docx = 0x8,
  Odt = 0x9,
  ChmContents = 0xB,
  Picture = 0xC,
  AbiWord = 0xD,
};

// A document format with its options, as the settings and the recent list store it.
struct FormatCode : BitWord {
  static constexpr BitField format{8, 8}, optionByte{0, 8};
  static constexpr BitField option1{0}, option2{1}, option3{2};  // each format gives them its own names
  static constexpr BitField rememberedOptions{0, 6};
  static constexpr BitField insideChm{7};

  [[nodiscard]] static constexpr FormatCode Of(BookFormat kind, uint8_t options = 0) {
    return {{format.Place(static_cast<uint32_t>(kind)) | options}};
  }
  [[nodiscard]] constexpr BookFormat Kind() const { return Get<BookFormat>(format); }
};

// Asks for the format to be detected.
inline constexpr FormatCode kDetectFormat{{0xFFFFFFFF}};

}  // namespace folivo
