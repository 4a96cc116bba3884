#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace folivo {

// A run of neighbouring bits in a stored word.
struct BitField {
  unsigned shift;
  unsigned width = 1;

  [[nodiscard]] constexpr uint32_t Mask() const { return (UINT32_MAX >> (32 - width)) << shift; }
  [[nodiscard]] constexpr uint32_t Extract(uint32_t word) const { return (word & Mask()) >> shift; }
  [[nodiscard]] constexpr uint32_t Place(uint32_t value) const { return (value << shift) & Mask(); }
};

// A run of bits that holds a two's complement number.
struct SignedBitField {
  unsigned shift;
  unsigned width;

  [[nodiscard]] constexpr uint32_t Mask() const { return BitField{shift, width}.Mask(); }
  [[nodiscard]] constexpr int32_t Extract(uint32_t word) const {
    return static_cast<int32_t>(word << (32 - shift - width)) >> (32 - width);
  }
  [[nodiscard]] constexpr uint32_t Place(uint32_t value) const { return (value << shift) & Mask(); }
};

// A small number whose bits lie apart in the word; they are listed from the lowest up.
class ScatteredBitField {
 public:
  constexpr ScatteredBitField(std::initializer_list<unsigned> bits) {
    for (const unsigned bit : bits) bits_[width_++] = bit;
  }

  [[nodiscard]] constexpr uint32_t Mask() const { return Place(UINT32_MAX); }
  [[nodiscard]] constexpr uint32_t Extract(uint32_t word) const {
    uint32_t value = 0;
    for (unsigned i = 0; i < width_; ++i) value |= (word >> bits_[i] & 1) << i;
    return value;
  }
  [[nodiscard]] constexpr uint32_t Place(uint32_t value) const {
    uint32_t word = 0;
    for (unsigned i = 0; i < width_; ++i) word |= (value >> i & 1) << bits_[i];
    return word;
  }

 private:
  std::array<unsigned, 3> bits_{};
  unsigned width_ = 0;
};

// A 32-bit word that is read and written by named fields. Each stored word derives from it and
// lists its fields as constants.
struct BitWord {
  uint32_t bits = 0;

  template <typename Value = int, typename Field>
  [[nodiscard]] constexpr Value Get(const Field& field) const {
    return static_cast<Value>(field.Extract(bits));
  }
  template <typename Field, typename Value>
  constexpr void Set(const Field& field, Value value) {
    bits = (bits & ~field.Mask()) | field.Place(static_cast<uint32_t>(value));
  }
  constexpr void Toggle(BitField flag) { bits ^= flag.Mask(); }

  constexpr bool operator==(const BitWord&) const = default;
};

// A copy of the word with one field changed.
template <typename Word, typename Field, typename Value>
[[nodiscard]] constexpr Word With(Word word, const Field& field, Value value) {
  word.Set(field, value);
  return word;
}

}  // namespace folivo
