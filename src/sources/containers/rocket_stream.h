#pragma once

#include <memory>

#include "sources/containers/archive_stream.h"

namespace folivo {

// The text of a Rocket eBook: an HTML entry in pages of 4 KB, each deflated on its own.
class RocketStream final : public ArchiveStream {
 public:
  struct PageTable {
    int32_t textSize = 0;
    std::vector<SourceOffset> offsets;  // of every page, then of the last one's end
  };

  RocketStream(BookFile& book, PageTable pages)
      : ArchiveStream(book, StreamKind::Rocket), pages_(std::move(pages)) {}

  bool Open(TextView requestedName) override;
  // No other entry can be opened as a book, so no link leads to one.
  EntryKind FindEntry(Text& /*name*/) override { return EntryKind::None; }
  Text Describe() const override;

 private:
  BlockResult ReadBlock(SourceOffset start, Bytes& block) override;
  std::optional<Bytes> Unpack(const ArchiveEntry& entry) override;
  [[nodiscard]] bool InflatePage(size_t index, ByteSpan page);

  PageTable pages_;
};

[[nodiscard]] std::unique_ptr<BookStream> ProbeRocket(BookFile& book);

}  // namespace folivo
