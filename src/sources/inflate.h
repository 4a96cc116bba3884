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
class Inflater {
 public:
  enum class Status { More, End, Damaged };

  explicit Inflater(DeflateFraming framing);
  Inflater(const Inflater& other);
  Inflater(Inflater&&) noexcept;
  Inflater& operator=(Inflater other) noexcept;
  ~Inflater();

  // Inflates until the input or the output is used up, and drops the used bytes from the front of
  // both. Once the data has ended or proved damaged, that stays the answer.
  [[nodiscard]] Status Inflate(ByteView& input, ByteSpan& output);

 private:
  std::unique_ptr<inflate_state> state_;
  Status status_ = Status::More;
};

// Nothing when the data is damaged, is cut short or inflates to more than maxSize. Bytes after its
// end are ignored. Memory is taken as the output comes, so maxSize may be a size that a file claims.
[[nodiscard]] std::optional<Bytes> InflateWhole(ByteView packed, DeflateFraming framing, size_t maxSize);

}  // namespace folivo
