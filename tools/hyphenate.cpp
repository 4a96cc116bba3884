// Prints words with a hyphen wherever the reader may break them, to compare a dictionary with others.
// Reads one word a line in UTF-8.

#include <iostream>
#include <string>

#include "base/unicode.h"
#include "platform/path.h"
#include "view/hyphen_dictionary.h"

int main(int argc, char** argv) {
  using namespace folivo;
  if (argc != 2) {
    std::cerr << "usage: hyphenate DICTIONARY < WORDS\n";
    return 2;
  }
  const Text path = PathFromHost(argv[1]);
  HyphenDictionary dictionary{Text(FolderOf(path))};
  dictionary.Load(FileNameOf(path));
  if (dictionary.IsEmpty()) {
    std::cerr << "hyphenate: no dictionary in " << argv[1] << '\n';
    return 1;
  }
  for (std::string line; std::getline(std::cin, line);) {
    const Text word = FromUtf8(line);
    const std::vector<HyphenMark> marks = dictionary.Hyphenate(word, true);
    Text shown;
    for (size_t i = 0; i < word.size(); ++i) {
      shown += word[i];
      if (marks[i] == HyphenMark::Hyphen) shown += u'-';
    }
    std::cout << ToUtf8(shown) << '\n';
  }
  return 0;
}
