#pragma once

#include <utility>

#include "base/bytes.h"

namespace folivo {

// Builds the bytes of a file, front to back.
class ByteWriter {
 public:
  [[nodiscard]] size_t Size() const { return bytes_.size(); }
  [[nodiscard]] ByteView View() const { return bytes_; }
  [[nodiscard]] Bytes Release() { return std::exchange(bytes_, {}); }

  ByteWriter& Put(ByteView bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  ByteWriter& Chars(std::string_view text) { return Put(AsBytes(text)); }
  ByteWriter& Utf16Le(std::u16string_view text) { return Put(AsBytes(text)); }

  template <StoredRecord T>
  ByteWriter& Record(const T& record) {
    return Put(RecordBytes(record));
  }

  ByteWriter& U8(uint8_t value) { return Record(value); }
  ByteWriter& U16Le(uint16_t value) { return Record(value); }
  ByteWriter& U32Le(uint32_t value) { return Record(value); }
  ByteWriter& U64Le(uint64_t value) { return Record(value); }
  ByteWriter& U16Be(uint16_t value) { return Record(__builtin_bswap16(value)); }
  ByteWriter& U32Be(uint32_t value) { return Record(__builtin_bswap32(value)); }

  ByteWriter& Zeros(size_t count) { return PadTo(Size() + count); }
  ByteWriter& PadTo(size_t size) {
    if (size > Size()) bytes_.resize(size);
    return *this;
  }

 private:
  Bytes bytes_;
};

}  // namespace folivo
