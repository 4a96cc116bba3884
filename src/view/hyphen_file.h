#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A hyphenation dictionary is a Palm database with a record for each letter:
//
//   u16le, u16le   the letter's two character codes
//   u8, u8         the byte that stands for the letter in patterns; unused
//   u8, u8         the values of the gaps before and after the letter
//   256 x u16be    offsets into the patterns, by the byte of the letter that follows
//   u16be          the size of the patterns
//   patterns       in ascending order, each a length n, n letter bytes and n + 1 values
//
// Values are digits; the largest that any pattern gives a gap wins, and an odd one allows a break.
namespace folivo::hyphen_file {

inline constexpr size_t kSignatureOffset = 60;
inline constexpr std::string_view kSignature = "HypHFov4";
inline constexpr size_t kCountOffset = 76;
inline constexpr size_t kHeaderSize = 78;
inline constexpr size_t kMaxRecords = 255;
inline constexpr size_t kRecordHeadSize = 522;
inline constexpr size_t kMaxPatternsSize = 0xFFFF;

inline constexpr uint8_t kBoundary = ' ';  // the letter byte of a word's ends
inline constexpr uint8_t kLowestValue = '0';
inline constexpr uint16_t kNoOffset = 0xFFFF;

// No letter has a byte below kBoundary, so those offsets may hold further character codes of the
// letter, in sets of four: kAliasTag, two codes and an unused entry.
inline constexpr uint16_t kAliasTag = 1;
inline constexpr size_t kFirstAlias = 1, kAliasesEnd = 29, kAliasSize = 4;

// The records follow the list of their offsets and two bytes of padding.
[[nodiscard]] constexpr size_t FirstRecordOffset(size_t count) { return kHeaderSize + 8 * count + 2; }

}  // namespace folivo::hyphen_file
