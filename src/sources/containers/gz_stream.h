#pragma once

#include <memory>

#include "sources/book_stream.h"
#include "sources/containers/seekable_inflater.h"

namespace folivo {

// The first member of a gzip file.
class GzStream final : public BookStream {
 public:
  GzStream(BookFile& book, SourceOffset dataOffset);

  bool Open(TextView requestedName) override;
  Text Describe() const override;

 private:
  BlockResult ReadBlock(SourceOffset start, Bytes& block) override;

  SeekableInflater inflater_;
};

[[nodiscard]] std::unique_ptr<BookStream> ProbeGzip(BookFile& book);

}  // namespace folivo
