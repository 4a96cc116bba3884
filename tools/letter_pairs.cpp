// Counts the letter pairs of Russian prose (UTF-8, on standard input) and prints the header
// src/sources/charsets/letter_pair_weights.h, by which code pages are told apart.

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <numeric>
#include <span>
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

// The weights of the commonest pairs are fixed, so that every build tells code pages apart alike
// whatever prose the rest was counted from.
constexpr struct {
  char16_t first, second;
  uint16_t weight;
} kFixedWeights[] = {
    {u'т', u'о', 1026}, {u'н', u'о', 1016}, {u'н', u'а', 998}, {u'с', u'т', 960},
    {u'п', u'о', 909},  {u'р', u'а', 880},  {u'н', u'е', 878}, {u'л', u'а', 849},
};

std::vector<int64_t> Weights(const std::vector<int64_t>& counts) {
  std::vector<size_t> ranked(counts.size());
  std::iota(ranked.begin(), ranked.end(), 0);
  std::ranges::stable_sort(ranked, std::greater(), [&](size_t i) { return counts[i]; });

  std::vector<int64_t> weights(counts.size());
  const int64_t top = std::max<int64_t>(counts[ranked.front()], 1);
  for (const size_t i : std::span(ranked).first(kWeightedPairs)) {
    if (counts[i] > 0) weights[i] = std::max<int64_t>(counts[i] * kTopWeight / top, 1);
  }
  for (const auto& fixed : kFixedWeights) {
    const size_t i = RussianLetterClass(fixed.first) * kLetterClasses + RussianLetterClass(fixed.second);
    weights[i] = fixed.weight;
  }
  return weights;
}

void PrintHeader(const std::vector<int64_t>& counts) {
  const std::vector<int64_t> weights = Weights(counts);
  std::cout << "#pragma once\n\n#include \"sources/charsets/russian_letters.h\"\n\nnamespace folivo {\n\n"
               "// Written by tools/letter_pairs.cpp.\n// clang-format off\n"
               "inline constexpr LetterPairWeights kLetterPairWeights = {{\n";
  for (size_t i = 0; i < weights.size(); ++i) {
    std::cout << (i % kLetterClasses == 0 ? "  {" : ",") << std::setw(4) << weights[i];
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
