#include "sources/inflate.h"

#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace folivo {
namespace {

uint32_t Available(size_t size) { return std::min<size_t>(size, std::numeric_limits<uint32_t>::max()); }

}  // namespace

Inflater::Inflater(DeflateFraming framing) : state_(std::make_unique_for_overwrite<inflate_state>()) {
  isal_inflate_init(state_.get());
  state_->crc_flag = framing == DeflateFraming::Raw ? ISAL_DEFLATE : ISAL_ZLIB;
}

// The state holds no pointer into itself, so a plain copy goes on where the original stands.
Inflater::Inflater(const Inflater& other)
    : state_(std::make_unique<inflate_state>(*other.state_)), status_(other.status_) {}

Inflater& Inflater::operator=(Inflater other) noexcept {
  state_ = std::move(other.state_);
  status_ = other.status_;
  return *this;
}

Inflater::Inflater(Inflater&&) noexcept = default;
Inflater::~Inflater() = default;

Inflater::Status Inflater::Inflate(ByteView& input, ByteSpan& output) {
  if (status_ != Status::More || output.empty()) return status_;
  // The library reads but never writes the input.
  state_->next_in = const_cast<uint8_t*>(input.data());
  state_->avail_in = Available(input.size());
  state_->next_out = output.data();
  state_->avail_out = Available(output.size());

  const int result = isal_inflate(state_.get());
  const auto taken = static_cast<size_t>(state_->next_in - input.data());
  const auto given = static_cast<size_t>(state_->next_out - output.data());
  input = input.subspan(taken);
  output = output.subspan(given);

  // With input and room both there, a call that moves neither would not move the next time either.
  const bool stuck = taken == 0 && given == 0 && !input.empty();
  if (result != ISAL_DECOMP_OK) {
    status_ = Status::Damaged;
  } else if (state_->block_state == ISAL_BLOCK_FINISH) {
    status_ = Status::End;
  } else if (stuck) {
    status_ = Status::Damaged;
  }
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
