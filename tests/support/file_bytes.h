#pragma once

#include <string>

#include "base/byte_reader.h"

// Looking into, and changing, the bytes of a file that a test has read.
namespace folivo {

[[nodiscard]] inline uint32_t WordAt(std::string_view file, size_t offset) {
  return ByteReader(AsBytes(file)).At(offset).U32Le();
}

// The zero-terminated UTF-16 text.
[[nodiscard]] inline std::u16string TextAt(std::string_view file, size_t offset) {
  ByteReader reader(AsBytes(file));
  std::u16string text;
  reader.At(offset);
  for (char16_t unit = reader.U16Le(); unit != 0; unit = reader.U16Le()) text += unit;
  return text;
}

[[nodiscard]] inline std::string Patched(std::string file, size_t offset, ByteView bytes) {
  return file.replace(offset, bytes.size(), AsChars(bytes));
}
[[nodiscard]] inline std::string Patched(std::string file, size_t offset, uint32_t word) {
  return Patched(std::move(file), offset, RecordBytes(word));
}

}  // namespace folivo
