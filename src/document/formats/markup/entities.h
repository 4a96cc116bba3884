#pragma once

#include <optional>

#include "sources/charsets/char_reader.h"

namespace folivo {

// Reads character references. What they give is always text or a filler, never a mark.
class EntityDecoder {
 public:
  // The compilers of CHM books write a byte of the book's code page under the name of the Latin-1
  // character with that value: in pages some of them, in the contents file all.
  enum class NamedBytes { None = 0, BelowLatinLetters = 0xA0, All = 0x100 };

  EntityDecoder(int codePage, NamedBytes namedBytes) : codePage_(codePage), namedBytes_(namedBytes) {}

  // The source stands behind an "&". Where no reference follows, it stays there and "&" is the result.
  [[nodiscard]] char32_t DecodeEntity(CharReader& source) const;

 private:
  [[nodiscard]] std::optional<char32_t> DecodeNumber(CharReader& source) const;
  [[nodiscard]] std::optional<char32_t> DecodeName(CharReader& source) const;
  [[nodiscard]] char16_t CharOfByte(char32_t byte) const;

  int codePage_;
  NamedBytes namedBytes_;
};

}  // namespace folivo
