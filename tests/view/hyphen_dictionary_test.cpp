/*
 * Writes hyphenation dictionaries into a temporary folder, loads them and compares the marks given
 * to a word with a string of the same length. One dictionary is built byte by byte, so that the
 * tests can cut it short or damage a known place. The last test loads the dictionaries from the
 * program's own folder instead.
 */
#include "view/hyphen_dictionary.h"

#include <map>

#include <gtest/gtest.h>

#include "base/byte_writer.h"
#include "base/unicode.h"
#include "pattern_compiler.h"
#include "platform/path.h"
#include "state/settings_defaults.h"
#include "support/temp_folder.h"

namespace folivo {
namespace {

// The mark at index i speaks of the break after character i: "bab-bab" gives "000!000", a break
// after the hyphen itself. The values of HyphenMark are printable characters, so they can be
// compared as text.
std::string Marks(const HyphenDictionary& dictionary, TextView word, bool usePatterns = true) {
  std::string marks;
  for (const HyphenMark mark : dictionary.Hyphenate(word, usePatterns)) marks += static_cast<char>(mark);
  return marks;
}

// Written out by hand: "a", also spelt "á", breaks after itself but not before another "a".
Bytes TwoLetterFile() {
  ByteWriter file;
  file.PadTo(60).Chars("HypHFov4").PadTo(76).U16Be(2).PadTo(80 + 2 * 8);
  file.U16Le('A').U16Le('a').U8(200).U8(0).Chars("01");
  const std::map<int, uint16_t> offsets{{1, 1}, {2, u'Á'}, {3, u'á'}, {200, 0}};
  for (int i = 0; i < 256; ++i) file.U16Be(offsets.contains(i) ? offsets.at(i) : 0xFFFF);
  // The pattern "aa" with the digits 0, 2, 0. The even 2 between the letters outweighs the 1 that
  // "a" has after itself, so there is no break between them. The block is 6 bytes long: the
  // length, two letters and three digits.
  file.U16Be(6).U8(2).U8(200).U8(200).Chars("020");
  file.U16Le('B').U16Le('b').U8(201).U8(0).Chars("00").Put(Bytes(512, 0xFF)).U16Be(0);
  return file.Release();
}

class Hyphenation : public ::testing::Test {
 protected:
  void Load(ByteView file) {
    folder.Write(u"h.pdb", file);
    dictionary.Load(u"h.pdb");
  }

  // Has to be declared before the dictionary, whose initializer asks it for the path.
  TempFolder folder;
  HyphenDictionary dictionary{folder.Path()};
};

TEST_F(Hyphenation, PatternsAndFixedRules) {
  Load(TwoLetterFile());
  const std::pair<TextView, std::string_view> cases[] = {
      {u"bAbábaabb", "0-0-00-00"},
      {u"ababab", "00-000"},  // never one letter at either end
      {u"bab", "000"},
      {u"bababa1ababab", "0-0-00000-000"},
      {u"bab-bab", "000!000"},
      {u"bab\u00A0bab", "0000000"},
      {u"b一二", "0!!"},
  };
  for (const auto& [word, marks] : cases) EXPECT_EQ(Marks(dictionary, word), marks) << ToUtf8(word);
  EXPECT_EQ(Marks(dictionary, u"babab—bab", false), "00000!000");

  // Here the patterns themselves contain a no-break space, and the one in the word is marked '?'
  // instead of '0'.
  Load(CompileHyphenPatterns("UTF-8\na\u00A0b\n").value());
  EXPECT_EQ(Marks(dictionary, u"bab\u00A0bab"), "000?000");
}

TEST_F(Hyphenation, DamagedFilesLoadAsEmpty) {
  const Bytes file = TwoLetterFile();
  // Steps of 39 land exactly on 78, where the count at offset 76 ends: from there on the file is
  // recognised, though it still can't be loaded.
  for (size_t size = 0; size < file.size(); size += 39) {
    Load(ByteView(file).first(size));
    EXPECT_TRUE(dictionary.IsEmpty()) << size;
    EXPECT_EQ(dictionary.IsDictionaryFile(u"h.pdb"), size >= 78) << size;
  }
  for (const size_t at : {60, 76}) {  // the signature, and the high byte of the count
    Bytes foreign = file;
    foreign[at] = 1;
    Load(foreign);
    EXPECT_TRUE(dictionary.IsEmpty());
    EXPECT_FALSE(dictionary.IsDictionaryFile(u"h.pdb"));
  }

  Bytes overlongPattern = file;
  // The first letter's data start at 96; after 8 bytes, a table of 512 and a block size of 2 comes
  // the length of its pattern. A length of 255 runs past the block, so the pattern is dropped and
  // "aa" breaks after both letters, while the rest still loads.
  overlongPattern[96 + 522] = 255;
  Load(overlongPattern);
  EXPECT_EQ(Marks(dictionary, u"baabb"), "0--00");
}

TEST_F(Hyphenation, AnyCharacterModeNeedsNoFile) {
  dictionary.Load(HyphenDictionary::kAnyCharFile);
  EXPECT_EQ(Marks(dictionary, u"xxxxxx"), "0!!!00");
  dictionary.Load(u"NONE");
  EXPECT_EQ(Marks(dictionary, u"xxxxxx"), "000000");
}

TEST(ShippedDictionaries, HyphenateRussianAndEnglish) {
  // The name is copied out of the temporary settings, and the cases below refer to this copy.
  const Text russian(DefaultSettings().hyphenationFile.View());
  const std::pair<TextView, TextView> cases[] = {
      {russian, u"Пе-ре-но-сы"}, {russian, u"подъ-езд"},   {russian, u"бе-рё-зо-вый"},
      {russian, u"людь-ми"},     {russian, u"пе-ре-шла,"}, {u"English_US_hyphen.pdb", u"Hy-phen-ation"},
  };
  HyphenDictionary dictionary(AsFolder(PathFromHost(FOLIVO_PROGRAM_FOLDER)));
  for (const auto& [file, expected] : cases) {
    dictionary.Load(file);
    const Text word = ReplaceAll(expected, u"-", u"");
    const std::string marks = Marks(dictionary, word);
    Text broken;
    for (size_t i = 0; i < word.size(); ++i) broken += word[i] + Text(marks[i] == '-' ? u"-" : u"");
    EXPECT_EQ(ToUtf8(broken), ToUtf8(expected));
  }
}

}  // namespace
}  // namespace folivo
