#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

#include "base/bit_field.h"
#include "base/fixed_text.h"
#include "base/text.h"

namespace folivo {

// Where a control's number comes from and goes to. An empty binding ties the control to nothing.
struct Binding {
  std::function<int()> get;
  std::function<void(int)> set;

  // For a choice whose first item stands for `first`, the next for one more, and so on.
  [[nodiscard]] Binding From(int first) const;
  // For a choice whose items stand for these values. One that is not among them shows the first item.
  [[nodiscard]] Binding Among(const std::vector<int>& values) const;
};

struct TextBinding {
  std::function<Text()> get;
  std::function<void(TextView)> set;
};

// A number, a flag or an enumeration.
template <typename Value>
requires std::integral<Value> || std::is_enum_v<Value>
[[nodiscard]] Binding Bind(Value& variable) {
  return {[&variable] { return static_cast<int>(variable); },
          [&variable](int value) { variable = static_cast<Value>(value); }};
}

// One field of a stored word; the word's other bits are left alone.
template <typename Field>
[[nodiscard]] Binding Bind(BitWord& word, Field field) {
  return {[&word, field] { return word.Get(field); }, [&word, field](int value) { word.Set(field, value); }};
}

[[nodiscard]] TextBinding Bind(Text& text);

template <size_t Units>
[[nodiscard]] TextBinding Bind(FixedText<Units>& field) {
  return {[&field] { return Text(field.View()); }, [&field](TextView text) { field.Assign(text); }};
}

}  // namespace folivo
