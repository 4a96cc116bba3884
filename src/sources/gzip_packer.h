#pragma once

#include <memory>

#include "base/bytes.h"

struct z_stream_s;

namespace folivo {

// Makes a gzip file of bytes that come piece by piece.
class GzipPacker {
 public:
  GzipPacker();

  // Each returns the bytes of the file that are ready.
  [[nodiscard]] Bytes Pack(ByteView bytes);
  [[nodiscard]] Bytes Finish();

 private:
  struct Ender {
    void operator()(z_stream_s* stream) const;
  };

  [[nodiscard]] Bytes Deflate(ByteView bytes, int flush);

  std::unique_ptr<z_stream_s, Ender> stream_;
};

// The checksum in a gzip file's trailer, carried on over more bytes; it starts at 0.
[[nodiscard]] uint32_t UpdateCrc32(uint32_t crc, ByteView bytes);

}  // namespace folivo
