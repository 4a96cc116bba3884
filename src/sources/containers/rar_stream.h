#pragma once

#include <memory>

#include "sources/containers/archive_stream.h"

namespace folivo {

// One entry of a RAR archive. It can only be unpacked from its start, so it is held whole.
class RarStream final : public ArchiveStream {
 public:
  explicit RarStream(BookFile& book) : ArchiveStream(book, StreamKind::Rar) {}

  bool Open(TextView requestedName) override;
  std::optional<Text> ExtractToTemp(TextView reference) override;
  std::optional<Bytes> LoadPicture(TextView reference) override { return LoadWhole(reference, 1, INT32_MAX); }
  Text Describe() const override;

 private:
  BlockResult ReadBlock(SourceOffset start, Bytes& block) override;
  std::optional<Bytes> Unpack(const ArchiveEntry& entry) override;

  Bytes image_;
};

enum class RarListing {
  NotRecognised,  // another kind of file, or the library is missing
  Complete,
  CutShort,  // by a header that is damaged, encrypted or otherwise beyond the library
};

// Lists the archive into the book's entries, as far as it can be read.
RarListing ListRarArchive(BookFile& book);

[[nodiscard]] std::unique_ptr<BookStream> ProbeRar(BookFile& book);

}  // namespace folivo
