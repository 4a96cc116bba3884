#pragma once

#include <cstring>

#include "sources/charsets/char_reader.h"

// Opening and searching a novel is mostly passing over UTF-8 letters of one or two bytes. This does
// it eight bytes at a time, with a flag in the top bit of each byte of a word.
namespace folivo::utf8_runs {

inline constexpr size_t kWordSize = sizeof(uint64_t);
inline constexpr uint64_t kEveryByte = 0x0101010101010101;
inline constexpr uint64_t kFlags = 0x80 * kEveryByte;
inline constexpr uint64_t kLowBits = ~kFlags;

// For a word without top bits and a limit of at most 0x80.
[[nodiscard]] constexpr uint64_t BytesBelow(uint64_t word, uint8_t limit) {
  return ~(word + (0x80 - limit) * kEveryByte) & kFlags;
}

[[nodiscard]] constexpr int CountFlags(uint64_t flags) {
  return static_cast<int>((flags >> 7) * kEveryByte >> 56);
}

[[nodiscard]] constexpr uint64_t RefusedAscii(uint64_t word, const PlainCharPredicate& plain) {
  const uint64_t low = word & kLowBits;
  uint64_t refused = BytesBelow(low, plain.lowest);
  for (const uint8_t c : plain.except) refused |= BytesBelow(low ^ c * kEveryByte, 1);
  return refused & ~word;
}

// Decodes a word of one- and two-byte characters without a branch that depends on the text. The
// unit after the last one that is counted may be overwritten.
inline void DecodeWord(const uint8_t* bytes, uint8_t previous, char16_t* text) {
#pragma GCC unroll 8
  for (size_t i = 0; i < kWordSize; ++i) {
    const uint8_t byte = bytes[i];
    const int ifContinuation = -(byte >> 7);
    *text = static_cast<char16_t>(byte + ((((previous & 0x1F) << 6) - 0x80) & ifContinuation));
    text += byte < 0xC0;
    previous = byte;
  }
}

struct Run {
  size_t bytes = 0;
  int characters = 0;
};

// The whole words at the start of the bytes that hold only plain, well-formed characters of one or
// two bytes, at most limit characters in all. With Store they are decoded into the text.
template <bool Store>
[[nodiscard]] Run TakePlainWords(ByteView bytes, const PlainCharPredicate plain, int limit, char16_t* text) {
  constexpr uint64_t kPayloadOfLead = 0x1F * kEveryByte;
  // The leads C0 and C1 begin overlong forms, and C2 may begin a no-break space.
  const uint8_t lowestPayload = plain.noBreakSpace ? 2 : 3;
  Run run;
  uint64_t openLead = 0;  // flags the first byte when the word before ended in a lead byte
  while (bytes.size() - run.bytes >= kWordSize && limit - run.characters >= int{kWordSize}) {
    uint64_t word = 0;
    std::memcpy(&word, &bytes[run.bytes], kWordSize);
    const uint64_t leads = word & word << 1 & kFlags;
    const uint64_t continuations = word & kFlags & ~leads;
    const uint64_t otherLeads = leads & (word << 2 | BytesBelow(word & kPayloadOfLead, lowestPayload));
    if ((otherLeads | (continuations ^ (leads << 8 | openLead)) | RefusedAscii(word, plain)) != 0) break;

    if constexpr (Store)
      DecodeWord(&bytes[run.bytes], run.bytes > 0 ? bytes[run.bytes - 1] : 0, text + run.characters);
    run.characters += int{kWordSize} - CountFlags(leads);
    run.bytes += kWordSize;
    openLead = leads >> 56;
  }
  if (openLead != 0) --run.bytes;
  return run;
}

}  // namespace folivo::utf8_runs
