#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "base/text.h"

namespace folivo {

template <typename Value>
struct NamedRow {
  TextView name;
  Value value;
};

// A constant table that is looked up by name. Every tag of a book is looked up in one, so its rows
// are hashed when the program is compiled.
template <typename Value, size_t kRowCount>
class NameTable {
 public:
  consteval explicit NameTable(const NamedRow<Value> (&rows)[kRowCount]) : rows_(std::to_array(rows)) {
    slots_.fill(kFreeSlot);
    static_assert(kRowCount < kFreeSlot, "a slot holds a row's number");
    for (size_t row = 0; row < kRowCount; ++row) slots_[SlotOf(rows_[row].name)] = static_cast<uint16_t>(row);
  }

  [[nodiscard]] constexpr const Value* Find(TextView name) const {
    const uint16_t row = slots_[SlotOf(name)];
    return row == kFreeSlot ? nullptr : &rows_[row].value;
  }

  [[nodiscard]] constexpr const auto& Rows() const { return rows_; }

 private:
  static constexpr size_t kSlotCount = std::bit_ceil(3 * kRowCount);
  static constexpr uint16_t kFreeSlot = UINT16_MAX;

  // The slot that holds the name, or the free one that would.
  [[nodiscard]] constexpr size_t SlotOf(TextView name) const {
    size_t hash = 0;
    for (const char16_t c : name) hash = hash * 31 + c;
    size_t slot = hash % kSlotCount;
    while (slots_[slot] != kFreeSlot && rows_[slots_[slot]].name != name) slot = (slot + 1) % kSlotCount;
    return slot;
  }

  std::array<NamedRow<Value>, kRowCount> rows_;
  std::array<uint16_t, kSlotCount> slots_{};
};

template <typename Value, size_t kRowCount>
[[nodiscard]] consteval NameTable<Value, kRowCount> MakeNameTable(const NamedRow<Value> (&rows)[kRowCount]) {
  return NameTable<Value, kRowCount>(rows);
}

}  // namespace folivo
