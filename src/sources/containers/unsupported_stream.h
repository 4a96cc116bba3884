#pragma once

#include "resources/document_texts.h"
#include "sources/book_stream.h"

namespace folivo {

// Stands in for a container that is recognised but refused; its text says so, and why when a reason
// is given.
class UnsupportedStream final : public BookStream {
 public:
  explicit UnsupportedStream(BookFile& book, Text description = u"Unknown", TextView reason = {})
      : BookStream(book, StreamKind::Plain),
        description_(std::move(description)),
        text_(ToBytes(AsBytes(DocumentTexts::unsupportedFormat))) {
    if (reason.empty()) return;
    const Text line = Text(u"\r\n") + Text(reason);
    const auto bytes = AsBytes(line);
    text_.insert(text_.end(), bytes.begin(), bytes.end());
  }

  bool Open(TextView /*requestedName*/) override {
    size = packedSize = static_cast<int32_t>(text_.size());
    return true;
  }
  Text Describe() const override { return description_; }

 private:
  BlockResult ReadBlock(SourceOffset /*start*/, Bytes& block) override {
    block = text_;
    return BlockResult::Done;
  }

  Text description_;  // what was recognised, and why it is refused
  Bytes text_;        // UTF-16, as the byte-order mark at its start says
};

}  // namespace folivo
