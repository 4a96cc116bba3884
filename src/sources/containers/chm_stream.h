#pragma once

#include "sources/containers/archive_stream.h"
#include "sources/containers/chm_archive.h"

namespace folivo {

// One page of a compiled HTML help file, or its contents.
class ChmStream final : public ArchiveStream {
 public:
  ChmStream(BookFile& book, ChmArchive archive)
      : ArchiveStream(book, StreamKind::Chm), archive_(std::move(archive)) {}

  bool Open(TextView requestedName) override;
  std::optional<Text> ExtractToTemp(TextView reference) override {
    return Extract(reference, kMaxLoadedSize);
  }
  Text Describe() const override;

 private:
  BlockResult ReadBlock(SourceOffset start, Bytes& block) override;
  std::optional<Bytes> Unpack(const ArchiveEntry& entry) override;
  [[nodiscard]] bool Retrieve(const ArchiveEntry& entry, SourceOffset position, ByteSpan buffer);

  std::optional<ChmArchive> archive_;  // none after a failed read, until the next opens it again
  ArchiveEntry selected_;
};

// Lists the archive into the book's entries and chmHasContents; nothing when that gives no entry.
[[nodiscard]] std::optional<ChmArchive> OpenChmArchive(BookFile& book);

[[nodiscard]] std::unique_ptr<BookStream> ProbeChm(BookFile& book);

}  // namespace folivo
