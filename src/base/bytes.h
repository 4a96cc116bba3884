#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace folivo {

static_assert(std::endian::native == std::endian::little, "stored records are copied as they lie in memory");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;
using ByteSpan = std::span<uint8_t>;

[[nodiscard]] inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The text in UTF-16 little-endian.
[[nodiscard]] inline ByteView AsBytes(std::u16string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size() * sizeof(char16_t)};
}

[[nodiscard]] inline std::string_view AsChars(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

[[nodiscard]] inline Bytes ToBytes(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

// A record whose layout is its file format.
template <typename T>
concept StoredRecord = std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>;

template <StoredRecord T>
[[nodiscard]] ByteView RecordBytes(const T& record) {
  return {reinterpret_cast<const uint8_t*>(&record), sizeof record};
}

}  // namespace folivo
