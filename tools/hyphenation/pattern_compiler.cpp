/*
 * Compiles TeX patterns into the bytes of a hyphenation dictionary. The source is read into a
 * sorted map from letters to gap values, each letter gets a byte, and patterns that shorter ones
 * already cover are dropped. Then each letter gets one record with the patterns that begin with
 * it, behind a table of offsets. The sorted order is relied on throughout, for the bytes as well
 * as for the offsets in a record.
 */
#include "pattern_compiler.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include "base/byte_writer.h"
#include "platform/code_page.h"
#include "view/hyphen_file.h"

namespace folivo {
namespace {

using namespace hyphen_file;

// The values of the gaps, as digits, by the letters between them. A space is the word's boundary.
using Patterns = std::map<Text, std::string>;
// The byte of each letter. Both ascend together, so sorted patterns are sorted as bytes too.
using Alphabet = std::map<char16_t, uint8_t>;

constexpr char16_t kBoundaryLetter = u' ';
// Above every value of an ordinary pattern.
constexpr char kNeverBreak = '8', kAlwaysBreak = '9';

// Letters that a source may lack, and the ones that they are hyphenated like.
constexpr std::pair<char16_t, char16_t> kAliases[] = {{u'ё', u'е'}};

// Digits compare as characters, so the higher value wins: "21" raised into "0000" at 1 gives
// "0210". The others must fit into values from that place on.
void Raise(std::string& values, size_t at, std::string_view others) {
  for (const char other : others) {
    values[at] = std::max(values[at], other);
    ++at;
  }
}

// A new pattern is raised by itself, which changes nothing; a repeated one keeps the higher value
// in each gap.
void Add(Patterns& patterns, const Text& letters, const std::string& values) {
  if (!letters.empty()) Raise(patterns.try_emplace(letters, values).first->second, 0, values);
}

// There is always one value more than letters, for the gaps before, between and after them. With
// the lowest value as 0, ".ab1c" becomes the letters " abc" and the values "00010".
void AddPattern(Patterns& patterns, TextView pattern) {
  Text letters;
  std::string values(1, kLowestValue);
  for (const char16_t c : pattern) {
    if (IsAsciiDigit(c)) {
      values.back() = static_cast<char>(c);
    } else {
      letters += c == u'.' ? kBoundaryLetter : c;
      values += kLowestValue;
    }
  }
  Add(patterns, letters, values);
}

// An exception becomes a pattern for the whole word that outbids all others.
void AddException(Patterns& patterns, TextView word) {
  // Each letter brings a ban on breaking after it, which a hyphen turns into a break and the final
  // dot replaces. So "ab-cd" becomes ".a8b9c8d.", and the dots tie it to the whole word.
  Text pattern = u".";
  for (const char16_t c : word) {
    if (c == u'-') {
      pattern.back() = kAlwaysBreak;
    } else {
      pattern += {c, kNeverBreak};
    }
  }
  pattern.back() = u'.';
  AddPattern(patterns, pattern);
}

std::optional<Patterns> ReadPatterns(std::string_view source) {
  const std::map<std::string, int> codePages{{"UTF-8", kCodePageUtf8}, {"KOI8-R", 20866}};
  std::istringstream lines{std::string(source)};
  std::string bytes;
  // Takes only the encoding's name. The rest of that line is the first that getline returns, and
  // being empty it is skipped.
  lines >> bytes;
  if (!codePages.contains(bytes)) return std::nullopt;
  CodePageConverter converter(codePages.at(bytes));

  Patterns patterns;
  bool inExceptions = false;
  while (std::getline(lines, bytes)) {
    const Text line(Trim(converter.Decode(AsBytes(bytes))));
    // Lines with capitals or TeX's special characters are passed over whole. The \hyphenation line
    // still switches to exceptions, and this holds to the end of the source.
    const bool isDirective = line != ToLower(line) || line.find_first_of(u"%#{}") != Text::npos;
    inExceptions |= line.starts_with(u"\\hyphenation");
    if (!line.empty() && !isDirective) (inExceptions ? AddException : AddPattern)(patterns, line);
  }
  return patterns;
}

// Whether the shorter patterns within it give every gap at least the same value.
bool IsImplied(const Patterns& patterns, const Text& letters, const std::string& values) {
  std::string implied(values.size(), kLowestValue);
  for (size_t length = 1; length < letters.size(); ++length) {
    for (size_t at = 0; at + length <= letters.size(); ++at) {
      const auto shorter = patterns.find(letters.substr(at, length));
      if (shorter != patterns.end()) Raise(implied, at, shorter->second);
    }
  }
  // With a1b present, a1bc adds nothing: both give "0100" over its letters, so it is implied.
  return std::ranges::equal(values, implied, std::less_equal());
}

Patterns WithoutImplied(const Patterns& patterns) {
  Patterns needed = patterns;
  // Each pattern is tested against the full set, not the shrinking one. What a dropped pattern
  // gave is still given by the shorter ones that cover it.
  std::erase_if(needed,
                [&](const auto& pattern) { return IsImplied(patterns, pattern.first, pattern.second); });
  return needed;
}

Alphabet AlphabetOf(const Patterns& patterns) {
  Alphabet alphabet{{kBoundaryLetter, 0}};
  for (const auto& pattern : patterns) {
    for (const char16_t letter : pattern.first) alphabet[letter];
  }
  uint8_t next = kBoundary;
  // Bytes are given out only when all letters are known, in ascending order from kBoundary.
  for (auto& letter : alphabet) letter.second = next++;
  return alphabet;
}

using Offsets = std::array<uint16_t, 256>;

Offsets OffsetsWithAliases(char16_t letter, const Alphabet& alphabet) {
  Offsets offsets;
  offsets.fill(kNoOffset);
  auto* next = &offsets[kFirstAlias];
  for (const auto& [alias, model] : kAliases) {
    // An alias is left out when the source has patterns with that letter, which then gets a record
    // of its own.
    if (model != letter || alphabet.contains(alias)) continue;
    next = std::ranges::copy(std::array<uint16_t, kAliasSize>{kAliasTag, ToUpper(alias), alias, 0}, next).out;
  }
  return offsets;
}

std::optional<Bytes> LetterRecord(char16_t letter, const Patterns& patterns, const Alphabet& alphabet) {
  Offsets offsets = OffsetsWithAliases(letter, alphabet);
  std::string ownValues(2, kLowestValue);
  ByteWriter block;
  for (const auto& [letters, values] : patterns) {
    if (letters[0] != letter) continue;
    // A pattern of one letter has no second letter to be found by, so its two values go into the
    // head of the record.
    if (letters.size() == 1) {
      ownValues = values;
      continue;
    }
    uint16_t& offset = offsets[alphabet.at(letters[1])];
    // Only the first pattern with this second letter sets the offset. The map's order puts the
    // others right behind it.
    if (offset == kNoOffset) offset = static_cast<uint16_t>(block.Size());
    block.U8(static_cast<uint8_t>(letters.size()));
    for (const char16_t c : letters) block.U8(alphabet.at(c));
    block.Chars(values);
  }
  if (block.Size() > kMaxPatternsSize) return std::nullopt;

  ByteWriter record;
  record.U16Le(ToUpper(letter)).U16Le(letter).U8(alphabet.at(letter)).U8(0).Chars(ownValues);
  for (const uint16_t offset : offsets) record.U16Be(offset);
  return record.U16Be(static_cast<uint16_t>(block.Size())).Put(block.View()).Release();
}

}  // namespace

std::optional<Bytes> CompileHyphenPatterns(std::string_view source) {
  const auto all = ReadPatterns(source);
  if (!all) return std::nullopt;
  const Alphabet alphabet = AlphabetOf(*all);
  // Beyond this size the bytes given out above have wrapped round, so the alphabet must not be
  // used.
  if (alphabet.size() > size_t{256} - kBoundary) return std::nullopt;
  const Patterns patterns = WithoutImplied(*all);

  ByteWriter file;
  file.Chars("Hyphenation").PadTo(kSignatureOffset).Chars(kSignature);
  file.PadTo(kCountOffset).U16Be(static_cast<uint16_t>(alphabet.size()));
  // Offsets count from the start of the file, and the table's length depends on the number of
  // letters. So the records are gathered apart while the table is written.
  const size_t firstRecord = FirstRecordOffset(alphabet.size());
  ByteWriter records;
  for (const auto& [letter, byte] : alphabet) {
    const auto record = LetterRecord(letter, patterns, alphabet);
    if (!record) return std::nullopt;
    file.U32Be(static_cast<uint32_t>(firstRecord + records.Size())).U32Be(byte);  // offset and unique id
    records.Put(*record);
  }
  return file.PadTo(firstRecord).Put(records.View()).Release();
}

}  // namespace folivo
