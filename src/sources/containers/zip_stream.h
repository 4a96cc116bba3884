#pragma once

#include <memory>

#include "sources/containers/archive_stream.h"
#include "sources/containers/seekable_inflater.h"

namespace folivo {

// One entry of a ZIP archive.
class ZipStream : public ArchiveStream {
 public:
  explicit ZipStream(BookFile& book, StreamKind kind = StreamKind::Zip) : ArchiveStream(book, kind) {}

  bool Open(TextView requestedName) override;
  std::optional<Text> ExtractToTemp(TextView reference) override {
    return Extract(reference, kMaxUnpackedSize);
  }
  std::optional<Bytes> LoadEntry(TextView reference) override { return LoadWhole(reference); }
  EntryKind FindEntry(Text& name) override;
  Text Describe() const override;

  // All that was inflated of the entry so far, the bytes inflated again after a jump back included.
  [[nodiscard]] int64_t InflatedBytes() const { return inflater_ ? inflater_->InflatedBytes() : 0; }

 protected:
  // Makes the entry the one that the stream delivers.
  void Select(const ArchiveEntry& entry);

  // Opens an office document, whose text is in an entry of a fixed name.
  [[nodiscard]] bool OpenMainPart(TextView name);

 private:
  BlockResult ReadBlock(SourceOffset start, Bytes& block) override;
  std::optional<Bytes> Unpack(const ArchiveEntry& entry) override;

  SourceOffset dataOffset_ = 0;
  int32_t method_ = 0;
  std::optional<SeekableInflater> inflater_;
};

// The text of an OpenDocument or StarOffice document.
class OdtZipStream final : public ZipStream {
 public:
  explicit OdtZipStream(BookFile& book) : ZipStream(book, StreamKind::Odt) {}

  bool Open(TextView requestedName) override;
  Text Describe() const override;
};

// The text of a DOCX document.
class DocxZipStream final : public ZipStream {
 public:
  explicit DocxZipStream(BookFile& book) : ZipStream(book, StreamKind::Docx) {}

  bool Open(TextView requestedName) override;
  Text Describe() const override;
};

[[nodiscard]] std::unique_ptr<BookStream> ProbeZip(BookFile& book);

}  // namespace folivo
