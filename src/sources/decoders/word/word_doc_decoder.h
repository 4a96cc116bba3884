#pragma once

#include <memory>

#include "sources/decoders/word/doc_bookmarks.h"
#include "sources/decoders/word/run_properties.h"

namespace folivo {

// The text of a document of Word for DOS, 2.0, 6.0/95 or 97-2003, with its notes, headers and text
// boxes after it, and the formatting of that text.
class WordDocDecoder final : public TextDecoder {
 public:
  explicit WordDocDecoder(BookStream& stream);
  ~WordDocDecoder() override;

  bool Open() override;
  // By the picture offset and the property bits of its run.
  std::optional<Bytes> LoadPicture(int32_t offset, int32_t properties) override;
  Text Describe() const override;

  // The bytes of each character of the source: 2 when it is UTF-16.
  [[nodiscard]] int CharSize() const { return charSize_; }

  // The run that holds an offset inside the source.
  [[nodiscard]] DocRun RunAt(SourceOffset offset);

  [[nodiscard]] std::span<const DocBookmark> Bookmarks() const;

 private:
  struct Document;

  size_t FillPage(SourceOffset start, ByteSpan page) override;

  std::unique_ptr<Document> document_;
  int charSize_ = 1;
};

// Claims any compound file; one that holds no Word document then fails to open.
[[nodiscard]] std::unique_ptr<TextDecoder> ProbeWord(BookStream& stream);

}  // namespace folivo
