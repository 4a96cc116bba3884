#include "sources/inflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace folivo {
namespace {

uInt Available(size_t size) { return std::min<size_t>(size, std::numeric_limits<uInt>::max()); }

}  // namespace

void Inflater::Ender::operator()(z_stream* stream) const {
  inflateEnd(stream);
  delete stream;
}

Inflater::Inflater(DeflateFraming framing) : stream_(new z_stream{}) {
  const int windowBits = framing == DeflateFraming::Raw ? -MAX_WBITS : MAX_WBITS;
  if (inflateInit2(stream_.get(), windowBits) != Z_OK) status_ = Status::Damaged;
}

Inflater::Inflater(const Inflater& other) : stream_(new z_stream{}), status_(other.status_) {
  if (inflateCopy(stream_.get(), other.stream_.get()) != Z_OK) status_ = Status::Damaged;
}

Inflater& Inflater::operator=(Inflater other) noexcept {
  stream_ = std::move(other.stream_);
  status_ = other.status_;
  return *this;
}

Inflater::Status Inflater::Inflate(ByteView& input, ByteSpan& output) {
  if (status_ != Status::More || output.empty()) return status_;
  stream_->next_in = input.data();
  stream_->avail_in = Available(input.size());
  stream_->next_out = output.data();
  stream_->avail_out = Available(output.size());

  const int result = inflate(stream_.get(), Z_SYNC_FLUSH);
  input = input.subspan(stream_->next_in - input.data());
  output = output.subspan(stream_->next_out - output.data());

  // A "buffer error" only says that no progress was possible without more input.
  if (result != Z_OK && result != Z_BUF_ERROR)
    status_ = result == Z_STREAM_END ? Status::End : Status::Damaged;
  return status_;
}

std::optional<Bytes> InflateWhole(ByteView packed, DeflateFraming framing, size_t maxSize) {
  Inflater inflater(framing);
  Bytes whole;
  std::array<uint8_t, 32768> piece;
  while (true) {
    ByteSpan room = piece;
    const Inflater::Status status = inflater.Inflate(packed, room);
    const size_t produced = piece.size() - room.size();
    if (status == Inflater::Status::Damaged || produced > maxSize - whole.size()) return std::nullopt;
    whole.insert(whole.end(), piece.begin(), piece.begin() + produced);
    if (status == Inflater::Status::End) return whole;
    if (produced == 0) return std::nullopt;
  }
}

}  // namespace folivo
