/*
 * Turns variables and other bindings into pairs of closures, which hold copies of the functions
 * they wrap but a reference to bound text.
 */
#include "ui/binding.h"

#include <algorithm>

namespace folivo {

Binding Binding::From(int first) const {
  return {[get = get, first] { return get() - first; },
          [set = set, first](int index) { set(index + first); }};
}

Binding Binding::Among(const std::vector<int>& values) const {
  const auto indexOfValue = [get = get, values] {
    const auto found = std::ranges::find(values, get());
    return found == values.end() ? 0 : static_cast<int>(found - values.begin());
  };
  // Over {10, 20, 30} index 2 stores 30; an index must lie within the list.
  return {indexOfValue, [set = set, values](int index) { set(values[index]); }};
}

TextBinding Bind(Text& text) {
  return {[&text] { return text; }, [&text](TextView value) { text = value; }};
}

}  // namespace folivo
