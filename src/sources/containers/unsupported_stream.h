#pragma once

#include "resources/document_texts.h"
#include "sources/book_stream.h"

namespace folivo {

// Stands in for a container that is recognised but refused; its text says so.
class UnsupportedStream final : public BookStream {
 public:
  explicit UnsupportedStream(BookFile& book) : BookStream(book, StreamKind::Plain) {}

  bool Open(TextView /*requestedName*/) override {
    size = packedSize = static_cast<int32_t>(AsBytes(DocumentTexts::unsupportedFormat).size());
    return true;
  }
  Text Describe() const override { return u"Unknown"; }

 private:
  BlockResult ReadBlock(SourceOffset /*start*/, Bytes& block) override {
    block = ToBytes(AsBytes(DocumentTexts::unsupportedFormat));
    return BlockResult::Done;
  }
};

}  // namespace folivo
