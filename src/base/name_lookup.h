#pragma once

#include <algorithm>
#include <ranges>

#include "base/text.h"

namespace folivo {

// How the members of an archive or a compound file are found by name: the first item spelt exactly
// as asked for, else the first whose name differs from it in letter case alone, else the end. The
// name of an item is what nameOf gives for it.
template <std::ranges::forward_range Items, typename NameOf>
[[nodiscard]] std::ranges::borrowed_iterator_t<Items> FindByName(Items&& items, TextView name,
                                                                 NameOf nameOf) {
  const auto spelt = [&](TextView other) { return other == name; };
  const auto inAnyCase = [&](TextView other) { return EqualNoCase(other, name); };
  const auto exact = std::ranges::find_if(items, spelt, nameOf);
  if (exact != std::ranges::end(items)) return exact;
  return std::ranges::find_if(items, inAnyCase, nameOf);
}

}  // namespace folivo
