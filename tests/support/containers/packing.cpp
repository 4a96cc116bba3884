/*
 * Gives the container builders their shared parts: deflated data, checksums, slices and sample
 * text. The deflating functions run through one helper that feeds a list of pieces to a single
 * zlib stream and returns each piece's output on its own.
 */
#include "support/containers/packing.h"

#include <zlib.h>

#include <algorithm>
#include <random>

namespace folivo {
namespace {

std::vector<Bytes> DeflateInPieces(const std::vector<ByteView>& pieces, DeflateFraming framing) {
  constexpr int kMemoryLevel = 8;
  constexpr size_t kRoomForFlush = 16;
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED,
               framing == DeflateFraming::Raw ? -MAX_WBITS : MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY);
  std::vector<Bytes> packed;
  for (const ByteView& piece : pieces) {
    // Each piece gets a single deflate call, so its buffer must hold all the output; the flush
    // marker comes on top of zlib's bound.
    Bytes& output = packed.emplace_back(deflateBound(&stream, piece.size()) + kRoomForFlush);
    stream.next_in = const_cast<uint8_t*>(piece.data());
    stream.avail_in = piece.size();
    stream.next_out = output.data();
    stream.avail_out = output.size();
    // The last piece is known by its address, not its contents. A full flush ends on a whole byte
    // and drops the history, so later pieces cannot refer back to it.
    deflate(&stream, &piece == &pieces.back() ? Z_FINISH : Z_FULL_FLUSH);
    output.resize(output.size() - stream.avail_out);
  }
  deflateEnd(&stream);
  return packed;
}

}  // namespace

Bytes Deflate(ByteView bytes, DeflateFraming framing) { return DeflateInPieces({bytes}, framing).front(); }

Bytes DeflateDamagedAfter(ByteView bytes, size_t goodBytes) {
  constexpr uint8_t kReservedBlockType = 0x07;  // the last block, of type 3
  // The empty second piece makes the first end in a flush, not a final block, so a reader goes on
  // to the bad block.
  Bytes packed = DeflateInPieces({bytes.first(goodBytes), {}}, DeflateFraming::Raw).front();
  packed.push_back(kReservedBlockType);
  // What follows cannot matter; some data of the right size does.
  const Bytes rest = Deflate(bytes.subspan(goodBytes), DeflateFraming::Raw);
  packed.insert(packed.end(), rest.begin(), rest.end());
  return packed;
}

std::vector<Bytes> DeflatePieces(const std::vector<ByteView>& pieces) {
  return DeflateInPieces(pieces, DeflateFraming::Zlib);
}

uint32_t Crc32(ByteView bytes) { return crc32_z(0, bytes.data(), bytes.size()); }

std::vector<ByteView> Pieces(ByteView bytes, size_t size) {
  std::vector<ByteView> pieces;
  for (size_t start = 0; start < bytes.size(); start += size) {
    pieces.push_back(bytes.subspan(start, std::min(size, bytes.size() - start)));
  }
  return pieces;
}

std::string SampleLines(size_t size) {
  constexpr const char* kWords[] = {" the", " river", " ran", " under", " a", " grey", " bridge", " Slowly"};
  // The default seed is fixed, so the same size gives the same text in each run.
  std::minstd_rand random;
  std::string text;
  for (int line = 1; text.size() < size; ++line) {
    text += std::to_string(line);
    for (int word = 0; word < 9; ++word) text += kWords[random() % std::size(kWords)];
    text += ".\n";
  }
  text.resize(size);
  return text;
}

}  // namespace folivo
