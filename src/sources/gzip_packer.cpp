#include "sources/gzip_packer.h"

#include <zlib.h>

#include <array>
#include <new>

namespace folivo {
namespace {

constexpr int kGzipFraming = 16;  // added to the window bits
constexpr int kDefaultMemoryLevel = 8;

}  // namespace

void GzipPacker::Ender::operator()(z_stream* stream) const {
  deflateEnd(stream);
  delete stream;
}

GzipPacker::GzipPacker() : stream_(new z_stream{}) {
  if (deflateInit2(stream_.get(), Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + kGzipFraming,
                   kDefaultMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
}

Bytes GzipPacker::Pack(ByteView bytes) { return Deflate(bytes, Z_NO_FLUSH); }
Bytes GzipPacker::Finish() { return Deflate({}, Z_FINISH); }

Bytes GzipPacker::Deflate(ByteView bytes, int flush) {
  stream_->next_in = const_cast<Bytef*>(bytes.data());
  stream_->avail_in = static_cast<uInt>(bytes.size());
  Bytes packed;
  std::array<uint8_t, 4096> buffer;
  do {
    stream_->next_out = buffer.data();
    stream_->avail_out = buffer.size();
    deflate(stream_.get(), flush);
    packed.insert(packed.end(), buffer.data(), stream_->next_out);
  } while (stream_->avail_out == 0);
  return packed;
}

uint32_t UpdateCrc32(uint32_t crc, ByteView bytes) {
  return bytes.empty() ? crc : crc32_z(crc, bytes.data(), bytes.size());
}

}  // namespace folivo
