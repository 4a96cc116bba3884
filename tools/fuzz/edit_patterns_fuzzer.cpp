// The source editor's file of patterns to insert.

#include <algorithm>

#include "fuzzed_book.h"
#include "state/edit_patterns.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace folivo;
  const FuzzedFile file(u"$edit_pattern.fve", ByteView(data, size));
  const std::vector<Text> patterns = LoadEditPatterns(file.folder.Path());
  // A sound pattern has 1 to 63 UTF-16 units and none below the space, so a tab or line break left
  // in one is a fault.
  const auto sound = [](const Text& pattern) {
    return !pattern.empty() && pattern.size() < 64 &&
           std::ranges::none_of(pattern, [](char16_t c) { return c < u' '; });
  };
  // An empty list passes, as all_of holds for no elements.
  if (patterns.size() > 16 || !std::ranges::all_of(patterns, sound))
    FuzzFault("a pattern the menu cannot hold");
  return 0;
}
