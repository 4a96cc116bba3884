#pragma once

#include "resources/document_texts.h"
#include "sources/book_stream.h"

namespace folivo {

// Stands in for a container that is recognised but refused; its text says so.
class UnsupportedStream final : public BookStream {
 public:
  explicit UnsupportedStream(BookFile& book, Text description = u"Unknown")
      : BookStream(book, StreamKind::Plain), description_(std::move(description)) {}

  bool Open(TextView /*requestedName*/) override {
    size = packedSize = static_cast<int32_t>(AsBytes(DocumentTexts::unsupportedFormat).size());
    return true;
  }
  Text Describe() const override { return description_; }

 private:
  BlockResult ReadBlock(SourceOffset /*start*/, Bytes& block) override {
    block = ToBytes(AsBytes(DocumentTexts::unsupportedFormat));
    return BlockResult::Done;
  }

  Text description_;  // what was recognised, and why it is refused
};

}  // namespace folivo
