#pragma once

#include <memory>

#include "sources/book_stream.h"
#include "sources/inflate.h"
#include "sources/palm_database.h"

namespace folivo {

// The text of a zTXT database: one zlib stream, flushed after each record so that any record can be
// inflated on its own.
class ZtxtStream final : public BookStream {
 public:
  ZtxtStream(BookFile& book, PalmDatabase database, uint16_t recordSize)
      : BookStream(book, StreamKind::Ztxt), database_(std::move(database)), recordSize_(recordSize) {}

  bool Open(TextView requestedName) override;
  Text Describe() const override;

 private:
  BlockResult ReadBlock(SourceOffset start, Bytes& block) override;
  void InflateRecord(size_t index, ByteSpan record);

  PalmDatabase database_;
  uint16_t recordSize_;
  RecordInflater inflater_;
};

// Also refuses the databases of iSilo and Plucker.
[[nodiscard]] std::unique_ptr<BookStream> ProbeZtxt(BookFile& book);

}  // namespace folivo
