#pragma once

#include "sources/book_stream.h"

namespace folivo {

// The book file as it is. Its references name the files around it.
class PlainFileStream final : public BookStream {
 public:
  explicit PlainFileStream(BookFile& book) : BookStream(book, StreamKind::Plain) {}

  bool Open(TextView requestedName) override;
  std::optional<Text> ExtractToTemp(TextView reference) override;
  std::optional<Bytes> LoadPicture(TextView reference) override;
  EntryKind FindEntry(Text& name) override;

 private:
  BlockResult ReadBlock(SourceOffset start, Bytes& block) override;
};

}  // namespace folivo
