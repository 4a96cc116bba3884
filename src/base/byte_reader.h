#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "base/bytes.h"

namespace folivo {

// Reads untrusted bytes. A read beyond the end yields zeros and is remembered, so that a parser
// checks Ok() once.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

  [[nodiscard]] bool Ok() const { return ok_; }
  [[nodiscard]] size_t Position() const { return position_; }
  [[nodiscard]] size_t Remaining() const { return bytes_.size() - position_; }

  ByteReader& At(size_t position) {
    position_ = 0;
    return Skip(position);
  }
  ByteReader& Skip(size_t count) {
    Take(count);
    return *this;
  }

  // The next bytes, or none when fewer remain.
  ByteView Take(size_t count) {
    if (count > Remaining()) {
      ok_ = false;
      position_ = bytes_.size();
      return {};
    }
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }

  // The next bytes, as far as there are any.
  ByteView TakeUpTo(size_t count) { return Take(std::min(count, Remaining())); }
  ByteView TakeRest() { return Take(Remaining()); }

  template <StoredRecord T>
  T Record() {
    T record{};
    if (const ByteView bytes = Take(sizeof record); !bytes.empty()) {
      std::memcpy(static_cast<void*>(&record), bytes.data(), sizeof record);
    }
    return record;
  }

  uint8_t U8() { return Record<uint8_t>(); }
  uint16_t U16Le() { return Record<uint16_t>(); }
  uint32_t U32Le() { return Record<uint32_t>(); }
  uint64_t U64Le() { return Record<uint64_t>(); }
  int32_t I32Le() { return Record<int32_t>(); }
  uint16_t U16Be() { return __builtin_bswap16(U16Le()); }
  uint32_t U32Be() { return __builtin_bswap32(U32Le()); }

  std::u16string Utf16Le(size_t units) {
    const ByteView bytes = Take(units > Remaining() ? SIZE_MAX : units * sizeof(char16_t));
    std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
    if (!bytes.empty()) std::memcpy(text.data(), bytes.data(), bytes.size());
    return text;
  }

  // Reads as many bytes as the signature has, and tells whether they are it.
  [[nodiscard]] bool Matches(std::string_view signature) {
    return AsChars(Take(signature.size())) == signature;
  }

 private:
  ByteView bytes_;
  size_t position_ = 0;
  bool ok_ = true;
};

}  // namespace folivo
