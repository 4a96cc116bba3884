#pragma once

#include "resources/document_texts.h"
#include "sources/text_decoder.h"

namespace folivo {

// Stands in for a source that is recognised but refused; its text says so.
class UnsupportedDecoder final : public TextDecoder {
 public:
  using TextDecoder::TextDecoder;

  bool Open() override {
    size = static_cast<int32_t>(AsBytes(DocumentTexts::unsupportedFormat).size());
    return true;
  }
  Text Describe() const override { return u"Unknown"; }

 private:
  size_t FillPage(SourceOffset /*start*/, ByteSpan page) override {
    std::ranges::copy(AsBytes(DocumentTexts::unsupportedFormat), page.begin());
    return page.size();
  }
};

}  // namespace folivo
