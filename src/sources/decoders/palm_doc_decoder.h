#pragma once

#include <memory>

#include "sources/palm_database.h"
#include "sources/text_decoder.h"

namespace folivo {

// The text of a Palm DOC database, whose records are stored as they are or compressed one by one.
class PalmDocDecoder final : public TextDecoder {
 public:
  PalmDocDecoder(BookStream& stream, PalmDatabase database, DecoderType variant, uint16_t recordSize);

  bool Open() override;
  Text Describe() const override;

 private:
  size_t FillPage(SourceOffset start, ByteSpan page) override;
  void UnpackRecord(size_t index, ByteSpan record) const;

  PalmDatabase database_;
  uint16_t recordSize_;
};

// Returns the number of bytes written. It stops at the first code that is cut short or makes no sense.
size_t DecompressPalmDoc(ByteView input, ByteSpan output);

[[nodiscard]] std::unique_ptr<TextDecoder> ProbePalmDoc(BookStream& stream);

}  // namespace folivo
