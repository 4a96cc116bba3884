#pragma once

#include <memory>
#include <optional>

#include "base/bytes.h"

struct inflate_state;

namespace folivo {

enum class DeflateFraming {
  Raw,   // the bare data, as in ZIP and gzip files
  Zlib,  // with the two-byte header and the checksum
};

// One run through deflated data. A copy goes on from where its original stands.
//
// The library inflates ahead into a buffer of its own and may meet damage there; the call that
// meets it gives nothing, as the last bytes that the library put out may then be bytes that the
// data does not hold. UndamagedInputLength finds how much of the input comes before the damage.
class Inflater {
 public:
  enum class Status { More, End, Damaged };

  explicit Inflater(DeflateFraming framing);
  Inflater(const Inflater& other);
  Inflater(Inflater&&) noexcept;
  Inflater& operator=(Inflater other) noexcept;
  ~Inflater();

  // Inflates until the input or the output is used up, and drops the used bytes from the front of
  // both; a call that meets damage leaves both as they were. Once the data has ended or proved
  // damaged, that stays the answer.
  [[nodiscard]] Status Inflate(ByteView& input, ByteSpan& output);

 private:
  std::unique_ptr<inflate_state> state_;
  Status status_ = Status::More;
};

// The longest start of the input that the inflater, going on from where it stands, takes without
// meeting damage; all of it when there is none, and no length at all when the damage lies in what
// the inflater has taken already. Inflating just that much gives every byte before the damage but those
// of the codes in its last byte, and no byte that the data does not hold.
[[nodiscard]] std::optional<size_t> UndamagedInputLength(const Inflater& inflater, ByteView input);

// Inflates pieces of deflated data that are each whole in memory and inflate on their own, such as
// the records of a Palm book, all with one state.
class RecordInflater {
 public:
  RecordInflater();
  RecordInflater(RecordInflater&&) noexcept;
  ~RecordInflater();

  // Fills the front of the record with what the data gives before it ends, proves damaged or fills
  // the record, and zeros the rest; returns the bytes inflated.
  size_t Inflate(ByteView packed, DeflateFraming framing, ByteSpan record);

 private:
  std::unique_ptr<inflate_state> state_;
};

// Nothing when the data is damaged, is cut short or inflates to more than maxSize. Bytes after its
// end are ignored. Memory is taken as the output comes, so maxSize may be a size that a file claims.
[[nodiscard]] std::optional<Bytes> InflateWhole(ByteView packed, DeflateFraming framing, size_t maxSize);

}  // namespace folivo
