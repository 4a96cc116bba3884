#pragma once

#include <array>
#include <vector>

#include "base/bytes.h"
#include "base/text.h"

namespace folivo {

// What may happen in the gap after a character.
enum class HyphenMark : char {
  None = '0',
  Hyphen = '-',     // break and add a hyphen
  Break = '!',      // break without one
  FirstWord = '?',  // break without one, but only when the word stands first on its line
};

// Finds where words may be broken, by the Liang patterns of one file of the program folder.
class HyphenDictionary {
 public:
  // Under this name, whether or not there is such a file, a word may be broken anywhere.
  static constexpr TextView kAnyCharFile = u"hyph_any_char.pdb";

  explicit HyphenDictionary(TextView folder = u"\\") : folder_(folder) {}

  // A missing, foreign or truncated file leaves the dictionary empty.
  void Load(TextView fileName);
  void Unload();
  [[nodiscard]] bool IsEmpty() const { return records_.empty(); }
  [[nodiscard]] bool IsDictionaryFile(TextView fileName) const;

  // One mark for each character of the word. Without the patterns only dashes and the like give any.
  [[nodiscard]] std::vector<HyphenMark> Hyphenate(TextView word, bool usePatterns) const;

 private:
  // The patterns that begin with one letter.
  struct LetterRecord {
    uint8_t valueBefore = 0;
    uint8_t valueAfter = 0;
    std::array<uint16_t, 256> offsets{};  // into the patterns, by the letter that follows
    Bytes patterns;
  };

  [[nodiscard]] bool Parse(ByteView file);
  void MapCharacter(char16_t c, uint8_t letter);
  void MapAliases(const LetterRecord& record, uint8_t letter);
  [[nodiscard]] uint8_t LetterOf(char16_t c) const;
  [[nodiscard]] Bytes PrepareWord(TextView word) const;
  [[nodiscard]] Bytes GapValues(ByteView letters, bool usePatterns) const;
  [[nodiscard]] std::vector<HyphenMark> ValuesToMarks(TextView word, ByteView values) const;

  Text folder_;
  bool anyCharMode_ = false;
  std::vector<LetterRecord> records_;
  std::array<uint8_t, 256> letterToRecord_{};
  Bytes charToLetter_;  // as long as the highest character needs; 0 for none
};

}  // namespace folivo
