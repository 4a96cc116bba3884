/*
 * Loads a pattern file into one record for each letter and uses it to mark the gaps of a word.
 * Hyphenate turns the word into letter bytes between boundaries, collects the highest value for
 * each gap, and converts values to marks. Special characters, the word's ends and East Asian text
 * are then settled by rules that need no dictionary, so marks can come out even when nothing is
 * loaded.
 */
#include "view/hyphen_dictionary.h"

#include <algorithm>
#include <compare>
#include <optional>

#include "base/byte_reader.h"
#include "platform/file.h"
#include "view/hyphen_file.h"

namespace folivo {
namespace {

using namespace hyphen_file;

constexpr size_t kMaxFileSize =
    FirstRecordOffset(kMaxRecords) + kMaxRecords * (kRecordHeadSize + kMaxPatternsSize);
// With at most 255 records the indices end at 254, which leaves this value free.
constexpr uint8_t kNoRecord = 255;
constexpr size_t kShortestBrokenWord = 4;
constexpr TextView kBreakWithoutHyphen = u"-:=>\u00AD\u2013\u2014\u3000";

constexpr bool IsEastAsian(char16_t c) { return c >= 0x2E81 && c <= 0xFFEF; }

// Nothing when the bytes do not begin with a dictionary's header.
std::optional<size_t> RecordCount(ByteView file) {
  ByteReader header(file);
  const size_t count = header.At(kCountOffset).U16Be();
  if (!header.At(kSignatureOffset).Matches(kSignature) || !header.Ok() || count > kMaxRecords)
    return std::nullopt;
  return count;
}

// Values[0] is the gap before letters[0].
void ApplyPatterns(ByteView patterns, ByteView letters, ByteSpan values) {
  for (ByteReader reader(patterns); reader.Remaining() > 0;) {
    const size_t length = reader.U8();
    const ByteView pattern = reader.Take(length);
    const ByteView patternValues = reader.Take(length + 1);
    // Only as many letters as the pattern has are compared, so "abc" matches the pattern "ab".
    // Since patterns ascend, the first one above the letters ends the search. Letters that run out
    // early also compare as less, so a match never writes past the values.
    const auto order = AsChars(letters).substr(0, length) <=> AsChars(pattern);
    if (!reader.Ok() || std::is_lt(order)) return;
    if (std::is_gt(order)) continue;
    for (size_t i = 0; i <= length; ++i) values[i] = std::max(values[i], patternValues[i]);
  }
}

HyphenMark MarkAfter(char16_t c, uint8_t value) {
  if (c == kNoBreakSpace) return HyphenMark::FirstWord;
  if (kBreakWithoutHyphen.find(c) != TextView::npos) return HyphenMark::Break;
  // Values are digit characters, and '0' is 48, so the character is odd just when its digit is.
  return value % 2 != 0 ? HyphenMark::Hyphen : HyphenMark::None;
}

}  // namespace

void HyphenDictionary::Load(TextView fileName) {
  Unload();
  // The mode follows from the name alone, and Unload does not reset it.
  anyCharMode_ = fileName == kAnyCharFile;
  const auto file = ReadWholeFile(folder_ + Text(fileName), kMaxFileSize);
  if (file && !Parse(*file)) Unload();
}

void HyphenDictionary::Unload() {
  records_.clear();
  charToLetter_.clear();
}

bool HyphenDictionary::IsDictionaryFile(TextView fileName) const {
  const auto file = File::Open(folder_ + Text(fileName));
  std::array<uint8_t, kHeaderSize> header{};
  // Only the header is looked at here; a file cut off further on is accepted and then fails in
  // Load.
  return file && file->ReadAt(0, header) == header.size() && RecordCount(header);
}

bool HyphenDictionary::Parse(ByteView file) {
  const auto count = RecordCount(file);
  if (!count) return false;
  letterToRecord_.fill(kNoRecord);
  records_.resize(*count);
  ByteReader reader(file);
  reader.At(FirstRecordOffset(*count));
  for (size_t index = 0; index < *count; ++index) {
    LetterRecord& record = records_[index];
    const std::array<char16_t, 2> codes{reader.U16Le(), reader.U16Le()};
    const uint8_t letter = reader.U8();
    record.valueBefore = reader.Skip(1).U8();
    record.valueAfter = reader.U8();
    for (uint16_t& offset : record.offsets) offset = reader.U16Be();
    record.patterns = ToBytes(reader.Take(reader.U16Be()));

    letterToRecord_[letter] = static_cast<uint8_t>(index);
    for (const char16_t code : codes) MapCharacter(code, letter);
    MapAliases(record, letter);
  }
  // Records are filled in before this is known, so on failure Load has to clear them.
  return reader.Ok();
}

void HyphenDictionary::MapCharacter(char16_t c, uint8_t letter) {
  // The sum is an int, so the character 0xFFFF gives 65536 entries and does not wrap to 0.
  if (c >= charToLetter_.size()) charToLetter_.resize(c + 1);
  charToLetter_[c] = letter;
}

void HyphenDictionary::MapAliases(const LetterRecord& record, uint8_t letter) {
  for (size_t i = kFirstAlias; i < kAliasesEnd;) {
    const bool isAlias = record.offsets[i] == kAliasTag;
    if (isAlias) {
      MapCharacter(record.offsets[i + 1], letter);
      MapCharacter(record.offsets[i + 2], letter);
    }
    // A tag at entry 5 has its codes at 6 and 7, and the search goes on at 9.
    i += isAlias ? kAliasSize : 1;
  }
}

uint8_t HyphenDictionary::LetterOf(char16_t c) const {
  return c < charToLetter_.size() ? charToLetter_[c] : 0;
}

// The word as letter bytes between two boundaries. A character outside the alphabet is one too.
Bytes HyphenDictionary::PrepareWord(TextView word) const {
  Bytes letters(word.size() + 2, kBoundary);
  for (size_t i = 0; i < word.size(); ++i) {
    if (const uint8_t letter = LetterOf(word[i])) letters[i + 1] = letter;
  }
  return letters;
}

// The value of the gap before each letter, and of the one after the last.
Bytes HyphenDictionary::GapValues(ByteView letters, bool usePatterns) const {
  Bytes values(letters.size() + 1, kLowestValue);
  // This must come before the lookup: without records letterToRecord_ may hold zeros or the
  // indices of an earlier file.
  if (!usePatterns || IsEmpty()) return values;
  for (size_t i = 0; i + 1 < letters.size(); ++i) {
    const uint8_t index = letterToRecord_[letters[i]];
    if (index == kNoRecord) continue;
    const LetterRecord& record = records_[index];
    values[i] = std::max(values[i], record.valueBefore);
    values[i + 1] = std::max(values[i + 1], record.valueAfter);
    // Entries below the boundary byte may hold character codes, so they are not read as offsets.
    // kNoOffset fails the test below, because the patterns' size is at most 0xFFFF.
    const size_t offset = letters[i + 1] >= kBoundary ? record.offsets[letters[i + 1]] : kNoOffset;
    if (offset < record.patterns.size()) {
      ApplyPatterns(ByteView(record.patterns).subspan(offset), letters.subspan(i),
                    ByteSpan(values).subspan(i));
    }
  }
  return values;
}

// The values are those of the gaps after the characters.
std::vector<HyphenMark> HyphenDictionary::ValuesToMarks(TextView word, ByteView values) const {
  const size_t length = word.size();
  std::vector<HyphenMark> marks(length);
  for (size_t i = 0; i < length; ++i)
    marks[i] = anyCharMode_ ? HyphenMark::Break : MarkAfter(word[i], values[i]);

  // A single letter is never cut off beside a foreign character, nor at the word's ends.
  for (size_t foreign = 1; foreign < length; ++foreign) {
    if (LetterOf(word[foreign]) != 0) continue;
    // A foreign character at 3 clears the gaps after characters 1 to 4. Taking the maximum first
    // keeps the unsigned subtraction from wrapping.
    for (size_t i = std::max<size_t>(foreign, 2) - 2; i < std::min(foreign + 2, length); ++i) {
      if (marks[i] != HyphenMark::Break) marks[i] = HyphenMark::None;
    }
  }
  // This needs at least two characters, which Hyphenate ensures. Of a word of four only the gap
  // after the second is left.
  marks[0] = marks[length - 2] = marks[length - 1] = HyphenMark::None;
  return marks;
}

std::vector<HyphenMark> HyphenDictionary::Hyphenate(TextView word, bool usePatterns) const {
  std::vector<HyphenMark> marks(word.size(), HyphenMark::None);
  if (word.size() >= kShortestBrokenWord) {
    // Value 0 is the gap before the leading boundary and value 1 the one before the first
    // character, so value 2 is the first that follows a character.
    constexpr size_t kAfterFirstCharacter = 2;
    const Bytes values = GapValues(PrepareWord(word), usePatterns && !anyCharMode_);
    marks = ValuesToMarks(word, ByteView(values).subspan(kAfterFirstCharacter));
  }
  // This runs last and for words of any length, so it also restores breaks that were cleared at
  // the ends.
  for (size_t i = 0; i < word.size(); ++i) {
    if (IsEastAsian(word[i])) marks[i] = HyphenMark::Break;
  }
  return marks;
}

}  // namespace folivo
