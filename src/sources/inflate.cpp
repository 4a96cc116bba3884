#include "sources/inflate.h"

#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

namespace folivo {
namespace {

constexpr size_t kScratchSize = 32768;

uint32_t Available(size_t size) { return std::min<size_t>(size, std::numeric_limits<uint32_t>::max()); }

uint32_t CrcFlag(DeflateFraming framing) { return framing == DeflateFraming::Raw ? ISAL_DEFLATE : ISAL_ZLIB; }

// Lets the inflater take the input and give what it can into the output, in as many calls as that
// takes; it stops with the output full, or when neither moves any more.
Inflater::Status InflateAll(Inflater& inflater, ByteView& input, ByteSpan& output) {
  while (true) {
    const size_t inputBefore = input.size();
    const size_t outputBefore = output.size();
    const Inflater::Status status = inflater.Inflate(input, output);
    if (status != Inflater::Status::More || output.empty()) return status;
    if (input.size() == inputBefore && output.size() == outputBefore) return status;
  }
}

// Whether the inflater takes all of the input and gives all that it holds without meeting damage.
bool TakesCleanly(Inflater& inflater, ByteView input) {
  std::array<uint8_t, kScratchSize> scratch;
  while (true) {
    ByteSpan room = scratch;
    const Inflater::Status status = InflateAll(inflater, input, room);
    if (status != Inflater::Status::More) return status == Inflater::Status::End;
    if (!room.empty()) return true;
  }
}

}  // namespace

Inflater::Inflater(DeflateFraming framing) : state_(std::make_unique_for_overwrite<inflate_state>()) {
  isal_inflate_init(state_.get());
  state_->crc_flag = CrcFlag(framing);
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

  // What the library gives with an error ends in the bytes of the code that it failed on, which it
  // counts before it has written them.
  if (isal_inflate(state_.get()) != ISAL_DECOMP_OK) return status_ = Status::Damaged;
  const auto taken = static_cast<size_t>(state_->next_in - input.data());
  const auto given = static_cast<size_t>(state_->next_out - output.data());
  input = input.subspan(taken);
  output = output.subspan(given);

  if (state_->block_state == ISAL_BLOCK_FINISH) {
    status_ = Status::End;
  } else if (taken == 0 && given == 0 && !input.empty()) {
    // With input and room both there, a call that moves neither would not move the next time either.
    status_ = Status::Damaged;
  }
  return status_;
}

// Halves the part of the input in which the damage lies. The inflater that has taken the part
// before it is kept, so each try inflates only the stretch that it adds.
std::optional<size_t> UndamagedInputLength(const Inflater& inflater, ByteView input) {
  Inflater sound = inflater;
  if (!TakesCleanly(sound, {})) return std::nullopt;
  size_t soundLength = 0;
  size_t damagedLength = input.size() + 1;  // not known to be damaged at all
  while (damagedLength - soundLength > 1) {
    const size_t middle = soundLength + (damagedLength - soundLength) / 2;
    Inflater trial = sound;
    if (TakesCleanly(trial, input.subspan(soundLength, middle - soundLength))) {
      sound = std::move(trial);
      soundLength = middle;
    } else {
      damagedLength = middle;
    }
  }
  return soundLength;
}

// Set up afresh for every record; zeroed once, so that nothing that the library reads of it is left
// undefined.
RecordInflater::RecordInflater() : state_(std::make_unique<inflate_state>()) {}
RecordInflater::RecordInflater(RecordInflater&&) noexcept = default;
RecordInflater::~RecordInflater() = default;

size_t RecordInflater::Inflate(ByteView packed, DeflateFraming framing, ByteSpan record) {
  inflate_state& state = *state_;
  isal_inflate_init(&state);
  state.crc_flag = CrcFlag(framing);
  state.next_in = const_cast<uint8_t*>(packed.data());
  state.avail_in = Available(packed.size());
  state.next_out = record.data();
  state.avail_out = Available(record.size());

  // The whole-buffer call ends at the end of the input, of the data or of the record; anything else
  // is damage, of which the library leaves the stretch before it unmarked.
  const int result = isal_inflate_stateless(&state);
  size_t given = static_cast<size_t>(state.next_out - record.data());
  if (result != ISAL_DECOMP_OK && result != ISAL_END_INPUT && result != ISAL_OUT_OVERFLOW) {
    const Inflater fresh(framing);
    ByteView sound = packed.first(UndamagedInputLength(fresh, packed).value_or(0));
    Inflater inflater = fresh;
    ByteSpan room = record;
    std::ignore = InflateAll(inflater, sound, room);
    given = record.size() - room.size();
  }
  // The library writes a little ahead of what it gives.
  std::ranges::fill(record.subspan(given), 0);
  return given;
}

std::optional<Bytes> InflateWhole(ByteView packed, DeflateFraming framing, size_t maxSize) {
  Inflater inflater(framing);
  Bytes whole;
  std::array<uint8_t, kScratchSize> piece;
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
