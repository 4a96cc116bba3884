// Counts the letter pairs of Russian prose (UTF-8, on standard input) and prints the header
// src/sources/charsets/letter_pair_weights.h, by which code pages are told apart.

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <vector>

#include "base/unicode.h"
#include "sources/charsets/russian_letters.h"

namespace folivo {
namespace {

constexpr int64_t kTopWeight = 1026;
constexpr size_t kWeightedPairs = 573;

std::vector<int64_t> CountPairs(TextView prose) {
  std::vector<int64_t> counts(kLetterClasses * kLetterClasses);
  int previous = 0;
  for (const char16_t c : prose) {
    const int letter = RussianLetterClass(c);
    if (previous != 0 && letter != 0) ++counts[previous * kLetterClasses + letter];
    previous = letter;
  }
  return counts;
}

void PrintHeader(const std::vector<int64_t>& counts) {
  std::vector<int64_t> ranked = counts;
  std::ranges::sort(ranked, std::greater());
  const int64_t rarest = std::max<int64_t>(ranked[kWeightedPairs - 1], 1);

  std::cout << "#pragma once\n\n#include \"sources/charsets/russian_letters.h\"\n\nnamespace folivo {\n\n"
               "// Written by tools/letter_pairs.cpp.\n// clang-format off\n"
               "inline constexpr LetterPairWeights kLetterPairWeights = {{\n";
  for (size_t i = 0; i < counts.size(); ++i) {
    const int64_t weight =
        counts[i] < rarest ? 0 : std::max<int64_t>(counts[i] * kTopWeight / ranked.front(), 1);
    std::cout << (i % kLetterClasses == 0 ? "  {" : ",") << std::setw(4) << weight;
    if ((i + 1) % kLetterClasses == 0) std::cout << "},\n";
  }
  std::cout << "}};\n// clang-format on\n\n}  // namespace folivo\n";
}

}  // namespace
}  // namespace folivo

int main() {
  const std::string prose(std::istreambuf_iterator<char>(std::cin), {});
  folivo::PrintHeader(folivo::CountPairs(folivo::FromUtf8(prose)));
}
