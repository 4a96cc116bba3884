#pragma once

#include <array>

#include "document/document_codes.h"

namespace folivo {

// A document is cut into blocks of this many positions, of which only a few exist at a time.
inline constexpr Position kBlockPositions = 4096;
inline constexpr Position kMaxDocumentLength = 32768 * kBlockPositions;

// The characters and attribute words of one block.
struct BlockText {
  int count = 0;
  std::array<char16_t, kBlockPositions> chars{};
  std::array<uint32_t, kBlockPositions> attributes{};

  // Thins out runs of empty paragraphs and ties a dialogue dash to its first word. Characters are
  // overwritten by fillers; no position moves.
  void CleanUp();

  bool operator==(const BlockText&) const = default;
};

}  // namespace folivo
