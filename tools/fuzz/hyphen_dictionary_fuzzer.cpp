// A hyphenation dictionary, and words broken by it.

#include "fuzzed_book.h"
#include "view/hyphen_dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace folivo;
  const FuzzedFile file(u"hyph.pdb", ByteView(data, size));
  HyphenDictionary dictionary(file.folder.Path());
  dictionary.Load(u"hyph.pdb");
  for (const TextView word : {u"переносимость", u"hyphenation", u"ab-cd", u"Ёж", u"\xFFFF\x1\x0400x"}) {
    // Callers index the marks by position in the word, so the sizes must match for odd input too,
    // such as the last word with its control character.
    if (dictionary.Hyphenate(word, true).size() != word.size()) FuzzFault("not one mark for each character");
  }
  return 0;
}
