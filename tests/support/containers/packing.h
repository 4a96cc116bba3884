#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"
#include "sources/inflate.h"

// What the builders of packed books share.
namespace folivo {

// A file for an archive. The name is written as it stands, with "/" between folders.
struct Member {
  std::string name;
  std::string data;
};

using Members = std::vector<Member>;

[[nodiscard]] Bytes Deflate(ByteView bytes, DeflateFraming framing);

// Raw deflated data that gives the first bytes and then turns invalid, with a block of the one type
// that deflate leaves unused.
[[nodiscard]] Bytes DeflateDamagedAfter(ByteView bytes, size_t goodBytes);

// One zlib stream with a full flush after each piece, so that each can be inflated alone.
[[nodiscard]] std::vector<Bytes> DeflatePieces(const std::vector<ByteView>& pieces);

[[nodiscard]] uint32_t Crc32(ByteView bytes);

// The bytes cut into pieces of the size; the last may be shorter.
[[nodiscard]] std::vector<ByteView> Pieces(ByteView bytes, size_t size);

// Numbered lines of ASCII words, exactly so many bytes, in which no stretch equals another.
[[nodiscard]] std::string SampleLines(size_t size);

}  // namespace folivo
