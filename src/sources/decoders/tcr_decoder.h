#pragma once

#include <array>
#include <memory>

#include "sources/text_decoder.h"

namespace folivo {

// The text of a TCR book, in which every byte is the code of a phrase from the dictionary at its start.
class TcrDecoder final : public TextDecoder {
 public:
  using TextDecoder::TextDecoder;

  bool Open() override;
  Text Describe() const override;

 private:
  // The code whose phrase holds a page's first byte, and how many of the phrase's bytes come before that.
  struct PageStart {
    SourceOffset codeOffset;
    int32_t skip;
  };

  // Returns where the codes start.
  [[nodiscard]] std::optional<SourceOffset> ReadDictionary();
  [[nodiscard]] bool IndexPages(SourceOffset offset);
  size_t FillPage(SourceOffset start, ByteSpan page) override;

  std::array<Bytes, 256> phrases_;
  std::vector<PageStart> pageIndex_;
};

[[nodiscard]] std::unique_ptr<TextDecoder> ProbeTcr(BookStream& stream);

}  // namespace folivo
