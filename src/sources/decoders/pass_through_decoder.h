/*
 * Serves a stream's bytes unchanged, and is what ProbeDecoder falls back on when no other decoder
 * claims the stream.
 */
#pragma once

#include "sources/text_decoder.h"

namespace folivo {

// The stream's bytes as they are.
class PassThroughDecoder final : public TextDecoder {
 public:
  using TextDecoder::TextDecoder;

  bool Open() override {
    canRewrite = canShowSource = true;
    size = stream.size;
    return true;
  }
  std::optional<Bytes> LoadPart(TextView reference) override { return stream.LoadEntry(reference); }

 private:
  size_t FillPage(SourceOffset start, ByteSpan page) override {
    const size_t delivered = stream.ReadAt(start, page).value_or(0);
    // Copied again after each read, so that the two sizes stay equal.
    size = stream.size;
    return delivered;
  }
};

}  // namespace folivo
